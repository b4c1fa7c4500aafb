#include "platformer/FallingPlatform.h"

#include <cmath>
#include <string>

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "platformer/Actor.h"
#include "platformer/GridQuery.h"
#include "platformer/PictureCopy.h"
#include "platformer/PlatformParts.h"
#include "platformer/Presentation.h"

namespace {
// The riders' colliders, in a list whose memory is kept for the next platform;
// it is made with room when the game starts.
std::vector<eng::Collider*> g_riders = [] {
    std::vector<eng::Collider*> v;
    v.reserve(16);
    return v;
}();
}  // namespace

void FallingPlatform::onCreate() {
    if (!myCollider) myCollider = gameObject().getComponent<eng::BoxCollider>();
    if (!myCollider) eng::Log::info("This Falling Platform has no Collider Attached to it");
    if (!myAnimator) {
        myAnimator = presentation::findAnimator(gameObject());
        if (!myAnimator) eng::Log::info("This falling platform has no animator attached to it");
    }
}

void FallingPlatform::onUpdate() {
    if (isTriggered || !myCollider) return;
    constexpr uint32_t kDefaultLayer = 1;  // only actors on the default layer set it off
    const eng::Rect b = myCollider->bounds();
    // Something sits on the platform: its shrunken box raised by a pixel meets it.
    if (!GridQuery::area({b.minX + 0.1f, b.maxY - 0.1f + 1}, {b.maxX - 0.1f, b.minY + 0.1f + 1}, kDefaultLayer)) return;
    std::vector<eng::Collider*>& riders = g_riders;
    GridQuery::areaAll({b.minX + 0.1f, b.maxY}, {b.maxX - 0.1f, b.maxY + 0.5f}, kDefaultLayer, riders);
    for (eng::Collider* c : riders) {
        Actor* a = c->gameObject().getComponent<Actor>();
        if (a && a->onGround) {
            isTriggered = true;
            startRoutine(fall());
            break;
        }
    }
}

void FallingPlatform::startFalling() { startRoutine(fall()); }

eng::Routine FallingPlatform::fall() {
    AudioHooks::sfx("crack");
    co_await eng::wait(timeBeforeFalling);
    if (myAnimator) presentation::playAnimation(*myAnimator, "Fall");
    if (myCollider && myCollider->enabled()) myCollider->setEnabled(false);
    co_await eng::wait(destroyAfterTime);
}

void FallingPlatform::resetPlatform() {
    // A fall still on its way would take the restored plank away again.
    stopAllRoutines();
    isTriggered = false;
    if (myAnimator) presentation::playAnimation(*myAnimator, "Idle");
    if (myCollider && !myCollider->enabled()) myCollider->setEnabled(true);
}

void FallingPlatform::spreadPicture(eng::GameObject& o, eng::SpriteRenderer& picture, const std::string& art,
                                    float width) {
    const eng::AnimatorController* animation = eng::AnimatorController::load(art);
    const eng::SpriteSheet* sheet = animation ? animation->sheet() : nullptr;
    if (!sheet || sheet->frames().empty()) return;
    const float pieceWidth = float(sheet->frames().front().w);
    if (width <= pieceWidth + 0.5f) return;
    // Copies side by side from end to end, overlapping evenly where the width is not a whole
    // number of pictures; the animated picture itself stays undrawn under them.
    const int pieces = int(std::ceil(width / pieceWidth));
    const float step = (width - pieceWidth) / float(pieces - 1);
    for (int i = 0; i < pieces; ++i) {
        eng::GameObject& piece = eng::kit::child(o, "picture", {-width / 2 + pieceWidth / 2 + step * float(i), 0});
        auto& r = piece.addComponent<eng::SpriteRenderer>();
        r.sortingLayer = picture.sortingLayer;
        r.sortingOrder = picture.sortingOrder;
        piece.addComponent<PictureCopy>().source = &picture;
    }
    picture.setEnabled(false);
}

void FallingPlatform::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::box(o, def, p);
    const std::string art = platformArt(p, def, "falling_platform");
    eng::SpriteRenderer& picture = eng::kit::look(o, art);
    spreadPicture(o, picture, art, def.size.x);
    auto& f = o.addComponent<FallingPlatform>();
    fields().read(p, f);
}

const eng::FieldTable<FallingPlatform>& FallingPlatform::fields() {
    static const eng::FieldTable<FallingPlatform> table{{{"timeBeforeFalling", &FallingPlatform::timeBeforeFalling},
        {"destroyAfterTime", &FallingPlatform::destroyAfterTime}},
        {&eng::kit::boxFields, &platformLookFields}};
    return table;
}
