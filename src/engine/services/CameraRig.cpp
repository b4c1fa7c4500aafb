/*
 * Steers a camera object after each frame by blending weighted targets, easing towards the blend
 * and adding shake on top. Targets, their fades and their object pointers sit in three vectors
 * that share an index, so each insertion and erasure here touches all three. addCameraTarget,
 * removeCameraTarget and shake mostly record rates and swing plans; step then advances them, asks
 * goal for the aim and writes the transform. The shake and roll last written are remembered, so
 * that the next step can subtract them. A scene-load listener weeds out targets whose scene has
 * gone.
 */
#include "engine/services/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/services/SmoothDamp.h"

namespace eng {

CameraRig* CameraRig::Instance = nullptr;

void CameraRig::onCreate() {
    Instance = this;
    // A rig kept across loads must not hold on to objects of the scene that went.
    if (World::exists())
        m_sceneLoadedId = World::current().sceneLoaded().add([this](const Scene&) { dropLostTargets(); });
}

void CameraRig::onDestroy() {
    // A newer rig may have taken over Instance already, so only its own entry is cleared.
    if (Instance == this) Instance = nullptr;
    if (m_sceneLoadedId && World::exists()) World::current().sceneLoaded().remove(m_sceneLoadedId);
    m_sceneLoadedId = 0;
}

CameraTarget* CameraRig::getCameraTarget(const Transform* target) {
    for (auto& t : m_targets)
        if (t.targetTransform == target) return &t;
    return nullptr;
}

bool CameraRig::isCameraTarget(const Transform* target) const {
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [&](const CameraTarget& t) { return t.targetTransform == target; });
}

CameraTarget* CameraRig::addCameraTarget(Transform* target, float targetInfluenceH, float targetInfluenceV,
                                         float duration, Vec2 targetOffset) {
    if (!target) return nullptr;
    targetInfluenceH = std::max(0.0f, targetInfluenceH);
    targetInfluenceV = std::max(0.0f, targetInfluenceV);
    size_t i = 0;
    while (i < m_targets.size() && m_targets[i].targetTransform != target) ++i;
    if (i == m_targets.size()) {
        // A timed add starts at influence 0 and an untimed one at full strength; entries already
        // in the list skip this and keep the influence they have.
        const float start = duration > 0 ? 0.0f : 1.0f;
        m_targets.push_back({target, targetInfluenceH * start, targetInfluenceV * start, targetOffset});
        m_fades.push_back({});
        m_targetObjects.push_back(&target->gameObject());
    }
    CameraTarget& t = m_targets[i];
    Fade& f = m_fades[i];
    t.targetOffset = targetOffset;
    // Replacing the whole fade also clears removing, so adding a target again while it fades out
    // cancels its removal.
    f = {targetInfluenceH, targetInfluenceV, 0, 0, false};
    if (duration > 0) {
        // The rate starts from the present influence: going from 0.4 to 1 over 2 seconds gives 0.3
        // per second.
        f.rateH = std::abs(targetInfluenceH - t.targetInfluenceH) / duration;
        f.rateV = std::abs(targetInfluenceV - t.targetInfluenceV) / duration;
    } else {
        t.targetInfluenceH = targetInfluenceH;
        t.targetInfluenceV = targetInfluenceV;
    }
    return &t;
}

void CameraRig::removeCameraTarget(Transform* target, float duration) {
    for (size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].targetTransform != target) continue;
        if (duration <= 0) {
            m_targets.erase(m_targets.begin() + long(i));
            m_fades.erase(m_fades.begin() + long(i));
            m_targetObjects.erase(m_targetObjects.begin() + long(i));
        } else {
            // Each axis gets its own rate, so unequal influences reach zero together. The entry
            // stays in the list until step sees both at zero.
            m_fades[i] = {0, 0, m_targets[i].targetInfluenceH / duration, m_targets[i].targetInfluenceV / duration, true};
        }
        return;
    }
}

