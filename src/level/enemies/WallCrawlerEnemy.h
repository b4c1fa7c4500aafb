#pragma once
// A crawler that clings to any solid surface and goes round outer and inner
// corners without ever falling. Its surface state names where its top points.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/PrefabBuild.h"
#include "engine/services/StateMachine.h"
#include "platformer/Actor.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng
class Health;

class WallCrawlerEnemy : public Actor {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<WallCrawlerEnemy>& fields();
    enum class States { Left = -2, Right = 0, Normal = 1, Up = 2, Down = 3, Death = 4 };

    bool alwaysKill = false;
    int damageFromPlayer = 9999;  // a stomp's damage: a crawler with more health takes several
    float maxRun = 70;
    float runAccel = 1000;
    int moveX = 0;
    int moveY = 0;
    eng::Animator* animator = nullptr;
    std::string walkAnimName = "Normal";
    std::string dieAnimName = "Death";
    eng::StateMachine<States> fsm;

    void die();

    bool canCrawlVertical(float targetX, int h, int v);
    bool canCrawlHorizontal(float targetY, int h, int v);
    void crawlVertical(float targetX, int h, int v, bool ledge);
    void crawlHorizontal(float targetY, int h, int v, bool ledge);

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
    void upUpdate() { alongFloor(-1, 1); }
    void downUpdate() { alongFloor(1, -1); }
    void leftUpdate() { alongWall(1, -1); }
    void rightUpdate() { alongWall(-1, 1); }
    // On a floor (surface below, top up: surfaceY -1, up 1) or a ceiling (1, -1).
    void alongFloor(int surfaceY, int up);
    // On a wall to the right (surfaceX 1, away -1) or to the left (-1, 1).
    void alongWall(int surfaceX, int away);
    eng::Vec2 tile() const;
    Health* m_health = nullptr;
};
