#pragma once
// Calls from the platformer and the level flow into pieces of the game that
// plug in later: the bunny's sprites and dusts, the HUD, the level
// windows, health and the chasing boss. Every slot is empty until its module
// sets it, and an empty slot does nothing, so the bunny runs, dies and
// respawns without them.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}
class Player;

struct GameHooks {
    // Player presentation: dust by name ("jumpL", "dJumpR", "wJumpL", "eJump", ...),
    // the sprite step after each move, showing and hiding the bunny's sprite,
    // the run particle, and dressing a dead-bunny copy in the current skin.
    static inline std::function<void(Player&, const std::string&)> Dust;
    static inline std::function<void(Player&)> SpriteStep;
    static inline std::function<void(Player&, bool)> ShowPlayerSprite;
    static inline std::function<void(Player&, bool)> RunParticle;
    static inline std::function<void(eng::GameObject&)> DressDeadBunny;

    // Sprites and animations of level objects: play a state on the animation
    // state machine of the object (or its children); show or hide its sprite.
    static inline std::function<void(eng::GameObject&, const std::string&)> PlayAnimation;
    static inline std::function<void(eng::GameObject&, bool)> ShowSprite;
    // The object (itself or a child) that carries an animation state machine; null if none.
    static inline std::function<eng::GameObject*(eng::GameObject&)> FindAnimator;
    // Whether the object has a sprite renderer to show and hide.
    static inline std::function<bool(eng::GameObject&)> HasSprite;

    // Level HUD: LevelHud.ResetTextsTimer.
    static inline std::function<void()> ResetTextsTimer;
    // Level windows: LevelUi.RevivePanelStatus / TapToStartStatus.
    static inline std::function<void(bool)> RevivePanelStatus, TapToStartStatus;
    // Health of the player: dead = false and TakeHeal(maxHealth).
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
