#pragma once
// The follow rig on the main camera of a level: it keeps the camera on the
// influence-weighted centre of its follow targets, pushed ahead by the
// horizontal and vertical offsets the player sets, smoothed, with shakes on top.
//
// Each after-frame step (onAfterUpdate), in this order:
//   1. the shake written last frame is taken off the camera position, so that
//      anything that moved the camera during the frame keeps its move;
//   2. target influences move towards their goals (fades of Add/removeCameraTarget);
//      targets whose objects were destroyed, and removals that faded out, leave;
//   3. goal per axis: with total influence W (sum of the targets' influences on
//      that axis) and C the influence-weighted centre of (target position + target
//      offset), goal = C when W >= 1, else camera * (1 - W) + C * W (influence
//      below 1 leaves the rest of the say to where the camera already is; with no
//      influence on an axis the rig leaves that axis alone);
//      plus horizontalOffset * viewHalfSize.x and verticalOffset * viewHalfSize.y
//      on axes that have influence;
//   4. the camera moves to the goal with critically damped smoothing (smooth time
//      horizontalFollowSmoothness / verticalFollowSmoothness seconds, 0 = rigid),
//      except on the first step after the rig went from following nothing to
//      following something, when it jumps straight there (a level opens on the bunny);
//   5. the sum of the running shakes is added to the position (and rotation).
// Time is the scaled frame time: a time scale of 0 freezes following, fades and
// scaled shakes (shakes started with ignoreTimeScale run on real frame time).
// The camera's depth (z) is never changed.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Transform;
class GameObject;

// One follow target of the rig.
struct CameraTarget {
    Transform* targetTransform = nullptr;
    float targetInfluenceH = 1;  // current horizontal influence (fades towards its goal)
    float targetInfluenceV = 1;
    Vec2 targetOffset;           // world pixels added to the target's position
};

class CameraRig : public Component {
public:
    // The rig of the main camera: the latest rig created; cleared when it goes.
    static CameraRig* Instance;

    // Tuning, set by the scene.
    // Offsets in the rig's own units: fractions of the half view size, so 0.45
    // horizontally puts the target 45% of the half width behind the centre
    // (the camera looks ahead by that much).
    float horizontalOffset = 0;
    float verticalOffset = 0;
    Vec2 viewHalfSize{133.33333f, 75.0f};  // half width and half height of the view in pixels
    // With a Camera on the same object the half height is its orthographic size
    // (read every step, so zooms carry the offsets along) and the half width that
    // times viewAspect; the screen's own aspect is the presenter's business.
    bool viewFromCamera = true;
    float viewAspect = 16.0f / 9.0f;
    float horizontalFollowSmoothness = 0.15f;  // seconds of smoothing; 0 follows rigidly
    float verticalFollowSmoothness = 0.15f;
    bool followHorizontal = true;
    bool followVertical = true;

    // Follow targets. Adding a transform that is already a target changes its goal
    // influences and offset instead of adding it twice. duration > 0 fades the
    // influence in from 0 (or from where a fade-out had brought it) linearly over
    // that many seconds. Answers the target entry (valid until the list changes).
    CameraTarget* addCameraTarget(Transform* target, float targetInfluenceH = 1, float targetInfluenceV = 1,
                                  float duration = 0, Vec2 targetOffset = {});
    // duration 0 removes the target at once; otherwise its influence fades out
    // linearly over that many seconds and it leaves the list when it reaches 0.
    void removeCameraTarget(Transform* target, float duration = 0);
    const std::vector<CameraTarget>& cameraTargets() const { return m_targets; }
    CameraTarget* getCameraTarget(const Transform* target);
    // True while it is in the list, also while fading out.
    bool isCameraTarget(const Transform* target) const;

    // Shakes. With N = max(1, round(vibrato * duration)) swings, the duration is
    // cut into N + 1 equal slots; in slot k < N the shake aims at swing k,
    //   strength * (1 - k / N) in direction a_k (x by strength.x, y by strength.y),
    // and in the last slot it aims back at zero. a_0 = initialAngle degrees (a
    // negative angle draws it at random); every next direction turns by 180 degrees
    // plus a random part of up to +-randomness * 180 degrees (randomness 0..1).
    // The offset eases towards its aim with critically damped smoothing of
    // `smoothness` seconds (0 jumps) and is exactly zero once `duration` has
    // passed. `rotation` is the strength in degrees of a roll that swings the same
    // way, alternating sign, with the same decay. Shakes at the same time add up.
    // All random draws come from eng::Random when the shake starts, so the same
    // seed repeats a shake exactly. A duration of 0 or less does nothing.
    void shake(float duration, Vec2 strength, int vibrato = 10, float randomness = 0.1f, float initialAngle = -1,
               float rotation = 0, float smoothness = 0.1f, bool ignoreTimeScale = false);
    bool isShaking() const { return !m_shakes.empty(); }
    Vec2 shakeOffset() const { return m_shakeApplied; }  // the shake on the camera right now

    // The camera position the rig is steering, without shake.
    Vec2 cameraPosition() const;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onAfterUpdate() override;

private:
    struct Fade {
        float goalH = 1, goalV = 1;  // influences the fade ends at
        float rateH = 0, rateV = 0;  // influence per second; 0 = no fade running
        bool removing = false;
    };
    struct Swing {
        float time;  // seconds into the shake when this swing becomes the aim
        Vec2 offset;
        float roll;
    };
    struct RunningShake {
        float duration = 0;
        float smoothness = 0;
        bool ignoreTimeScale = false;
        float elapsed = 0;
        std::vector<Swing> swings;
        Vec2 offset, velocity;
        float roll = 0, rollVelocity = 0;
    };

    void step(float dt, float realDt);
    Vec2 goal(Vec2 from, bool& hasH, bool& hasV) const;
    void advanceShake(RunningShake& s, float dt);
    void dropLostTargets();

    std::vector<CameraTarget> m_targets;
    std::vector<Fade> m_fades;  // parallel to m_targets
    std::vector<GameObject*> m_targetObjects;  // parallel: to spot destroyed and unloaded targets
    std::vector<RunningShake> m_shakes;
    Vec2 m_shakeApplied;
    float m_rollApplied = 0;
    Vec2 m_velocity;
    bool m_hadTargets = false;
    uint64_t m_sceneLoadedId = 0;
};

}  // namespace eng
