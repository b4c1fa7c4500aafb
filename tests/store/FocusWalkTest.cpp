// Keys only on the world map: every window reached with the arrows from its
// first focus, Enter on what the frame shows, Escape on the top window only.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusWalk.h"
#include "engine/ui/RectTransform.h"
#include "menu/BestTimesWindow.h"
#include "menu/FocusMarker.h"
#include "menu/GiftWindow.h"
#include "menu/MapLock.h"
#include "menu/QuitWindow.h"
#include "menu/RateWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/WorldMap.h"
#include "store/AchievementsScreen.h"
#include "store/CrownBoard.h"
#include "store/SkinsPanel.h"
#include "store/StoreWindow.h"

namespace {

// The climb starts at o itself, so a window's root counts as being inside itself. Objects are
// compared by address, and the answer is false once a transform without a parent has been passed.
bool inside(const eng::GameObject& o, const eng::GameObject& root) {
    for (const eng::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

class FocusWalk : public MenuFixture {
protected:
    // The first load gives setUp a record to edit. The edits are saved before the second load
    // because the map starts from the saved record, so changes left unsaved would not be what it
    // opens with.
    WorldMap& openMap(const std::function<void(SavingScript&)>& setUp) {
        load(1);
        setUp(record());
        record().saveAllData();
        load(2);
        seconds(1);
        return *WorldMap::Instance;
    }
    static void up(eng::InputState& s) { s.vertical = 1; }
    static void down(eng::InputState& s) { s.vertical = -1; }
    // The marker must stick out past the button on all four sides, in screen space; one that only
    // touches an edge fails. A null button and a missing or hidden marker both give false, so the
    // result of focusedButton() can be passed straight in.
    bool framed(const eng::Button* b) {
        auto* marker = eng::World::current().find("FocusMarker");
        if (!marker || !b || !marker->getComponent<FocusMarker>()->showing()) return false;
        const eng::Rect m = marker->getComponent<eng::RectTransform>()->screenRect();
        const eng::Rect r = b->gameObject().getComponent<eng::RectTransform>()->screenRect();
        return m.minX < r.minX && m.maxX > r.maxX && m.minY < r.minY && m.maxY > r.maxY;
    }
    // From the window's first focus, every arrow from every button reached: the
    // set reached must be every button of the top window that can be pressed,
    // each one framed, and none outside the window.
    void walk(const std::string& name) {
        SCOPED_TRACE(name);
        MenuWindow* top = MenuWindow::top();
        ASSERT_NE(top, nullptr);
        // want comes from the window's own list and seen from the keys alone, so a button that is
        // listed but cut off from the arrows shows up as a difference between the two.
        std::set<eng::Button*> want, seen;
        // A button that cannot be pressed at this moment, like the gift's claim while its timer
        // runs, is not required. Landing on one still fails the focusable check in the loop.
        for (eng::Button* b : top->focusButtons)
            if (eng::focusable(b)) want.insert(b);
        std::vector<eng::Button*> toVisit{WorldMap::Instance->focusedButton()};
        // This has to stop the walk, since the loop below dereferences each entry without a null
        // check.
        ASSERT_NE(toVisit[0], nullptr) << "no focus when the window opens";
        while (!toVisit.empty()) {
            eng::Button* b = toVisit.back();
            toVisit.pop_back();
            // Each visited button pushes four entries, many of them repeats. insert reports false
            // for a button already seen, so each one is expanded once and the loop ends.
            if (!seen.insert(b).second) continue;
            EXPECT_TRUE(inside(b->gameObject(), top->gameObject())) << b->gameObject().name() << " is not in the top window";
            EXPECT_TRUE(eng::focusable(b)) << b->gameObject().name();
            for (auto dir : {left, right, up, down}) {
                // The previous arrow may have moved the focus, so it is put back on b before the
                // next one. Without this the four presses would trace one path instead of testing
                // four moves from the same button. The step that follows lets the marker catch up
                // before its frame is checked.
                for (size_t i = 0; i < top->focusButtons.size(); ++i)
                    if (top->focusButtons[i] == b) top->focus = int(i);
                step();
                EXPECT_TRUE(framed(b)) << b->gameObject().name() << " has the focus but no frame";
                press(dir);
                // An arrow with nowhere to go leaves the focus on b, which is then dropped as
                // already seen.
                toVisit.push_back(WorldMap::Instance->focusedButton());
            }
        }
        for (eng::Button* b : want) EXPECT_TRUE(seen.count(b)) << b->gameObject().name() << " cannot be reached";
    }
    std::vector<std::string> windows() { return WorldMap::Instance->openWindows(); }
};

TEST_F(FocusWalk, EveryMapWindowIsWalkedWholeFromItsFirstFocus) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 3; r.targetLvl = 2; r.activeLvl = 2; });
    const std::vector<std::pair<std::string, std::function<void()>>> openers = {
        {"settings", [&] { map.settingsWindow->showWindow(); }},
        {"gift", [&] { map.giftWindow->showWindow(); }},  // its claim waits for the timer
        {"bestTimes", [&] { map.timersWindow->showWindow(); }},
        {"exit", [&] { map.exitWindow->showWindow(); }},
        {"rate", [&] { map.rateWindow->showWindow(); }},
        {"store", [&] { StoreWindow::Instance->showStore(); }},
        {"crowns", [&] { CrownBoard::Instance->showWindow(); }},  // nothing to claim: the first claim is off
        {"achievements", [&] { AchievementsScreen::Instance->show(); }},
        {"leaderboard", [&] { LeaderboardScreen::Instance->show(0); }},
    };
    // The windows are opened one at a time and each must be gone before the next, because walk
    // takes whatever window is on top as the one to test.
    for (const auto& [name, open] : openers) {
        open();
        seconds(1);
        walk(name);
        press(back);
        seconds(1);
        EXPECT_EQ(MenuWindow::top(), nullptr) << name << " was not closed by the back key";
    }
}

