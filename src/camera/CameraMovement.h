#pragma once
// A smooth follow camera that keeps its target at a chosen point of the view,
// sizes the view to a constant width, and has the scripted zoom and move of the
// third boss's fight.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Transform;
}
class CameraSubject;

class CameraMovement : public eng::Component {
public:
    eng::Transform* target = nullptr;
    float dampTime = 0.15f;
    float deltaX = 0.5f, deltaY = 0.5f;
    bool moveYAxis = true;
    bool dropCamera = false;
    float duration = 1, movDuration = 1;
    float zoom1 = 0, zoom2 = 0;
    eng::Vec3 velocity;

    // The view this camera drives: width over height, and the half-height in pixels.
    float aspect = 16.0f / 9.0f;
    float orthographicSize = 75;

    void DropCamera() { dropCamera = true; }
    void ChangePositionBoss3();

    void onStart() override;
    void onUpdate() override;

private:
    eng::Routine zoom();
    eng::Routine move();
    CameraSubject* subject = nullptr;
    float elapsed = 0, movElapsed = 0;
    bool transition = false, movTransition = false;
};
