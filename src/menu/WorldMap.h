#pragma once
// The world map's controller: it loads the record, puts the bunny where it
// stood, keeps the counters, walks the bunny to the target flag, starts the
// level under it, sends the freed chicks' icons to the home button, and routes
// the back key (and Enter / Left / Right) to whichever window is up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class BezierPath;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace eng
class ChickIcon;
class QuitWindow;
class GiftWindow;
class BestTimesWindow;
class MapBunny;
class MapFlag;
class MapLock;
class MenuWindow;
class MessageBox;
class RateWindow;
class SettingsWindow;
class UnlockLevelWindow;

class WorldMap : public eng::Component {
public:
    static inline WorldMap* Instance = nullptr;
    static constexpr int kChickIcons = 20;
    static constexpr int kVillageOpensAfter = 4;  // completed levels

    // Scene references (set by the map's builder).
    eng::BezierPath* curveObject = nullptr;
    MapBunny* bunny = nullptr;
    UnlockLevelWindow* windowUnlock = nullptr;
    QuitWindow* exitWindow = nullptr;
    SettingsWindow* settingsWindow = nullptr;
    GiftWindow* giftWindow = nullptr;
    BestTimesWindow* timersWindow = nullptr;
    RateWindow* rateWindow = nullptr;
    // The store's windows (built by the store beside the map's own).
    MenuWindow *storeWindow = nullptr, *rewardWindow = nullptr, *crownBoard = nullptr;
    eng::GameObject *buttonHome = nullptr, *playButton = nullptr, *dotInfo = nullptr, *hand = nullptr,
                    *hand2 = nullptr, *dotAchivements = nullptr, *dotTimers = nullptr, *panelLevelSelect = nullptr,
                    *chickIconTemplate = nullptr;
    eng::CanvasGroup* cgHudButtons = nullptr;
    eng::Text *textCoins = nullptr, *textStars = nullptr, *textChicksInQueue = nullptr;
    std::vector<MapLock*> locks;
    // The buttons Up/Down walk through on the map itself (Play first).
    std::vector<eng::Button*> hudFocus;
    // The skins panel's buttons the arrows walk through (buy first), and its two
    // arrow buttons, which Left / Right press while it is up.
    std::vector<eng::Button*> skinsFocus;
    eng::Button *skinsPrevious = nullptr, *skinsNext = nullptr;
    uint64_t skinsOpenedAt = 0;  // its place among the windows' openings (MenuWindow::takeOpening)

    float duration = 60;
    std::vector<ChickIcon*> chicksIcons;
    bool canMove = true;
    bool unlockLvlWindowShowed = false, settingsWindowShowed = false, storeWindowShowed = false,
         achievementWindowShowed = false, timersWindowShowed = false, skinsPanelOpen = false, giftPanelOpen = false,
         exitPanelOpen = false;

    void updateCoinsText();
    void updateChicksText();
    void updateStarsText();
    void checkAchievementsDot();
    void checkTimersDot();
    void hideUi();
    // The 20 icon copies (at the map's start; the canvas is built after the map object).
    void makeChickIcons();
    void bunnyInstantMovement();
    void bunnyMovement();
    void addChicksToCounter();
    void showUnlockLvlWindow(int lvlNumber, MapFlag* flag);
    void showPlayButton(bool on);
    void buttonPlay();
    void buttonBack();
    void mail();

    // The canvas point the chick icons fly to, and what happens when one lands.
    eng::Vec2 homeButtonPoint() const;
    void onChickArrived();
    // The button Enter presses now (null for none), for the focus marker too.
    eng::Button* focusedButton() const;
    // The map's walk stops at a closed world's lock and at the flag a video can
    // open: then Enter does what a tap on it does. The spot's screen rectangle
    // (pixels) for the focus marker; false when no such stop has the focus.
    bool focusedSpot(eng::Rect& screen) const;
    // "lock N", "flag N" or "" (the report's).
    std::string focusedStop() const;
    // Whether a press may open a window or leave the map now: not under the
    // loading cover, and not when another press of the same frame already opened one.
    bool canTakePress() const;
    // Names of the windows up on screen, as the report lists them.
    std::vector<std::string> openWindows() const;
    int chickIconsInFlight() const;
    // The camera's size on the map for a screen of this aspect.
    static float orthographicSize(float aspect) { return aspect >= 1.77f ? 126.0f : 156.0f; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void backKey();
    void keys();
    void taps();
    void stepTarget(int direction);
    void focusSpot(eng::Vec2 world);
    void pressStop();
    void clearStop() { m_lockStop = nullptr, m_flagStop = nullptr; }
    MenuWindow* topWindow() const;
    eng::Vec2 canvasPointOf(eng::Vec2 world) const;

    int m_report = 0;
    int m_focus = 0;  // index into hudFocus
    int m_skinsFocus = 0;  // index into skinsFocus
    MapLock* m_lockStop = nullptr;
    MapFlag* m_flagStop = nullptr;
};
