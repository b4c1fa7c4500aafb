// The map's windows (gift, rate, settings, best times) and the menu camera.
#include "MenuFixture.h"

#include "audio/AudioManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menu/BestTimeCard.h"
#include "menu/BestTimesWindow.h"
#include "menu/GiftWindow.h"
#include "menu/MenuCamera.h"
#include "menu/RateWindow.h"
#include "menu/LanguageWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/TermText.h"
#include "menu/WorldMap.h"

// The last case works out as 100 hours, 1 minute and 1 second: hours do not roll over into days,
// and the field grows past two digits when it must.
TEST(GiftText, TimeLeftReadsHoursMinutesSeconds) {
    EXPECT_EQ(GiftWindow::timeText(21600), "06:00:00");
    EXPECT_EQ(GiftWindow::timeText(21599), "05:59:59");
    EXPECT_EQ(GiftWindow::timeText(59), "00:00:59");
    EXPECT_EQ(GiftWindow::timeText(3600 * 100 + 61), "100:01:01");
}

// A rating already given keeps the window away, even at 10 levels. Without a rating or a cancel it
// shows from five completed levels on, at 12 as well as at 5. After a cancel only certain counts
// bring it back: 10, 17 and 52 do, while 5 and 11 do not.
TEST(RateRule, AsksAfterFiveLevelsThenOnlyAtNewWorlds) {
    struct Case {
        int rated, cancel, completed;
        bool show;
    } cases[] = {{0, 0, 4, false}, {0, 0, 5, true}, {0, 0, 12, true}, {1, 0, 5, false}, {0, 1, 5, false},
                 {0, 1, 10, true}, {0, 1, 11, false}, {0, 1, 17, true}, {0, 1, 52, true}, {1, 1, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RateWindow::shouldShow(c.rated, c.cancel, c.completed), c.show) << c.rated << c.cancel << c.completed;
}

class MapWindows : public MenuFixture {
protected:
    // Without setUp the record goes on as the test left it, which is how a second visit to the map
    // is played. Each call loads the scenes again, so use the reference it returns and not one
    // from an earlier call.
    WorldMap& openMap(const std::function<void(SavingScript&)>& setUp = {}) {
        load(1);
        if (setUp) setUp(record());
        record().saveAllData();
        load(2);
        return *WorldMap::Instance;
    }
};

TEST_F(MapWindows, GiftWaitsThenGivesCoinsAndTheNextGiftIsCarrots) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 2; r.targetLvl = 0; r.timerGift = 59; });
    GiftWindow& gift = *map.giftWindow;
    gift.showWindow();
    EXPECT_EQ(gift.textTimerWindow->text(), "00:00:59");
    EXPECT_FALSE(gift.buttonClaim->interactable);
    record().timerGift = 0;
    record().giftIdx = 0;
    record().giftValue = 25;
    // No frame runs after the record is changed by hand, so the texts are refreshed directly.
    gift.updateTimerTxt();
    EXPECT_EQ(gift.textTimerWindow->text(), "+25");
    EXPECT_EQ(gift.textTimerHud->text(), "GIFT!");
    const int coins = record().coins;
    gift.buttonClaim->click();
    // The first click has already set the timer back to 21600 seconds, six hours, so the second
    // must add no coins: the total is up by 25, not 50.
    gift.buttonClaim->click();  // a second press in the same frame
    EXPECT_EQ(record().coins, coins + 25);
    EXPECT_EQ(record().giftIdx, 1);
    EXPECT_EQ(record().timerGift, 21600);
    EXPECT_EQ(gift.textTimerWindow->text(), "06:00:00");
    // The next gift's value is drawn at random, so only its range, 10 to 39, is checked.
    EXPECT_GE(record().giftValue, 10);
    EXPECT_LE(record().giftValue, 39);
}

// INT32_MAX - 1 plus 39 would overflow an int, so the sum has to stop at INT32_MAX. Index 0 pays
// coins and index 1 carrots; the purse that is not paid must stay at INT32_MAX - 1.
TEST_F(MapWindows, AGiftOnTopOfAFullPurseLeavesItFull) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 2; r.targetLvl = 0; });
    for (int idx : {0, 1}) {
        // A claim changes the timer, the index and the value, so each round sets all of them
        // again, along with both purses.
        record().timerGift = 0;
        record().giftIdx = idx;
        record().giftValue = 39;
        record().coins = INT32_MAX - 1;
        record().carrots = INT32_MAX - 1;
        map.giftWindow->claim();
        EXPECT_EQ(record().coins, INT32_MAX - (idx == 0 ? 0 : 1)) << idx;
        EXPECT_EQ(record().carrots, INT32_MAX - (idx == 1 ? 0 : 1)) << idx;
    }
}

