/*
 * Moves the map camera and keeps its view within the map. Each frame onUpdate first serves a
 * shake, which blocks the rest, then either glides between fixed stops after a swipe or, with
 * moveSmoothly set, follows a dragging finger with some inertia and glides to instantPos.
 * onAfterUpdate puts the shaken position on last, over the frame's updates. clampX and clampY work
 * from what the screen shows at the camera's pixel scale, so the limits follow the screen's size.
 */
#include "menu/MenuCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void MenuCamera::onCreate() {
    Instance = this;
    m_camera = gameObject().getComponent<eng::Camera>();
}

void MenuCamera::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MenuCamera::onStart() {
    const eng::Vec3 p = transform().position();
    cameraPreShake = {p.x, p.y};
    if (bunny) cameraMovementInstant();
    else if (clampY(p.y) != p.y) transform().setPosition({p.x, clampY(p.y), p.z});
}

void MenuCamera::cameraMovementInstant() {
    if (!bunny) return;
    const float x = clampX(bunny->position().x);
    transform().setPosition({x, clampY(camYPos), -10});
}

// Limits only the top edge; a viewTop that is not finite means no limit. With 1080 pixels shown at
// pixel scale 4 half the view is 135 units, so a viewTop of 300 allows y up to 165.
float MenuCamera::clampY(float y) const {
    if (!m_camera || !std::isfinite(viewTop)) return y;
    const eng::Vec2 screen = eng::Canvas::screenSize();
    const float half = screen.y * m_camera->viewport.size().y / float(m_camera->pixelScale(screen)) / 2;
    return std::min(y, viewTop - half);
}

void MenuCamera::fitScaleToMap(float orthographicSize) {
    auto* cam = gameObject().getComponent<eng::Camera>();
    if (!cam) return;
    cam->orthographicSize = orthographicSize;
    if (mapHeight <= 0) return;
    const eng::Vec2 screen = eng::Canvas::screenSize();
    const float shown = screen.y * cam->viewport.size().y;
    // The smallest whole pixel scale at which the view is no taller than the map: 1080 pixels over
    // a height of 400 is 2.7, so 3. The small tolerance keeps a quotient such as 2.0005 at 2
    // instead of raising it to 3.
    const int least = int(std::ceil(shown / mapHeight - 1e-3f));
    // Half the shown height at that scale: 1080 / (2 * 3) is 180, a view of 360 units.
    if (cam->pixelScale(screen) < least) cam->orthographicSize = shown / (2.0f * float(least));
}

float MenuCamera::clampX(float x) const {
    float lo = cameraOffsetLEFT, hi = cameraOffsetRIGHT;
    if (m_camera && mapWidth > 0) {
        // What the screen shows of the world at the camera's whole pixel scale.
        const eng::Vec2 screen = eng::Canvas::screenSize();
        const float half = screen.x * m_camera->viewport.size().x / float(m_camera->pixelScale(screen)) / 2;
        // The offsets can only narrow the range further: a map 1000 wide with half a view of 240
        // allows 240 to 760 at most.
        lo = std::max(lo, half);
        hi = std::min(hi, mapWidth - half);
        if (lo > hi) lo = hi = mapWidth / 2;  // a view wider than the map: the map in the middle
    }
    return std::clamp(x, lo, hi);
}

void MenuCamera::place(eng::Vec2 xy) { transform().setPosition({xy.x, xy.y, -10}); }

void MenuCamera::onUpdate() {
    // While the skin panel is open the camera takes no input and leftover inertia is dropped; the
    // shake's time does not run down either.
    if (skinPanelOpened) {
        underInertia = false;
        time = 0;
        return;
    }
    // Starts again from the point before the shake, so that one frame's jitter is not added to the
    // next.
    position = cameraPreShake;
    if (shakeTimer > 0) {
        // New jitter each time a hundredth of a second of game time has passed.
        const double tick = std::floor(eng::Time::timeExact() / 0.01);
        if (tick != m_lastShakeTick) {
            m_lastShakeTick = tick;
            shakeVector = {float(eng::Random::range(-2, 3)), float(eng::Random::range(-2, 3))};
        }
        shakeTimer -= eng::Time::deltaTime();
    }
    if (shakeTimer <= 0) shakeVector = {0, 0};
    if (shakeTimer > 0 || introActive) return;

    if (!moveSmoothly) {
        if (moveByButton) {
            const eng::Vec3 cur = transform().position();
            // The share of the remaining way covered this frame, so the glide slows as it nears
            // the stop. Capped at 1, so a long frame lands on the stop instead of beyond it.
            const float t = std::clamp(eng::Time::deltaTime() * swipeSpeed, 0.0f, 1.0f);
            const eng::Vec3 next{cur.x + (endPosButton.x - cur.x) * t, cur.y + (endPosButton.y - cur.y) * t,
                                 cur.z + (-10 - cur.z) * t};
            transform().setPosition(next);
            if (eng::Vec2::distance(next.xy(), endPosButton) < 0.1f) moveByButton = false;
        }
        swipe();
        // The screen may have changed shape (a turned phone, a resized window).
        if (const eng::Vec3 p = transform().position(); !moveByButton && clampY(p.y) != p.y)
            transform().setPosition({p.x, clampY(p.y), p.z});
        return;
    }
    drag();
    if (instantMove) {
        const eng::Vec2 cur = transform().position().xy();
        const eng::Vec2 d = instantPos - cur;
        const float step = instantSpeed * eng::Time::deltaTime();
        const float len = d.length();
        // The glide keeps the camera at its depth; only x and y move.
        place(len <= step ? instantPos : cur + d * (step / len));
        if (eng::Vec2::distance(transform().position().xy(), instantPos) < 0.00001f) instantMove = false;
    }
}

