#pragma once
// A worm that walks along floors, turns at walls and ledges and falls under
// gravity. The bunny kills it by landing on it.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/PrefabBuild.h"
#include "engine/services/StateMachine.h"
#include "platformer/Actor.h"
#include "platformer/Facings.h"

namespace eng {
class Animator;
class Collider;
class Transform;
}  // namespace eng
class Health;

class WormEnemy : public Actor {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<WormEnemy>& fields();
    // Castle 2's Grub Knight ("WormBoss"): a worm in every way (its fields, health
    // and stomp-or-kill) but twice the size (28 x 14 for a point) and in armour.
    static void buildBoss(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    enum class States { Normal = 0, Death = 1 };

    bool alwaysKill = false;
    float gravity = 900;
    float maxFall = -160;
    float runReduce = 400;
    float maxRun = 90;
    int damageFromPlayer = 9999;
    int moveX = 0;
    Facings facing = Facings::Right;
    eng::Transform* spriteHolder = nullptr;
    eng::Vec2 spriteScale{1, 1};
    eng::Animator* animator = nullptr;
    std::string walkAnimName = "Worm_Walk";
    std::string idleAnimName = "Worm_Idle";
    std::string dieAnimName = "Worm_Death";
    eng::StateMachine<States> fsm;

    void die();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    // Its contacts matter only with the bunny (see EnemyContact::stompOrKill).
    std::string_view contactTag() const override { return "Player"; }

private:
    void normalUpdate();
    void deathUpdate();
    void fall();
    float reduce() const;
    void playIfNotCurrent(const std::string& state);
    Health* m_health = nullptr;
};