TEST_F(MapWindows, RateWindowAtMapStartThenNotAgainUntilANewWorld) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 5; r.targetLvl = 4; r.unlockedLocks[1] = 1; });
    EXPECT_TRUE(map.rateWindow->isShown());
    map.rateWindow->exitWindow();
    EXPECT_EQ(record().gameRateCancel, 1);
    // The cancel noted by exitWindow is carried over in the record, and with it five completed
    // levels no longer ask.
    WorldMap& again = openMap();
    EXPECT_FALSE(again.rateWindow->isShown());
}

TEST_F(MapWindows, SettingsMuteAtOnceAndSwitchEveryTextsLanguage) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 2; r.targetLvl = 0; r.timerGift = 0; });
    SettingsWindow& s = *map.settingsWindow;
    s.showWindow();
    s.setMusicVolume();
    EXPECT_EQ(record().musicMuted, 1);
    EXPECT_TRUE(AudioManager::Instance->musicMuted);
    EXPECT_EQ(AudioManager::Instance->musicLevel(), 0);
    s.setSfxVolume();
    EXPECT_EQ(AudioManager::Instance->sfxLevel(), 0);
    // rfind with position 0 can only match at the start, so this checks the prefix and leaves the
    // version itself open.
    EXPECT_EQ(s.textVersion->text().rfind("- v", 0), 0u);
    // Both texts are found by their English words, so they must be looked up before the language
    // changes; the pointers are then used to read the translations.
    eng::Text* play = nullptr;
    for (eng::Text* t : eng::findObjectsOfType<eng::Text>(true))
        if (t->text() == "PLAY") play = t;
    ASSERT_TRUE(play);
    eng::Text* title = nullptr;
    for (eng::Text* t : eng::findObjectsOfType<eng::Text>())
        if (t->text() == "SETTINGS") title = t;
    ASSERT_TRUE(title);
    s.languageWindowOpen();
    s.languagePanel->choose("zh");
    EXPECT_EQ(eng::Localization::languageCode(), "zh");
    EXPECT_EQ(title->text(), "设置");
    EXPECT_EQ(s.textLanguage->text(), "简体中文");
    EXPECT_EQ(map.giftWindow->textTimerHud->text(), "礼物！");  // the gift button's own text too
    map.showPlayButton(true);  // a text shown later comes up in the new language
    EXPECT_EQ(play->text(), "开始");
    EXPECT_EQ(SaveSystem::getString("Language", ""), "zh");
    s.languagePanel->choose("en");
    EXPECT_EQ(play->text(), "PLAY");
    // The links open the configured addresses through the device, never a shell.
    std::vector<std::string> opened;
    // The opener holds a reference to the local list, so it is taken out again before the test
    // ends.
    eng::Device::setAddressOpener([&](const std::string& a) { opened.push_back(a); return true; });
    s.mail();
    s.openSocialPage();
    s.openUrl("store");
    eng::Device::setAddressOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:support@carrottrail.example", "https://carrottrail.example/news",
                                                "https://carrottrail.example/store"}));
}

// A time of 65.25 seconds reads as 01:05 with 250 thousandths in smaller type. Level 8 has no time
// and gets dashes and no medal. Showing the window clears newBestScore to -1, yet the badge stays
// on the card for this visit; the dot on the map goes once the window is closed.
TEST_F(MapWindows, BestTimesBoardShowsTimesDashesAndTheNewBestBadge) {
    WorldMap& map = openMap([](SavingScript& r) {
        r.completedLvls = 9;
        r.targetLvl = 0;
        r.bestTimes[7] = 65.25f;
        r.newBestScore = 7;
    });
    EXPECT_TRUE(map.dotTimers->activeSelf());
    BestTimesWindow& board = *map.timersWindow;
    board.showWindow();
    ASSERT_EQ(board.cards.size(), 52u);
    EXPECT_EQ(board.cards[7]->textTime->text(), "01:05<voffset=0.5em><size=60%> 250");
    EXPECT_TRUE(board.cards[7]->badgeBest->activeSelf());
    EXPECT_EQ(board.cards[8]->textTime->text(), "--:--<voffset=0.5em><size=60%> ---");
    EXPECT_FALSE(board.cards[8]->imgMedal->activeSelf());
    EXPECT_EQ(board.cards[3]->textLevel->text(), "Level 3");
    EXPECT_EQ(record().newBestScore, -1);
    // Far more than the list's length: the scroll has to stop at the end, where the last card is
    // active and the first is switched off.
    board.scrollTo(1e6f);
    EXPECT_TRUE(board.cards[51]->gameObject().activeSelf());
    EXPECT_FALSE(board.cards[0]->gameObject().activeSelf());
    board.exitWindow();
    EXPECT_FALSE(map.dotTimers->activeSelf());
}