void CameraRig::dropLostTargets() {
    // Objects of an unloaded scene are freed, so their pointers are only compared,
    // never followed, until they are found among the live scenes' objects.
    std::vector<GameObject*> live;
    if (World::exists()) {
        World& w = World::current();
        for (Scene* s : {&w.activeScene(), &w.keptScene()})
            for (auto& o : s->objects()) live.push_back(o.get());
    }
    for (size_t i = m_targets.size(); i-- > 0;) {
        GameObject* o = m_targetObjects[i];
        // The order of the two tests matters: destroyed() follows the pointer, which is allowed
        // only once it was found among the live objects.
        if (std::find(live.begin(), live.end(), o) == live.end() || o->destroyed()) {
            m_targets.erase(m_targets.begin() + long(i));
            m_fades.erase(m_fades.begin() + long(i));
            m_targetObjects.erase(m_targetObjects.begin() + long(i));
        }
    }
}

void CameraRig::shake(float duration, Vec2 strength, int vibrato, float randomness, float initialAngle,
                      float rotation, float smoothness, bool ignoreTimeScale) {
    // Written as a negation so that a NaN duration is turned away too.
    if (!(duration > 0)) return;
    randomness = std::clamp(randomness, 0.0f, 1.0f);
    // A duration of 0.5 with vibrato 10 gives 5 swings, slots of about 0.083 seconds and decays of
    // 1, 0.8, 0.6, 0.4 and 0.2. A zero or negative vibrato still yields one swing.
    const int n = std::max(1, int(std::lround(float(std::max(vibrato, 0)) * duration)));
    RunningShake s;
    s.duration = duration;
    s.smoothness = std::max(0.0f, smoothness);
    s.ignoreTimeScale = ignoreTimeScale;
    const float slot = duration / float(n + 1);
    float angle = initialAngle >= 0 ? initialAngle : Random::range(0.0f, 360.0f);
    for (int k = 0; k < n; ++k) {
        // Half a turn sends the next swing roughly opposite the last one; a randomness of 0.1
        // keeps the turn between 162 and 198 degrees.
        if (k > 0) angle += 180.0f + Random::range(-randomness, randomness) * 180.0f;
        const float decay = 1.0f - float(k) / float(n);
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        s.swings.push_back({slot * float(k), {std::cos(rad) * strength.x * decay, std::sin(rad) * strength.y * decay},
                            rotation * decay * (k % 2 == 0 ? 1.0f : -1.0f)});
    }
    // The closing swing aims at zero, giving the smoothing one slot to settle before the shake is
    // erased.
    s.swings.push_back({slot * float(n), {}, 0});
    m_shakes.push_back(std::move(s));
}

void CameraRig::advanceShake(RunningShake& s, float dt) {
    s.elapsed += dt;
    // The offset is left stale here on purpose of order: step checks the same condition and erases
    // the shake before its offset could be summed.
    if (s.elapsed >= s.duration) return;
    // Finds the last swing whose time has come, which relies on swings being in ascending time.
    // With slots of 0.083 seconds, an elapsed time of 0.2 picks index 2.
    size_t k = 0;
    while (k + 1 < s.swings.size() && s.swings[k + 1].time <= s.elapsed) ++k;
    const Swing& aim = s.swings[k];
    s.offset.x = smoothDamp(s.offset.x, aim.offset.x, s.velocity.x, s.smoothness, dt);
    s.offset.y = smoothDamp(s.offset.y, aim.offset.y, s.velocity.y, s.smoothness, dt);
    s.roll = smoothDamp(s.roll, aim.roll, s.rollVelocity, s.smoothness, dt);
}

Vec2 CameraRig::cameraPosition() const { return transform().position().xy() - m_shakeApplied; }

