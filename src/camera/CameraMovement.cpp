/*
 * Steers a camera in two modes. While following, each update eases the position so that the target
 * comes to rest at the view point (deltaX, deltaY). Setting dropCamera ends that, and
 * changePositionBoss3 also starts a zoom and a move that run side by side. Both modes depend on
 * the aspect taken in onStart.
 */
#include "camera/CameraMovement.h"

#include <algorithm>
#include <string>

#include "camera/CameraSubject.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/SmoothDamp.h"
#include "engine/ui/Canvas.h"

void CameraMovement::onCreate() {
    bindMethod("DropCamera", [this] { drop(); });
    bindMethod("ChangePositionBoss3", [this] { changePositionBoss3(); });
}

void CameraMovement::onStart() {
    const eng::Vec2 screen = eng::Canvas::screenSize();
    // Without a usable screen size aspect keeps its 16:9 default, which gives a half-height of
    // 133.33 / 1.78 = 75.
    if (screen.x > 0 && screen.y > 0) aspect = screen.x / screen.y;
    // A constant view width of 266.67 pixels whatever the screen's shape.
    setOrthographicSize(133.33333f / aspect);
    eng::Log::info("ASPECT: " + std::to_string(aspect));
    // Looked up once, so a target set after this is followed with no subject to hold the camera
    // still.
    if (target) m_subject = CameraSubject::of(target->gameObject());
}

void CameraMovement::setOrthographicSize(float halfHeight) {
    orthographicSize = halfHeight;
    // The camera on this object draws the view; without one the size is only kept.
    if (eng::Camera* cam = gameObject().getComponent<eng::Camera>()) cam->orthographicSize = halfHeight;
}

void CameraMovement::onUpdate() {
    if (!target || dropCamera || (m_subject && m_subject->cameraStays())) return;
    const eng::Vec3 cam = transform().position();
    const eng::Vec3 t = target->position();
    // With moveYAxis off the height goal is fixed: 0, or -10 on views wider than 2:1.
    const eng::Vec2 goal = moveYAxis ? t.xy() : eng::Vec2{t.x, aspect > 2 ? -10.0f : 0.0f};
    // The world point at view coordinates (deltaX, deltaY) of an orthographic view.
    const eng::Vec2 anchor{cam.x + (deltaX - 0.5f) * 2 * orthographicSize * aspect, cam.y + (deltaY - 0.5f) * 2 * orthographicSize};
    // Shifts the camera by the gap between goal and anchor. With deltaX 0.75, half-height 75 and
    // aspect 2 the anchor lies 75 right of the centre, so the camera settles 75 left of its
    // target.
    const eng::Vec2 want = cam.xy() + (goal - anchor);
    const float dt = eng::Time::deltaTime();
    const float x = eng::smoothDamp(cam.x, want.x, velocity.x, dampTime, dt);
    const float y = eng::smoothDamp(cam.y, want.y, velocity.y, dampTime, dt);
    transform().setPosition({x, y, cam.z});
}

void CameraMovement::changePositionBoss3() {
    // dropCamera doubles as a latch: a second call, or one after drop(), starts nothing, so two
    // pairs of routines never compete.
    if (dropCamera) return;
    dropCamera = true;
    startRoutine(zoom());
    startRoutine(move());
}

eng::Routine CameraMovement::zoom() {
    m_transition = true;
    while (m_elapsed <= duration) {
        co_await eng::endOfFrame();
        // zoom1 and zoom2 are half-heights for a 16:9 view, rescaled to keep the same width: at
        // aspect 2 a zoom of 90 becomes 80, and both views are 320 wide.
        const float k = 16.0f / 9.0f / aspect;
        setOrthographicSize(zoom1 * k + (zoom2 * k - zoom1 * k) * std::clamp(m_elapsed / duration, 0.0f, 1.0f));
        m_elapsed += eng::Time::deltaTime();
    }
    m_transition = false;
}

eng::Routine CameraMovement::move() {
    m_movTransition = true;
    const eng::Vec3 to{277, -58, -35.9f};
    while (m_movElapsed <= movDuration) {
        co_await eng::endOfFrame();
        const eng::Vec3 p = transform().position();
        const float f = std::clamp(m_movElapsed / movDuration, 0.0f, 1.0f);
        // The position is read afresh each frame, so f is a share of the distance still left, not
        // of the whole way: at f = 0.5 one frame halves the remaining gap.
        transform().setPosition(p + (to - p) * f);
        m_movElapsed += eng::Time::deltaTime();
    }
    m_movTransition = false;
}

CameraMovement& CameraMovement::build(eng::GameObject& o, eng::Properties& p) {
    // The smooth camera is the level's view too: it sizes the main camera it sits on.
    if (o.tag() == "Untagged") o.setTag("MainCamera");
    o.addComponent<eng::Camera>();
    auto& c = o.addComponent<CameraMovement>();
    fields().read(p, c);
    return c;
}

const eng::FieldTable<CameraMovement>& CameraMovement::fields() {
    using eng::FieldType;
    static const eng::FieldTable<CameraMovement> table{{"target", FieldType::Object, "", "what it follows"}, {"dampTime", &CameraMovement::dampTime},
        {"deltaX", &CameraMovement::deltaX}, {"deltaY", &CameraMovement::deltaY},
        {"moveYAxis", &CameraMovement::moveYAxis}, {"dropCamera", &CameraMovement::dropCamera},
        {"duration", &CameraMovement::duration}, {"movDuration", &CameraMovement::movDuration},
        {"zoom1", &CameraMovement::zoom1}, {"zoom2", &CameraMovement::zoom2}};
    return table;
}
