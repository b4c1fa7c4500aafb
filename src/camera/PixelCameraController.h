#pragma once
// A follow camera on whole pixels: it closes a fraction of the distance to its
// goal each frame (truncated, so it may stop a little short on one side), looks
// ahead in the run direction, looks up or down as the bunny asks (whole pixels
// of the view's half height), keeps inside optional bounds and shakes by up to
// two pixels per axis. For the picture only, a smooth position trails that
// whole-pixel camera closely; the camera's drawing offset shows it, so a run
// scrolls evenly instead of 1-2-1-2 art pixels a frame.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Camera;
class Transform;
}
class CameraSubject;

class PixelCameraController : public eng::Component {
public:
    // Built from a map object, but for its target: the platformer binds that.
    static PixelCameraController& build(eng::GameObject& object, eng::Properties& props);
    static const eng::FieldTable<PixelCameraController>& fields();
    static PixelCameraController* instance;

    bool canFollow = true;
    eng::Transform* target = nullptr;
    int xOffset = 0, yOffset = 0;
    float xDampTime = 0.4f, yDampTime = 0.4f;
    bool enableBounds = false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    eng::Vec2 position;
    CameraSubject* subject = nullptr;

    void shake(float time);
    void directionalShake(eng::Vec2 dir, float time);
    void stopShake() { m_shakeTimer = 0; }
    // Puts the view at `p` at once (a cutscene's cut); following goes on from there.
    void jumpTo(eng::Vec2 p);
    // The view moved at once by d, as far as its bounds let it: what it follows was carried
    // off (a portal), and a pan after it would hide what waits at the other end.
    void cutBy(eng::Vec2 d);

    eng::Vec2 shake() const { return m_shakeVector; }
    eng::Vec2 restingPosition() const { return m_cameraPreShake; }  // where the camera is without its shake
    float shakeTimeLeft() const { return m_shakeTimer; }
    int directionalSign() const { return m_lastDirectionalShake; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    float follow(float position, float goal, float damp, bool bounded, int lo, int hi) const;
    void smoothen();
    int verticalLook() const;
    int shakeStep();
    eng::Vec2 m_cameraPreShake;
    eng::Vec2 m_shakeVector;
    eng::Vec2 m_shakeDirection;
    int m_lastDirectionalShake = 0;
    float m_shakeTimer = 0;
    int m_lookAheadX = 0;
    // The shake draws from its own sequence: how the picture trembles must never
    // change what the level's random draws give (worms' first steps, effects).
    uint64_t m_shakeRandom = 0;
    // Drawing only, never read by the simulation.
    eng::Camera* m_camera = nullptr;
    eng::Vec2 m_smooth;
    bool m_smoothSet = false;
};
