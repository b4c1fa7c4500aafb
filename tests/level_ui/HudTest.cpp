// The run timer's text and score posts, and the HUD's counts, currency panel
// and star fills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "LevelUiFixture.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "level_ui/VictoryWindow.h"

namespace {

using HudTest = LevelUiFixture;

TEST(TimeCounterFormat, MinutesWithinTheHourSecondsAndRoundedMilliseconds) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00<voffset=0.5em><size=60%> 000"},
        {83.4567f, "01:23<voffset=0.5em><size=60%> 457"},
        {59.9996f, "01:00<voffset=0.5em><size=60%> 000"},  // rounds up into the next minute
        {61 * 60 + 5.25f, "01:05<voffset=0.5em><size=60%> 250"},  // the hour is dropped
        {42.5f, "00:42<voffset=0.5em><size=60%> 500"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeCounter::format(c.seconds), c.text) << c.seconds;
}

// The digits are written by hand: every millisecond of the first two minutes (and
// of a few negative times) and around the hour gives printf's text of the same fields.
TEST(TimeCounterFormat, TheSameTextAsPrintfForEveryMillisecond) {
    int wrong = 0;
    std::string text;
    std::vector<long long> times;
    for (long long i = -2000; i <= 120000; ++i) times.push_back(i);
    for (long long i = 3590000; i <= 3670000; ++i) times.push_back(i);
    for (const long long i : times) {
        if (wrong >= 5) break;
        const float seconds = float(double(i) / 1000.0);
        const long long ms = std::llround(double(seconds) * 1000.0), s = ms / 1000;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%02lld:%02lld<voffset=0.5em><size=60%%> %03lld", (s / 60) % 60, s % 60,
                      ms % 1000);
        TimeCounter::formatInto(seconds, text);
        if (text != expected) {
            ++wrong;
            ADD_FAILURE() << seconds << ": " << text << ", printf " << expected;
        }
    }
}

TEST_F(HudTest, TimerRunsOnlyWhileStartedAndPostsTruncatedMilliseconds) {
    buildLevel(3);
    seconds(1);
    EXPECT_EQ(m_timer->timer, 0);
    m_timer->startTimer();
    seconds(1.5);
    m_timer->stopTimer();
    seconds(1);
    EXPECT_NEAR(m_timer->timer, 1.5, 1e-3);
    EXPECT_EQ(m_timer->timerFormatted, TimeCounter::format(m_timer->timer));
    // The HUD shows what the timer formatted.
    EXPECT_EQ(m_hud->textTimer->text(), m_timer->timerFormatted);

    m_timer->postScore(5, 0.7899f);
    m_timer->postScore(51, 12);  // level 51 has no leaderboard
    m_timer->postScore(-1, 12);
    ASSERT_EQ(m_scores.size(), 1u);
    EXPECT_EQ(m_scores[0], (std::pair<int, int64_t>{5, 789}));
}

TEST_F(HudTest, CarrotsCountTwiceIntoTheRecordAndCoinsOnce) {
    buildLevel(3);
    m_record->carrots = 10;
    m_record->coins = 4;
    m_hud->addCarrot();
    m_hud->addCarrot();
    m_hud->addCoin();
    m_hud->addChick();
    EXPECT_EQ(m_record->carrots, 14);
    EXPECT_EQ(m_hud->carrots, 4);
    EXPECT_EQ(m_record->coins, 5);
    EXPECT_EQ(m_hud->coins, 1);
    EXPECT_EQ(m_hud->chicks, 1);
    EXPECT_EQ(m_hud->textCarrots->text(), "14<sprite=2>");
    EXPECT_EQ(m_hud->textCoins->text(), "5<sprite=0>");
    // A price paid elsewhere shows only at the next pick-up of that currency.
    m_record->carrots -= 10;
    step();
    EXPECT_EQ(m_hud->textCarrots->text(), "14<sprite=2>");
    // The pick-ups reach the HUD through the level's hooks too.
    LevelContentHooks::AddCarrot();
    EXPECT_EQ(m_hud->textCarrots->text(), "6<sprite=2>");
}

TEST_F(HudTest, CountersAtTheTopStayThereOnEveryPickUpAndOnTheDoubledCarrots) {
    constexpr int32_t top = INT32_MAX;
    buildLevel(3);
    m_record->carrots = top - 1;
    m_record->coins = top;
    m_hud->addCarrot();
    m_hud->addCoin();
    m_hud->addCoin();
    EXPECT_EQ(m_record->carrots, top);
    EXPECT_EQ(m_record->coins, top);
    EXPECT_EQ(m_hud->textCarrots->text(), "2147483647<sprite=2>");
    EXPECT_EQ(m_hud->coins, 2);
    // The victory's doubled carrots stop at the top as well.
    VictoryWindow& victory = *VictoryWindow::Instance;
    victory.carrotsCollected = top - 5;
    victory.updateWindowX2Carrots();
    EXPECT_EQ(m_record->carrots, top);
    EXPECT_EQ(victory.carrotsCollected, top);
}

TEST_F(HudTest, CurrencyPanelStaysTwoSecondsAfterTheLastPickUp) {
    buildLevel(3);
    auto* anim = m_hud->panelTextsAnim;
    ASSERT_NE(anim, nullptr);
    m_hud->addCarrot();
    EXPECT_FALSE(m_hud->textsPanelHided);
    EXPECT_EQ(anim->currentStateName(), "ui_panelTexts_Show");
    seconds(1.5);
    m_hud->addCoin();
    seconds(1.9);
    EXPECT_FALSE(m_hud->textsPanelHided);
    seconds(0.2);
    EXPECT_TRUE(m_hud->textsPanelHided);
    EXPECT_EQ(anim->currentStateName(), "ui_panelTexts_Hide");
    // A death hides it on the next frame.
    m_hud->addCoin();
    step();
    GameHooks::ResetTextsTimer();
    step();
    EXPECT_TRUE(m_hud->textsPanelHided);
}

TEST_F(HudTest, StarsFillLeftRightThenMiddleEachASecondAfterItsPickUp) {
    buildLevel(3);
    auto state = [](eng::Animator* a) { return a->currentStateName(); };
    m_hud->addStar();
    EXPECT_FALSE(m_hud->starsPanelHided);
    EXPECT_EQ(m_hud->panelStarsAnim->currentStateName(), "ui_starsPanel_Show");
    seconds(0.5);
    m_hud->addStar();
    seconds(0.45);
    EXPECT_EQ(state(m_hud->starLAnim), "ui_star_small_empty");
    seconds(0.1);
    EXPECT_NE(state(m_hud->starLAnim), "ui_star_small_empty");
    EXPECT_EQ(state(m_hud->starRAnim), "ui_star_small_empty");
    m_hud->addStar();
    seconds(0.5);
    EXPECT_NE(state(m_hud->starRAnim), "ui_star_small_empty");
    EXPECT_EQ(state(m_hud->starMAnim), "ui_star_big_empty");
    seconds(0.55);
    EXPECT_NE(state(m_hud->starMAnim), "ui_star_big_empty");
    // A fourth star counts but fills nothing and keeps no panel up: it leaves 2 s
    // after the third star's pick-up.
    m_hud->addStar();
    EXPECT_EQ(m_hud->stars, 4);
    seconds(0.85);
    EXPECT_FALSE(m_hud->starsPanelHided);
    seconds(0.2);
    EXPECT_TRUE(m_hud->starsPanelHided);
    EXPECT_EQ(m_hud->panelStarsAnim->currentStateName(), "ui_starsPanel_Hide");
}

}  // namespace
