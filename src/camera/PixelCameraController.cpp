#include "camera/PixelCameraController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraSubject.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

PixelCameraController* PixelCameraController::instance = nullptr;

void PixelCameraController::onCreate() {
    if (instance && instance != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    // Seeded from the run's seed without taking a draw from it.
    m_shakeRandom = eng::Random::state() ^ 0xA5F1523D7C2E9B61ull;
}

void PixelCameraController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void PixelCameraController::onStart() {
    xDampTime = 0.4f;
    const eng::Vec3 p = transform().position();
    position = m_cameraPreShake = {std::nearbyint(p.x), std::nearbyint(p.y)};
    if (!target) {
        if (eng::GameObject* tagged = eng::World::current().findWithTag("Player")) target = &tagged->transform();
        else eng::Log::info("There is no camera target");
    }
    if (target) subject = CameraSubject::of(target->gameObject());
    m_camera = gameObject().getComponent<eng::Camera>();
    m_smooth = position;
    m_smoothSet = true;
}

float PixelCameraController::follow(float position, float goal, float damp, bool bounded, int lo, int hi) const {
    if (position != goal) {
        position += (goal - position) * std::clamp(eng::Time::deltaTime() / damp, 0.0f, 1.0f);
        // Truncation makes the approach uneven for positive coordinates. With goal 100, dt 0.02
        // and damp 0.4 a step covers 5% of the distance: from 81 it gives 81.95, cut back to 81,
        // so the camera rests there, while from 101 it gives 100.95 and arrives at 100.
        position = std::trunc(position);
        if (bounded) position = std::clamp(position, float(lo), float(hi));
    }
    return position;
}

void PixelCameraController::onUpdate() {
    const double dt = eng::Time::deltaTime();
    position = m_cameraPreShake;
    if (m_shakeTimer > 0) {
        const double t = eng::Time::timeExact();
        // A new offset at every hundredth of a second of game time crossed this frame.
        if (std::floor((t - dt) / 0.01 + 1e-9) < std::floor(t / 0.01 + 1e-9)) {
            if (m_shakeDirection == eng::Vec2{}) m_shakeVector = {float(shakeStep()), float(shakeStep())};
            else m_lastDirectionalShake = m_lastDirectionalShake == 0 ? 1 : -m_lastDirectionalShake;
        }
        m_shakeTimer -= float(dt);
        if (m_shakeTimer <= 0) m_shakeVector = {0, 0};
    }
    if (!target || !canFollow || (subject && subject->cameraStays())) return;
    // No look-ahead while the bunny stands or wall-slides.
    m_lookAheadX = subject ? xOffset * subject->cameraLookAhead() : 0;
    const eng::Vec3 targetAt = target->position();
    position.x = follow(position.x, float(m_lookAheadX) + std::trunc(targetAt.x), xDampTime, enableBounds, minX, maxX);
    position.y = follow(position.y, float(yOffset + verticalLook()) + std::trunc(targetAt.y), yDampTime, enableBounds,
                        minY, maxY);
}

void PixelCameraController::smoothen() {
    // The whole-pixel camera steps 1-2-1-2 pixels at a run; the picture follows it
    // through a short low-pass (a twentieth of a second), so it glides at the same
    // mean speed, a few pixels behind at most, and rests exactly where it rests.
    constexpr float kSmoothTime = 0.05f, kJump = 48;
    const eng::Vec2 p = m_cameraPreShake;
    if (!m_smoothSet || std::abs(p.x - m_smooth.x) > kJump || std::abs(p.y - m_smooth.y) > kJump) {
        m_smooth = p;  // placed from outside (a respawn, a cut): no glide across the level
        m_smoothSet = true;
        return;
    }
    const float a = 1 - std::exp(-float(eng::Time::deltaTime()) / kSmoothTime);
    m_smooth.x += (p.x - m_smooth.x) * a;
    m_smooth.y += (p.y - m_smooth.y) * a;
    if (std::abs(p.x - m_smooth.x) < 0.01f) m_smooth.x = p.x;
    if (std::abs(p.y - m_smooth.y) < 0.01f) m_smooth.y = p.y;
}

int PixelCameraController::verticalLook() const {
    if (!subject) return 0;
    const eng::Camera* cam = gameObject().getComponent<eng::Camera>();
    const float halfHeight = cam ? cam->orthographicSize : 75.0f;
    // Rounds half away from zero: a look of 0.5 at half-height 75 is 37.5 and gives 38, and -0.5
    // gives -38.
    return int(std::lround(subject->cameraVerticalLook() * halfHeight));
}

int PixelCameraController::shakeStep() {
    // splitmix64, as the game's own random source, on the camera's own state.
    uint64_t z = (m_shakeRandom += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % 5) - 2;
}

void PixelCameraController::onAfterUpdate() {
    if (!canFollow) {
        if (m_camera) m_camera->drawOffset = {};
        return;
    }
    m_cameraPreShake = position;
    position = {std::floor(position.x + m_shakeVector.x), std::floor(position.y + m_shakeVector.y)};
    transform().setPosition({position.x, position.y, -10});
    if (m_camera) {
        smoothen();
        m_camera->drawOffset = {m_smooth.x + m_shakeVector.x - position.x, m_smooth.y + m_shakeVector.y - position.y};
    }
}

void PixelCameraController::jumpTo(eng::Vec2 p) {
    position = m_cameraPreShake = p;
    transform().setPosition({p.x, p.y, transform().position().z});
    // The picture cuts with it.
    m_smooth = p;
    m_smoothSet = true;
    if (m_camera) m_camera->drawOffset = {};
}

void PixelCameraController::cutBy(eng::Vec2 d) {
    eng::Vec2 p = m_cameraPreShake + d;
    if (enableBounds) {
        p.x = std::clamp(p.x, float(minX), float(maxX));
        p.y = std::clamp(p.y, float(minY), float(maxY));
    }
    jumpTo(p);
}

void PixelCameraController::shake(float time) {
    m_shakeTimer = std::max(m_shakeTimer, time);
    m_shakeDirection = {0, 0};
}

void PixelCameraController::directionalShake(eng::Vec2 dir, float time) {
    m_shakeDirection = dir.length() <= 0.00001f ? eng::Vec2{} : dir.normalized();
    m_lastDirectionalShake = 0;
    m_shakeTimer = std::max(m_shakeTimer, time);
}

PixelCameraController& PixelCameraController::build(eng::GameObject& o, eng::Properties& p) {
    // The level's view: 150 pixels high, drawn by the presenter as the main camera.
    if (o.tag() == "Untagged") o.setTag("MainCamera");
    auto& cam = o.addComponent<eng::Camera>();
    p.read("orthographicSize", cam.orthographicSize);
    p.read("backgroundColor", cam.backgroundColor);  // seen where a wide view reaches past the backgrounds
    auto& c = o.addComponent<PixelCameraController>();
    fields().read(p, c);
    return c;
}

const eng::FieldTable<PixelCameraController>& PixelCameraController::fields() {
    using eng::FieldType;
    // The view's two fields stand on the camera component it sits beside.
    static const eng::Camera view;
    static const eng::FieldTable<PixelCameraController> table{
        {"orthographicSize", FieldType::Float, eng::fieldText(view.orthographicSize), "half the view's height in pixels"},
        {"backgroundColor", FieldType::Color, eng::fieldText(view.backgroundColor),
         "seen where a wide view reaches past the backgrounds"},
        {"m_Target", FieldType::Object, "", "what it follows (the player)"}, {"canFollow", &PixelCameraController::canFollow},
        {"m_XOffset", &PixelCameraController::xOffset}, {"m_YOffset", &PixelCameraController::yOffset},
        {"m_XDampTime", &PixelCameraController::xDampTime},
        {"m_YDampTime", &PixelCameraController::yDampTime},
        {"m_EnableBounds", &PixelCameraController::enableBounds},
        {"m_MinX", &PixelCameraController::minX}, {"m_MaxX", &PixelCameraController::maxX},
        {"m_MinY", &PixelCameraController::minY}, {"m_MaxY", &PixelCameraController::maxY}};
    return table;
}
