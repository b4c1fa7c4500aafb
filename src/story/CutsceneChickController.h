#pragma once
// A chick that lives in a picture of the intro: it drops in, hops every half to
// two seconds and wanders around its anchor, as the village's chicks do, but
// saves nothing and has no house or heart.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}

class CutsceneChickController : public eng::Copyable<CutsceneChickController> {
public:
    float moveSpeed = 12;
    float flyHeight = 110;
    eng::GameObject* actualTarget = nullptr;  // the anchor it wanders around
    eng::Vec2 tempTarget;
    bool flyingActive = false;
    bool touchGround = true;
    bool targetSet = false;
    bool firstGroundTouch = false;
    float x1 = 0, x2 = 0;

    void setNewTarget();
    void moveToTarget();
    void flipSprite();
    void activateChick();
    // The ground sensor met the chick's floor.
    void landed();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::Routine fly();
};