void MenuCamera::onAfterUpdate() {
    // During the intro neither the stored position nor the camera is touched here.
    if (introActive) return;
    cameraPreShake = position;
    position = {std::floor(position.x + shakeVector.x), std::floor(position.y + shakeVector.y)};
    if (shakeTimer > 0) place(position);
}

eng::Vec3 MenuCamera::pointerWorld() const {
    const eng::Vec2 screen = eng::Input::touch(0).position;
    if (!m_camera) return {screen.x, screen.y, 0};
    const eng::Vec2 w = m_camera->screenToWorld(screen, eng::Canvas::screenSize());
    return {w.x, w.y, 0};
}

// Takes only a horizontal shift; y goes back to the clamped camYPos each time.
void MenuCamera::moveAndClamp(float dx) {
    const float x = clampX(transform().position().x + dx);
    transform().setPosition({x, clampY(camYPos), -10});
}

void MenuCamera::drag() {
    if (underInertia && time <= smoothTime) {
        moveAndClamp(camVelocity.x);
        // The factor comes from the time since release, so the braking grows: nothing is lost at 0
        // s, a tenth per frame at 0.1 s.
        camVelocity = camVelocity * (1 - std::clamp(time, 0.0f, 1.0f));
        time += eng::Time::deltaTime();
    } else {
        underInertia = false;
        time = 0;
    }
    if (eng::Input::touchCount() == 0) return;
    // A press that begins on the UI is ignored by the camera until that finger lifts, even if it
    // slides onto the map.
    if (eng::Input::pointerDown() && eng::Input::isPointerOverUI()) uitouched = true;
    if (eng::Input::touchCount() == 1 && !uitouched) {
        const eng::Touch t = eng::Input::touch(0);
        if (t.phase == eng::TouchPhase::Began) {
            camStartPos = pointerWorld();
            underInertia = false;
        } else if (t.phase == eng::TouchPhase::Moved) {
            camEndPos = pointerWorld();
            // The gap between the world point first grabbed and the one now under the finger.
            // Moving the camera by it brings the grabbed point back under the finger, so
            // camStartPos can stay the same for the whole drag; gaps under 1 unit do not move the
            // camera.
            camVelocity = camStartPos - camEndPos;
            if (camVelocity.xy().length() >= 1) moveAndClamp(camVelocity.x);
        } else if (t.phase == eng::TouchPhase::Ended) {
            if (eng::Vec2::distance(camStartPos.xy(), camEndPos.xy()) >= 1) underInertia = true;
        }
    }
    if (eng::Input::touch(0).phase == eng::TouchPhase::Ended) uitouched = false;
}

void MenuCamera::swipe() {
    if (eng::Input::touchCount() != 1) return;
    const eng::Touch t = eng::Input::touch(0);
    if (t.phase == eng::TouchPhase::Began) {
        if (eng::Input::isPointerOverUI()) uitouched = true;
        else if (!uitouched) camStartPos = pointerWorld();
    } else if (t.phase == eng::TouchPhase::Ended) {
        if (!uitouched) {
            camEndPos = pointerWorld();
            // A finger going right passes true and steps the view left, as if the map were pulled
            // along. Swipes of 15 units or less do nothing.
            if (std::abs(camStartPos.x - camEndPos.x) > 15) startMoveToPoint(camStartPos.x < camEndPos.x);
        }
        uitouched = false;
    }
}

void MenuCamera::startMoveToPoint(bool left) {
    const int before = camPosPoint;
    if (left) {
        // The stops run from -3 to 3: the last step left is taken from -2, the last one right from
        // 2.
        if (camPosPoint >= -2) --camPosPoint;
    } else if (camPosPoint <= 2) {
        ++camPosPoint;
    }
    // At either end the index stays put, and no new glide starts.
    if (camPosPoint == before) return;
    endPosButton = {cameraStep * float(camPosPoint), clampY(transform().position().y)};
    moveByButton = true;
}

void MenuCamera::startMoveToExactPoint(int point) {
    // Stores the index too, so the next swipe counts from this stop. With a cameraStep of 100,
    // point -2 lies at x -200.
    camPosPoint = point;
    endPosButton = {cameraStep * float(point), clampY(transform().position().y)};
    moveByButton = true;
}

// A shorter request does not cut a longer shake: with 0.5 s left, asking for 0.2 keeps 0.5.
void MenuCamera::shake(float time) { shakeTimer = std::max(shakeTimer, time); }
