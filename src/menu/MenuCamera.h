#pragma once
// The camera of the world map and the village, over a wide picture. Free mode
// (the map): one finger drags the picture sideways and the camera coasts on
// after release, never leaving [cameraOffsetLEFT, cameraOffsetRIGHT]. Step mode
// (the village): a swipe of more than 15 units glides to the next of the seven
// points -3..3, cameraStep apart. Others lock it (introActive, skinPanelOpened),
// order a glide (instantMove) or shake it.
#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class MenuCamera : public eng::Component {
public:
    static inline MenuCamera* Instance = nullptr;

    bool moveSmoothly = true;
    float cameraOffsetLEFT = 0, cameraOffsetRIGHT = 0;
    // The map's width from its left edge at 0 (0: unknown). On a screen wider than
    // the offsets were set for, the camera keeps its view on the map.
    float mapWidth = 0;
    // The map's height from its bottom at 0 (0: unknown): fitScaleToMap takes the
    // next whole scale up where the view would be taller than the map.
    float mapHeight = 0;
    float camYPos = 0;
    // The highest world y the view may show (the top of the picture behind the
    // camera); on a screen taller than the picture's shape the camera comes down
    // so the view stays under it. Unset: no limit.
    float viewTop = std::numeric_limits<float>::infinity();
    float cameraStep = 150;
    float smoothTime = 0.5f;
    float swipeSpeed = 6;
    float instantSpeed = 400;
    eng::Transform* bunny = nullptr;

    bool introActive = false;
    bool skinPanelOpened = false;
    bool instantMove = false;
    eng::Vec2 instantPos;
    int camPosPoint = 0;
    eng::Vec2 endPosButton;
    bool moveByButton = false;

    eng::Vec3 camStartPos, camEndPos, camVelocity;
    bool underInertia = false;
    float time = 0;
    bool uitouched = false;

    float shakeTimer = 0;
    eng::Vec2 shakeVector, cameraPreShake, position;

    void startMoveToPoint(bool left);
    void startMoveToExactPoint(int point);
    void shake(float time);
    void stopShake() { shakeTimer = 0; }
    void cameraMovementInstant();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onDestroy() override;

    // The camera's x held between the offsets, and its view on the map.
    float clampX(float x) const;
    // Sets the camera's size to `orthographicSize`, or smaller where the screen
    // would then show more than the map is tall (bands of the clear colour above
    // and below it): the least whole pixel scale that keeps the view on the map.
    void fitScaleToMap(float orthographicSize);
    // The camera's y held so the view's top stays at or under viewTop.
    float clampY(float y) const;

private:
    void drag();
    void swipe();
    void moveAndClamp(float dx);
    eng::Vec3 pointerWorld() const;
    void place(eng::Vec2 xy);

    eng::Camera* m_camera = nullptr;
    double m_lastShakeTick = -1;
};