Vec2 CameraRig::goal(Vec2 from, bool& hasH, bool& hasV) const {
    float wH = 0, wV = 0, sumX = 0, sumY = 0;
    for (auto& t : m_targets) {
        const Vec2 p = t.targetTransform->position().xy() + t.targetOffset;
        wH += t.targetInfluenceH;
        wV += t.targetInfluenceV;
        sumX += p.x * t.targetInfluenceH;
        sumY += p.y * t.targetInfluenceV;
    }
    hasH = followHorizontal && wH > 0;
    hasV = followVertical && wV > 0;
    // The offsets are fractions of the half view: 0.45 of a half width of 133.33 shifts the goal
    // by about 60 pixels.
    const Vec2 offset{horizontalOffset * viewHalfSize.x, verticalOffset * viewHalfSize.y};
    Vec2 g = from;
    // Below a total influence of 1 the camera's own spot (without the offset) keeps the rest.
    if (hasH) g.x = (wH >= 1 ? sumX / wH : (from.x - offset.x) * (1 - wH) + sumX) + offset.x;
    // The sum already holds centre times influence. From 100, a target at 200 with influence 0.25
    // and no offset gives 100 * 0.75 + 50 = 125. Taking the offset off the camera's share keeps it
    // from piling up step after step.
    if (hasV) g.y = (wV >= 1 ? sumY / wV : (from.y - offset.y) * (1 - wV) + sumY) + offset.y;
    return g;
}

void CameraRig::onAfterUpdate() { step(Time::deltaTime(), Time::unscaledDeltaTime()); }

void CameraRig::step(float dt, float realDt) {
    Transform& cam = transform();
    const Vec3 start = cam.position();
    if (viewFromCamera)
        if (const Camera* c = gameObject().getComponent<Camera>())
            viewHalfSize = {c->orthographicSize * viewAspect, c->orthographicSize};
    Vec2 pos = start.xy() - m_shakeApplied;

    // Fades, and targets that are gone.
    for (size_t i = m_targets.size(); i-- > 0;) {
        if (m_targetObjects[i]->destroyed()) {
            m_targets.erase(m_targets.begin() + long(i));
            m_fades.erase(m_fades.begin() + long(i));
            m_targetObjects.erase(m_targetObjects.begin() + long(i));
            continue;
        }
        CameraTarget& t = m_targets[i];
        Fade& f = m_fades[i];
        // Moves linearly and clamps at the goal, so a long frame cannot overshoot. A zero rate
        // leaves the value untouched.
        auto approach = [dt](float& v, float goal, float rate) {
            if (rate <= 0) return;
            v = v < goal ? std::min(goal, v + rate * dt) : std::max(goal, v - rate * dt);
        };
        approach(t.targetInfluenceH, f.goalH, f.rateH);
        approach(t.targetInfluenceV, f.goalV, f.rateV);
        if (f.removing && t.targetInfluenceH <= 0 && t.targetInfluenceV <= 0) {
            m_targets.erase(m_targets.begin() + long(i));
            m_fades.erase(m_fades.begin() + long(i));
            m_targetObjects.erase(m_targetObjects.begin() + long(i));
        }
    }

    // Follow.
    bool hasH = false, hasV = false;
    const Vec2 g = goal(pos, hasH, hasV);
    // Judged by the list going from empty to filled, after the removals above. The velocity is
    // zeroed as well, so no old motion carries on after the jump.
    const bool snap = !m_hadTargets && !m_targets.empty();
    if (hasH) pos.x = snap ? g.x : smoothDamp(pos.x, g.x, m_velocity.x, horizontalFollowSmoothness, dt);
    else m_velocity.x = 0;
    if (hasV) pos.y = snap ? g.y : smoothDamp(pos.y, g.y, m_velocity.y, verticalFollowSmoothness, dt);
    else m_velocity.y = 0;
    if (snap) m_velocity = {};
    m_hadTargets = !m_targets.empty();

    // Shakes on top.
    Vec2 shake;
    float roll = 0;
    for (size_t i = m_shakes.size(); i-- > 0;) {
        RunningShake& s = m_shakes[i];
        advanceShake(s, s.ignoreTimeScale ? realDt : dt);
        if (s.elapsed >= s.duration) {
            m_shakes.erase(m_shakes.begin() + long(i));
            continue;
        }
        shake += s.offset;
        roll += s.roll;
    }
    // The test on m_rollApplied gives one more pass after the last shake ends, which takes the
    // remaining roll off again.
    if (roll != 0 || m_rollApplied != 0) {
        cam.setLocalRotation(cam.localRotation() - m_rollApplied + roll);
        m_rollApplied = roll;
    }
    // Must match what is written to the position below, since the next step and cameraPosition
    // subtract it.
    m_shakeApplied = shake;
    cam.setPosition({pos.x + shake.x, pos.y + shake.y, start.z});
}

}  // namespace eng
