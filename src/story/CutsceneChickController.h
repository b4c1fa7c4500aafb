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
    float move_speed = 12;
    float fly_height = 110;
    eng::GameObject* actual_target = nullptr;  // the anchor it wanders around
    eng::Vec2 temp_target;
    bool flyingActive = false;
    bool touchGround = true;
    bool targetSet = false;
    bool firstGroundTouch = false;
    float x_1 = 0, x_2 = 0;

    void SetNewTarget();
    void MoveToTarget();
    void FlipSprite();
    void ActivateChick();
    // The ground sensor met the chick's floor.
    void Landed();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::Routine Fly();
};
