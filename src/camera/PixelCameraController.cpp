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
    shakeRandom = eng::Random::state() ^ 0xA5F1523D7C2E9B61ull;
}

void PixelCameraController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void PixelCameraController::onStart() {
    m_XDampTime = 0.4f;
    const eng::Vec3 p = transform().position();
    Position = cameraPreShake = {std::nearbyint(p.x), std::nearbyint(p.y)};
    if (!m_Target) {
        if (eng::GameObject* tagged = eng::World::current().findWithTag("Player")) m_Target = &tagged->transform();
        else eng::Log::info("There is no camera target");
    }
    if (m_Target) subject = CameraSubject::of(m_Target->gameObject());
    camera = gameObject().getComponent<eng::Camera>();
    smooth = Position;
    smoothSet = true;
}

float PixelCameraController::follow(float position, float goal, float damp, bool bounded, int lo, int hi) const {
    if (position != goal) {
        position += (goal - position) * std::clamp(eng::Time::deltaTime() / damp, 0.0f, 1.0f);
        position = std::trunc(position);
        if (bounded) position = std::clamp(position, float(lo), float(hi));
    }
    return position;
}

void PixelCameraController::onUpdate() {
    const double dt = eng::Time::deltaTime();
    Position = cameraPreShake;
    if (shakeTimer > 0) {
        const double t = eng::Time::timeExact();
        // A new offset at every hundredth of a second of game time crossed this frame.
        if (std::floor((t - dt) / 0.01 + 1e-9) < std::floor(t / 0.01 + 1e-9)) {
            if (shakeDirection == eng::Vec2{}) shakeVector = {float(shakeStep()), float(shakeStep())};
            else lastDirectionalShake = lastDirectionalShake == 0 ? 1 : -lastDirectionalShake;
        }
        shakeTimer -= float(dt);
        if (shakeTimer <= 0) shakeVector = {0, 0};
    }
    if (!m_Target || !canFollow || (subject && subject->cameraStays())) return;
    // No look-ahead while the bunny stands or wall-slides.
    temp_M_XOffset = subject ? m_XOffset * subject->cameraLookAhead() : 0;
    const eng::Vec3 targetAt = m_Target->position();
    Position.x = follow(Position.x, float(temp_M_XOffset) + std::trunc(targetAt.x), m_XDampTime, m_EnableBounds, m_MinX, m_MaxX);
    Position.y = follow(Position.y, float(m_YOffset + verticalLook()) + std::trunc(targetAt.y), m_YDampTime, m_EnableBounds,
                        m_MinY, m_MaxY);
}

void PixelCameraController::smoothen() {
    // The whole-pixel camera steps 1-2-1-2 pixels at a run; the picture follows it
    // through a short low-pass (a twentieth of a second), so it glides at the same
    // mean speed, a few pixels behind at most, and rests exactly where it rests.
    constexpr float kSmoothTime = 0.05f, kJump = 48;
    const eng::Vec2 p = cameraPreShake;
    if (!smoothSet || std::abs(p.x - smooth.x) > kJump || std::abs(p.y - smooth.y) > kJump) {
        smooth = p;  // placed from outside (a respawn, a cut): no glide across the level
        smoothSet = true;
        return;
    }
    const float a = 1 - std::exp(-float(eng::Time::deltaTime()) / kSmoothTime);
    smooth.x += (p.x - smooth.x) * a;
    smooth.y += (p.y - smooth.y) * a;
    if (std::abs(p.x - smooth.x) < 0.01f) smooth.x = p.x;
    if (std::abs(p.y - smooth.y) < 0.01f) smooth.y = p.y;
}

int PixelCameraController::verticalLook() const {
    if (!subject) return 0;
    const eng::Camera* cam = gameObject().getComponent<eng::Camera>();
    const float halfHeight = cam ? cam->orthographicSize : 75.0f;
    return int(std::lround(subject->cameraVerticalLook() * halfHeight));
}

int PixelCameraController::shakeStep() {
    // splitmix64, as the game's own random source, on the camera's own state.
    uint64_t z = (shakeRandom += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % 5) - 2;
}

void PixelCameraController::onAfterUpdate() {
    if (!canFollow) {
        if (camera) camera->drawOffset = {};
        return;
    }
    cameraPreShake = Position;
    Position = {std::floor(Position.x + shakeVector.x), std::floor(Position.y + shakeVector.y)};
    transform().setPosition({Position.x, Position.y, -10});
    if (camera) {
        smoothen();
        camera->drawOffset = {smooth.x + shakeVector.x - Position.x, smooth.y + shakeVector.y - Position.y};
    }
}

void PixelCameraController::jumpTo(eng::Vec2 p) {
    Position = cameraPreShake = p;
    transform().setPosition({p.x, p.y, transform().position().z});
    // The picture cuts with it.
    smooth = p;
    smoothSet = true;
    if (camera) camera->drawOffset = {};
}

void PixelCameraController::cutBy(eng::Vec2 d) {
    eng::Vec2 p = cameraPreShake + d;
    if (m_EnableBounds) {
        p.x = std::clamp(p.x, float(m_MinX), float(m_MaxX));
        p.y = std::clamp(p.y, float(m_MinY), float(m_MaxY));
    }
    jumpTo(p);
}

void PixelCameraController::Shake(float time) {
    shakeTimer = std::max(shakeTimer, time);
    shakeDirection = {0, 0};
}

void PixelCameraController::DirectionalShake(eng::Vec2 dir, float time) {
    shakeDirection = dir.length() <= 0.00001f ? eng::Vec2{} : dir.normalized();
    lastDirectionalShake = 0;
    shakeTimer = std::max(shakeTimer, time);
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
        {"m_XOffset", &PixelCameraController::m_XOffset}, {"m_YOffset", &PixelCameraController::m_YOffset},
        {"m_XDampTime", &PixelCameraController::m_XDampTime},
        {"m_YDampTime", &PixelCameraController::m_YDampTime},
        {"m_EnableBounds", &PixelCameraController::m_EnableBounds},
        {"m_MinX", &PixelCameraController::m_MinX}, {"m_MaxX", &PixelCameraController::m_MaxX},
        {"m_MinY", &PixelCameraController::m_MinY}, {"m_MaxY", &PixelCameraController::m_MaxY}};
    return table;
}
