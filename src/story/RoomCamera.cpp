#include "story/RoomCamera.h"

#include <algorithm>

#include "camera/PixelCameraController.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "platformer/Player.h"
#include "story/DialoguePanel.h"

namespace story {

void RoomCamera::showRoom(eng::Vec2 centre, float orthographicSize) {
    // Switched off first, or the pixel camera could pull the view back to the bunny.
    if (PixelCameraController::instance) PixelCameraController::instance->canFollow = false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    cam->orthographicSize = orthographicSize;
    cam->transform().setPosition({centre.x, centre.y, -35});
}

namespace {

// The centre of a view of half width `half`, moved as little as it must so that
// the view holds [lo, hi]; a range wider than the view gets the view on its middle.
float holding(float centre, float half, float lo, float hi) {
    if (hi - lo >= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(centre, hi - half, lo + half);
}

// The same centre moved as little as it must so that the view stays inside [lo, hi].
float within(float centre, float half, float lo, float hi) {
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(centre, lo + half, hi - half);
}

}  // namespace

void RoomCamera::showArea(eng::Rect area, eng::Rect speaker) {
    // Parts of the view's height the bars hide, below and above.
    constexpr float below = DialoguePanel::kBottomBar / DialoguePanel::kReferenceHeight;
    constexpr float above = DialoguePanel::kTopBar / DialoguePanel::kReferenceHeight;
    constexpr float open = 1 - below - above;
    area = area.united(speaker);
    const eng::Vec2 half = area.extents();
    float size = std::clamp(std::max((half.y + kMargin) / open, half.x / kAspect + kMargin), kLevelSize, kWidestSize);
    const PixelCameraController* pixel = PixelCameraController::instance;
    const bool bounded = pixel && pixel->enableBounds;
    eng::Rect edges;
    if (bounded) {
        // Its bounds hold the centre of the level's own view: the level's edges lie half such a view further out.
        const float lw = kLevelSize * kAspect;
        edges = {float(pixel->minX) - lw, float(pixel->minY) - kLevelSize, float(pixel->maxX) + lw,
                 float(pixel->maxY) + kLevelSize};
        size = std::min(size, std::max(kLevelSize, edges.extents().y / open));
    }
    const float w = size * kAspect;
    // The open band between the bars: its half height, and how far its middle lies above the view's.
    const float bandHalf = size * open, bandUp = size * (below - above);
    float x = holding(area.center().x, w, speaker.minX - kMargin, speaker.maxX + kMargin);
    float bandY = holding(area.center().y, bandHalf, speaker.minY - kMargin, speaker.maxY + kMargin);
    if (bounded) {
        x = within(x, w, edges.minX, edges.maxX);
        bandY = within(bandY, bandHalf, edges.minY, edges.maxY);
    }
    showRoom({x, bandY - bandUp}, size);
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