TEST_F(FocusWalk, TheBackKeyClosesTheTopWindowOnlyAndEnterPressesWhatIsOnTop) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 5; r.targetLvl = 4; });
    seconds(1);
    ASSERT_TRUE(map.rateWindow->isShown());  // asked at the map's start
    press(back);  // the rate prompt goes; no exit window opens over a hidden one
    seconds(1);
    EXPECT_TRUE(windows().empty());
    map.rateWindow->showWindow();
    // The exit window is opened last and so lies above the rate prompt; one back press must take
    // it and leave the prompt, which stays open underneath for the rest of the test.
    map.exitWindow->showWindow();
    press(back);
    seconds(1);
    EXPECT_EQ(windows(), std::vector<std::string>{"rate"});
    CrownBoard::Instance->showWindow();
    CrownBoard::Instance->showGamesScreen();
    seconds(3);
    ASSERT_EQ(MenuWindow::top(), AchievementsScreen::Instance);
    press(confirm);  // the leaderboard opens over the achievements, the crown board stays
    EXPECT_EQ(MenuWindow::top(), LeaderboardScreen::Instance);
    EXPECT_TRUE(CrownBoard::Instance->isShown());
    // Two presses for two windows: the first closes the leaderboard, the second the achievements,
    // and the crown board is left on top.
    press(back);
    press(back);
    seconds(1);
    EXPECT_EQ(MenuWindow::top(), CrownBoard::Instance);
    // Again one press for each window: the crown board goes first, then the rate prompt that was
    // opened near the start.
    press(back);
    press(back);
    seconds(1);
    EXPECT_EQ(windows(), std::vector<std::string>{});
}

TEST_F(FocusWalk, TheSkinsPanelStepsSkinsAndItsStoreIsOnTopAndClosesFirst) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 3; r.targetLvl = 1; r.coins = 0; });
    SkinsPanel& p = *SkinsPanel::Instance;
    p.openSkinsPanel();
    seconds(3);
    EXPECT_TRUE(framed(map.focusedButton()));
    EXPECT_EQ(map.focusedButton(), map.skinsFocus[0]);
    // Each press moves one skin, from 0 to 2. The same arrows walk the map when the panel is
    // closed, so the target level is checked to show that they did not reach it.
    press(right);
    press(right);
    EXPECT_EQ(p.currentSkinIdx, 2);
    EXPECT_EQ(record().targetLvl, 1) << "the map bunny stays";
    press(up);
    EXPECT_EQ(map.focusedButton(), map.skinsFocus[1]);
    // The focus has to return to the first stop before Enter, since the press acts on the focused
    // button. Skin 2 is not owned and the record has no coins, which leads to the store.
    press(down);
    press(confirm);  // too few coins: the store, drawn over the panel
    ASSERT_TRUE(StoreWindow::Instance->isShown());
    EXPECT_GT(StoreWindow::Instance->transform().siblingIndex(), p.menuSkinSelection->transform().siblingIndex());
    press(back);
    seconds(1);
    EXPECT_FALSE(StoreWindow::Instance->isShown());
    EXPECT_TRUE(map.skinsPanelOpen);
    // The first back press took only the store; this second one reaches the panel, which is
    // followed through the map's flag.
    press(back);
    EXPECT_FALSE(map.skinsPanelOpen);
}

TEST_F(FocusWalk, AClosedWorldsLockIsAStopOfTheMapsWalk) {
    WorldMap& map = openMap([](SavingScript& r) { r.completedLvls = 3; r.targetLvl = 2; r.activeLvl = 2; r.starsCollected.assign(52, 0); });
    // From level 2 the arrow stops on the lock instead of passing on to level 3.
    press(right);
    EXPECT_EQ(report()["map"]["stop"], "lock 1");
    auto* marker = eng::World::current().find("FocusMarker");
    EXPECT_TRUE(marker->getComponent<FocusMarker>()->showing());
    press(confirm);  // no stars: the message a tap shows
    EXPECT_EQ(windows(), std::vector<std::string>{"message"});
    press(back);
    seconds(1);
    // The stars are written straight into the record, so the map is told to refresh before Enter
    // is tried on the lock again.
    record().starsCollected.assign(52, 3);
    map.updateStarsText();
    press(confirm);
    EXPECT_TRUE(map.locks[1]->unlocked);
    EXPECT_EQ(report()["map"]["stop"], "");
    // The same arrow that stopped at the lock before now goes on from level 2 to level 3.
    press(right);
    EXPECT_EQ(record().targetLvl, 3);
}