class MenuCameraTest : public MenuFixture {
protected:
    // The mode, the limits and the height are set before the first step, so the camera component
    // starts with them.
    MenuCamera& camera(bool stepMode) {
        auto& o = eng::GameObject::create("Cam");
        o.addComponent<eng::Camera>();
        auto& c = o.addComponent<MenuCamera>();
        c.moveSmoothly = !stepMode;
        c.cameraOffsetLEFT = 0;
        c.cameraOffsetRIGHT = 1000;
        c.camYPos = 50;
        step();
        return c;
    }
    // The pointer is down for frames + 1 steps, both end points included, and is let go on one
    // more step. frames must be above zero, as it divides the path.
    void drag(eng::Vec2 from, eng::Vec2 to, int frames) {
        for (int i = 0; i <= frames; ++i) {
            m_input = {};
            m_input.pointer = true;
            m_input.pointerPos = from + (to - from) * (float(i) / float(frames));
            step();
        }
        m_input = {};
        step();
    }
};

// Passing false moves one point up and true one point down. Five steps up from 0 stop at 3, and
// eight steps down from there stop at -3 instead of reaching -5. The exact move takes 5, which
// lies outside that range, and its target is already set before the camera has travelled there.
TEST_F(MenuCameraTest, StepModeStaysWithinItsSevenPointsButAnExactPointIsTaken) {
    MenuCamera& c = camera(true);
    for (int i = 0; i < 5; ++i) c.startMoveToPoint(false);
    EXPECT_EQ(c.camPosPoint, 3);
    for (int i = 0; i < 8; ++i) c.startMoveToPoint(true);
    EXPECT_EQ(c.camPosPoint, -3);
    c.startMoveToExactPoint(5);
    EXPECT_EQ(c.endPosButton.x, 750);
    seconds(3);
    EXPECT_NEAR(c.transform().position().x, 750, 0.1f);
}

TEST_F(MenuCameraTest, ASwipeOfMoreThanFifteenUnitsSteps) {
    MenuCamera& c = camera(true);
    // Screen pixels per world unit: every art pixel is a whole number of screen pixels.
    const float unitPx = float(eng::Camera::main()->pixelScale(eng::Canvas::screenSize()));
    drag({600, 300}, {600 + 14.9f * unitPx, 300}, 4);
    EXPECT_EQ(c.camPosPoint, 0);
    drag({600, 300}, {600 + 15.1f * unitPx, 300}, 4);
    EXPECT_EQ(c.camPosPoint, -1);  // a swipe to the right moves one point to the left
}

TEST_F(MenuCameraTest, FreeDragKeepsTheCameraInsideItsLimitsAndCoasts) {
    MenuCamera& c = camera(false);
    c.transform().setPosition({500, 50, -10});
    drag({900, 300}, {500, 300}, 10);  // finger to the left: the camera goes right
    const float released = c.transform().position().x;
    EXPECT_GT(released, 500);
    seconds(0.3f);
    EXPECT_GT(c.transform().position().x, released);  // coasting
    // Two long drags to the right, 1100 pixels each, push the camera towards its left limit, and
    // the second that follows lets it coast, so the limits are checked after both dragging and
    // coasting.
    drag({100, 300}, {1200, 300}, 5);
    drag({100, 300}, {1200, 300}, 5);
    seconds(1);
    EXPECT_GE(c.transform().position().x, 0);
    EXPECT_LE(c.transform().position().x, 1000);
}

// No frame runs between the calls, so the timer does not count down and the values can be compared
// exactly. A new shake replaces the time left only when it is longer: 1 becomes 4, and a further 1
// leaves 4.
TEST_F(MenuCameraTest, ALongerShakeWinsAShorterOneChangesNothing) {
    MenuCamera& c = camera(false);
    c.shake(1);
    c.shake(4);
    EXPECT_EQ(c.shakeTimer, 4);
    c.shake(1);
    EXPECT_EQ(c.shakeTimer, 4);
    c.stopShake();
    EXPECT_EQ(c.shakeTimer, 0);
}
