#pragma once
// The door of the last castle (level 50). The bunny's first entry takes its
// input, stops it 0.6 s later and starts the dialogue, which gives the run
// back and sets the lava rising; the arena's trigger brings up the boss's
// life bar. The doors at the top bar the way on until the boss is beaten. An
// entry after a revive (the lava stopped when the bunny died; the glide back
// to a checkpoint that crosses the door is no entry) sets the lava
// going again, until the boss is beaten, which also stops the lava for good.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"
#include "engine/render/Sprite.h"

namespace eng {
class Collider;
}  // namespace eng
class BossLifeBar;
class LavaCastleDialogue;
class RisingLava;

class LavaCastleEntrance : public eng::Component {
public:
    static inline LavaCastleEntrance* Instance = nullptr;

    LavaCastleDialogue* dialogueController = nullptr;
    RisingLava* lava = nullptr;
    eng::GameObject* doors = nullptr;  // a sprite renderer and a solid box collider
    eng::Sprite spriteDoorOpen, spriteDoorClosed;
    eng::GameObject* hudFight = nullptr;  // "BossHudShowLifebar" / "BossHudHideLifebar"
    BossLifeBar* lifeBar = nullptr;        // the bar on hudFight, which follows the boss's health
    bool triggered = false;

    // The map class: a trigger; boss (the WalkingBoss), arena (its BossArenaTrigger),
    // dialogueController, doors (a CastleDoor), lava (the RisingLava).
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<LavaCastleEntrance>& fields();
    // The king of the tower: his health on the bar, and the fight over with his
    // last stomp, not a second later with the death event: the fallen king lies
    // where he fell and the doors open at once, before a bunny thrown towards
    // them by that stomp gets there.
    void followBoss(eng::GameObject& king);

    void stopMovement();
    void startMovement();
    void showLifeBar();
    void bossDefeated();
    bool defeated() const { return m_defeated; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void setDoors(bool closed);
    bool m_defeated = false;
};
