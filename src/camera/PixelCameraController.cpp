#include "camera/PixelCameraController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraSubject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

PixelCameraController* PixelCameraController::instance = nullptr;

void PixelCameraController::onCreate() {
    if (instance && instance != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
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
            if (shakeDirection == eng::Vec2{}) shakeVector = {float(eng::Random::range(-2, 3)), float(eng::Random::range(-2, 3))};
            else lastDirectionalShake = lastDirectionalShake == 0 ? 1 : -lastDirectionalShake;
        }
        shakeTimer -= float(dt);
        if (shakeTimer <= 0) shakeVector = {0, 0};
    }
    if (!m_Target || !canFollow || (subject && subject->cameraStays())) return;
    // No look-ahead while the bunny stands or wall-slides.
    temp_M_XOffset = subject ? m_XOffset * subject->cameraLookAhead() : 0;
    const eng::Vec3 target = m_Target->position();
    Position.x = follow(Position.x, float(temp_M_XOffset) + std::trunc(target.x), m_XDampTime, m_EnableBounds, m_MinX, m_MaxX);
    Position.y = follow(Position.y, float(m_YOffset) + std::trunc(target.y), m_YDampTime, m_EnableBounds, m_MinY, m_MaxY);
}

void PixelCameraController::onAfterUpdate() {
    if (!canFollow) return;
    cameraPreShake = Position;
    Position = {std::floor(Position.x + shakeVector.x), std::floor(Position.y + shakeVector.y)};
    transform().setPosition({Position.x, Position.y, -10});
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
