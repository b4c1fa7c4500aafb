/*
 * Carries the player from one portal to the object it is linked to. onTriggerEnter plays the
 * animations, shuts the far portal for a second, then moves the player and the camera and sets the
 * way the bunny runs on. Links go one way, so a pair needs a secondPortal on each side to work in
 * both directions.
 */
#include "level/devices/PortalController.h"

#include "audio/AudioHooks.h"
#include "camera/PixelCameraController.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

void PortalController::onCreate() {
    // The link has to be bound by now. A target without a PortalController still serves as an
    // exit, only without animation, pause or direction.
    if (secondPortal) secondPortalController = secondPortal->getComponent<PortalController>();
    animator = gameObject().getComponent<eng::Animator>();
    // The name is the key that disablePortalForSec passes to invoke and cancelInvoke, so all three
    // must match.
    bindMethod("EnablePortal", [this] { enablePortal(); });
}

void PortalController::onStart() {
    // A portal drawn facing right (x scale 1) lets the bunny out to the left.
    direction = -int(transform().localScale().x);
}

void PortalController::disablePortalForSec() {
    disabled = true;
    // Drops a pending call first. If the portal is shut at 0 s and again at 0.6 s, the old call
    // would open it at 1.0 instead of 1.6.
    cancelInvoke("EnablePortal");
    invoke("EnablePortal", 1.0f);
}

void PortalController::onTriggerEnter(eng::Collider& other) {
    if (disabled || !other.compareTag("Player") || !secondPortal) return;
    Player* player = other.gameObject().getComponent<Player>();
    if (!player) return;
    if (animator) animator->play("Portal_in", 0, 0);
    AudioHooks::sfx("portal");
    if (secondPortalController) {
        if (secondPortalController->animator) secondPortalController->animator->play("Portal_out", 0, 0);
        // Must come before the move below, or the bunny would land in an open portal's trigger and
        // be sent straight back.
        secondPortalController->disablePortalForSec();
    }
    const eng::Vec3 exit = secondPortal->transform().position();
    // Taken before the move, since the camera is shifted by the difference: from (100, 40) to
    // (500, 90) the view cuts by (400, 50).
    const eng::Vec3 from = player->transform().position();
    player->transform().setPosition({exit.x, exit.y, 0});
    // A camera that follows something else stays where it is.
    if (PixelCameraController* view = PixelCameraController::instance; view && view->target == &player->transform())
        view->cutBy({exit.x - from.x, exit.y - from.y});
    player->moveX = secondPortalController ? secondPortalController->direction : player->moveX;
    player->speed += eng::Vec2{float(direction) * 50, 50};
}

void PortalController::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    eng::kit::trigger(o, eng::kit::sizeOr(def, {12, 28}));
    eng::kit::look(o, "anim/portal.anim.json");
    auto& portal = o.addComponent<PortalController>();
    // The exit direction is the portal's mirroring, as the art faces it.
    int exitDirection = -1;
    p.read("direction", exitDirection);
    eng::Vec3 s = o.transform().localScale();
    // onStart negates this scale to get the direction back: -1 becomes scale 1 and then -1 again.
    // A 0 in the map counts as 1.
    s.x = exitDirection < 0 ? 1.0f : -1.0f;
    o.transform().setLocalScale(s);
    binder.add(MapRef::read(p, "secondPortal", def), [&portal](eng::GameObject& t) { portal.secondPortal = &t; });
}

const eng::FieldTable<PortalController>& PortalController::fields() {
    using eng::FieldType;
    // The default text must match exitDirection's starting value in build.
    static const eng::FieldTable<PortalController> table{{"direction", FieldType::Int, "-1", "-1 as the art faces, 1 mirrored"},
        {"secondPortal", FieldType::Object, "", "where it leads"}};
    return table;
}
