#pragma once
// Calls from the platformer up into pieces of the game above it: the HUD,
// the level windows, health and the chasing boss. Every slot is empty until
// its module sets it, and an empty slot does nothing, so the bunny runs, dies
// and respawns without them. (The bunny's sprites and dusts, and the level
// objects' animations, are plain calls: see Presentation.h.)
#include <functional>

class Player;

struct GameHooks {
    // Level HUD: LevelHud.resetTextsTimer.
    static inline std::function<void()> ResetTextsTimer;
    // Level windows: LevelUi.revivePanelStatus / tapToStartStatus.
    static inline std::function<void(bool)> RevivePanelStatus, TapToStartStatus;
    // Health of the player: dead = false and takeHeal(maxHealth).
    static inline std::function<void(Player&)> ReviveHealth;
    // The first boss of the chase levels: canMove = false and Boss_1.Respawn. The boss
    // fills the slot while it exists (only the chase levels have one) and empties it when destroyed.
    static inline std::function<void()> ResetFirstBoss;

    template <typename Fn, typename... Args>
    static void call(const Fn& fn, Args&&... args) {
        if (fn) fn(std::forward<Args>(args)...);
    }
    // Empties every slot (tests, and a module that goes away).
    static void clear();
};
