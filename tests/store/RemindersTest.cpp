// The reminders' desktop side: off by default, then on going to the
// background the old set is cancelled and four are scheduled with their
// delays and texts, as argument vectors; without the programs nothing runs.
#include "StoreFixture.h"

#include "services/DesktopNotifications.h"
#include "engine/ui/Text.h"
#include "store/PlayerReminders.h"
#include "store/RemindersSwitch.h"

namespace {

// Stands in for the real command runner: it keeps each argument vector instead of starting a
// program and returns 0 as success. exists gives the same answer for every program name.
struct Recorder : CommandRunner {
    bool have = true;
    // Points at the fixture's list, so the calls stay readable after the runner has been moved
    // into the service. It must be set before the first run, which does not check it for null.
    std::vector<std::vector<std::string>>* calls = nullptr;
    bool exists(const std::string&) const override { return have; }
    int run(const std::vector<std::string>& argv) override {
        calls->push_back(argv);
        return 0;
    }
};

class Reminding : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        auto r = std::make_unique<Recorder>();
        r->calls = &m_calls;
        // The raw pointer is taken before the move, which leaves r empty. It is only good while
        // the service holding the recorder is in place.
        m_recorder = r.get();
        PlayerReminders::setService(std::make_unique<DesktopNotifications>(std::move(r)));
    }
    void TearDown() override {
        // The service is set statically and would outlast the fixture, while its recorder writes
        // into m_calls; it is therefore replaced before the members are destroyed.
        PlayerReminders::setService(nullptr);
        StoreFixture::TearDown();
    }
    // Goes through the record's own pause handler instead of calling the reminders directly, so
    // the link between the two is tested as well.
    void background() {
        record().completedLvls = 3;
        record().onAppPause(true);
    }
    std::vector<std::vector<std::string>> m_calls;
    Recorder* m_recorder = nullptr;
};

TEST_F(Reminding, OffByDefaultThenEachBackgroundReplacesTheFour) {
    load(1);
    background();
    EXPECT_TRUE(m_calls.empty());
    PlayerReminders::setEnabled(true);
    // Anything that switching on ran is dropped, so the count below belongs to the background step
    // alone.
    m_calls.clear();
    background();
    // Four stops come first, then four schedules. The unit names are the same every time, so the
    // old ones must be stopped before systemd-run can use them again.
    ASSERT_EQ(m_calls.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        const std::string unit = "carrot-trail-reminder-" + std::to_string(i);
        EXPECT_EQ(m_calls[size_t(i)], (std::vector<std::string>{"systemctl", "--user", "stop", unit + ".timer", unit + ".service"}));
    }
    // In seconds: 45 minutes, 6 hours, 1 day and 3 days.
    const char* delays[] = {"2700", "21600", "86400", "259200"};
    const char* messages[] = {"Come and rescue all the other chicks!", "Kidnapped chicks need your help!",
                              "Come and check new levels!", "Come and rescue all the other chicks!"};
    for (int i = 0; i < 4; ++i) {
        // Schedules follow the four stops, so reminder 1 is call 5, with delay 21600 and the title
        // "Help us!".
        const auto& c = m_calls[size_t(4 + i)];
        ASSERT_EQ(c.size(), 12u);
        EXPECT_EQ(c[0], "systemd-run");
        EXPECT_EQ(c[3], std::string("--on-active=") + delays[i]);
        EXPECT_EQ(c[5], "carrot-trail-reminder-" + std::to_string(i));
        EXPECT_EQ(c[7], "notify-send");
        EXPECT_EQ(c[10], i == 1 ? "Help us!" : "We miss you!");
        EXPECT_EQ(c[11], messages[i]);
    }
    // An hour later, away again: one set, timed from now (cancel, then schedule).
    m_calls.clear();
    background();
    EXPECT_EQ(m_calls.size(), 8u);
    EXPECT_EQ(m_calls[0][0], "systemctl");
    EXPECT_EQ(m_calls[4][0], "systemd-run");
}

TEST_F(Reminding, TextsInChineseAndNoProgramsNoCalls) {
    load(1);
    PlayerReminders::setEnabled(true);
    // The language changes after the reminders are enabled, so the text must be chosen when they
    // are scheduled.
    eng::Localization::setLanguage(eng::Language::SimplifiedChinese);
    m_calls.clear();
    background();
    ASSERT_EQ(m_calls.size(), 8u);
    EXPECT_EQ(m_calls[5][11], "被抓走的小鸡需要你的帮助！");
    m_recorder->have = false;
    m_calls.clear();
    background();
    EXPECT_TRUE(m_calls.empty());
}

// The settings' switch reads its state in the language of the moment, also
// right after the player picks another language.
TEST_F(Reminding, TheSwitchFollowsTheLanguageAndItsState) {
    openMap();
    auto* toggle = eng::findObjectOfType<RemindersSwitch>(true);
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->caption, nullptr);
    EXPECT_EQ(toggle->caption->text(), "Reminders: OFF");
    eng::Localization::setLanguage(eng::Language::SimplifiedChinese);
    // Nothing touches the switch between the language change and this check.
    EXPECT_EQ(toggle->caption->text(), "提醒: 关");
    toggle->toggle();
    EXPECT_EQ(toggle->caption->text(), "提醒: 开");
    EXPECT_TRUE(PlayerReminders::enabled());
}

TEST_F(Reminding, TurningThemOffCancelsWhatWasScheduled) {
    load(1);
    PlayerReminders::setEnabled(true);
    m_calls.clear();
    PlayerReminders::setEnabled(false);
    // Four stops and no schedules; the later background step then runs nothing, not even another
    // cancel.
    EXPECT_EQ(m_calls.size(), 4u);
    m_calls.clear();
    background();
    EXPECT_TRUE(m_calls.empty());
}

}  // namespace
