#pragma once
// Calls from the level's hazards, pick-ups and devices into the HUD, the level
// windows and the level timer. Those pieces plug in their own
// functions when they exist; an empty slot does nothing, so a level plays (and
// its tests run) without them.
#include <functional>

namespace eng {
class GameObject;
}
class Player;

struct LevelContentHooks {
    // LevelHud: the level's counters and the timer text.
    static inline std::function<void()> AddCarrot, AddCoin, AddStar, AddChick, HideTimer;
    // TimeCounter.stopTimer on the level timer.
    static inline std::function<void()> StopTimer;
    // LevelUi.victoryPanelStatus.
    static inline std::function<void(bool)> VictoryPanelStatus;
    // TutorialWindow.showWindow on the window object a sign names.
    static inline std::function<void(eng::GameObject&)> ShowTutorialWindow;
    // The melee damage of an attacking player (1 when nobody answers).
    static inline std::function<int(Player&)> MeleeAttackDamage;

    template <typename Fn, typename... Args>
    static void call(const Fn& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
    static void clear();
};
