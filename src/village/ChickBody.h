#pragma once
// One chick of the village: a body with gravity that hops now and then (a real
// impulse), lands on the "Floor" ground, wanders around its house (or the
// village centre while it has none), faces the way it walks and, once it has a
// house, pops a heart once a second. Its house is saved under "C2" + idx.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Animator;
class Body;
class GameObject;
class SpriteRenderer;
}  // namespace eng

class ChickBody : public eng::Copyable<ChickBody> {
public:
    eng::GameObject* actualTarget = nullptr;
    eng::GameObject* heart = nullptr;
    eng::Vec2 tempTarget;
    bool flyingActive = false;
    bool touchGround = true;
    bool targetSet = false;
    bool firstGroundTouch = false;
    bool assigned = false;
    float moveSpeed = 14;
    float flyHeight = 70;
    int idx = 0;
    int buildingIdx = -1;
    float x1 = 0, x2 = 0;

    void setNewTarget();
    void moveToTarget();
    void flipSprite();
    eng::Routine fly();
    void activateChick();
    void heartAnim();
    void hideHeart();
    void save();
    void load();
    // The landing, when the body comes down on the floor.
    void landed();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    ChickBody() = default;
    ChickBody(const ChickBody& o);

private:
    eng::Body* m_body = nullptr;
    eng::SpriteRenderer* m_renderer = nullptr;
    eng::Animator* m_anim = nullptr;
    int m_saveSub = 0;
    bool m_wasGrounded = false;
    bool m_heartRunning = false;
};
