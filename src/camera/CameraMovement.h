#pragma once
// A smooth follow camera that keeps its target at a chosen point of the view,
// sizes the view to a constant width, and has the scripted zoom and move of the
// third boss's fight.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Transform;
}
class CameraSubject;

class CameraMovement : public eng::Component {
public:
    // Built from a map object, but for its target: the platformer binds that.
    static CameraMovement& build(eng::GameObject& object, eng::Properties& props);
    static const eng::FieldTable<CameraMovement>& fields();
    eng::Transform* target = nullptr;
    float dampTime = 0.15f;
    float deltaX = 0.5f, deltaY = 0.5f;
    bool moveYAxis = true;
    bool dropCamera = false;
    float duration = 1, movDuration = 1;
    float zoom1 = 0, zoom2 = 0;
    eng::Vec3 velocity;

    // The view this camera drives: width over height (the screen's, taken before
    // the first frame), and the half-height in pixels, which the camera on the
    // same object shows.
    float aspect = 16.0f / 9.0f;
    float orthographicSize = 75;

    void drop() { dropCamera = true; }
    void changePositionBoss3();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void setOrthographicSize(float halfHeight);
    eng::Routine zoom();
    eng::Routine move();
    CameraSubject* m_subject = nullptr;
    float m_elapsed = 0, m_movElapsed = 0;
    bool m_transition = false, m_movTransition = false;
};
