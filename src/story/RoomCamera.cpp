/*
 * Cuts the main camera to a fixed view and back by setting its place and size directly. The two
 * calls keep no state between them, so the way back uses kLevelSize and the bunny's present
 * position rather than remembered values.
 */
#include "story/RoomCamera.h"

#include "camera/PixelCameraController.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "platformer/Player.h"

namespace story {

void RoomCamera::showRoom(eng::Vec2 centre, float orthographicSize) {
    // Switched off first, or the pixel camera could pull the view back to the bunny.
    if (PixelCameraController::instance) PixelCameraController::instance->canFollow = false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    cam->orthographicSize = orthographicSize;
    cam->transform().setPosition({centre.x, centre.y, -35});
}

void RoomCamera::backToPlayer() {
    eng::Camera* cam = eng::Camera::main();
    if (cam) cam->orthographicSize = kLevelSize;
    if (!Player::Instance) {
        if (PixelCameraController::instance) PixelCameraController::instance->canFollow = true;
        return;
    }
    const eng::Vec3 p = Player::Instance->transform().position();
    if (cam) cam->transform().setPosition({p.x, p.y, -35});
    // The pixel camera takes up the bunny from here rather than from where it was before the cut.
    if (PixelCameraController* pixel = PixelCameraController::instance) {
        // The jump is made when the pixel camera sits on the main camera's object, the one just
        // moved; on another object it only resumes following.
        if (&pixel->gameObject() == (cam ? &cam->gameObject() : nullptr)) pixel->jumpTo({p.x, p.y});
        pixel->canFollow = true;
    }
}

}  // namespace story
