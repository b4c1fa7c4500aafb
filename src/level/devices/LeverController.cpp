/*
 * Flips a lever when the player runs through it against the way it points, and switches the door
 * with each flip. onCreate finds the door's renderer, onStart sets the opening looks, and
 * onTriggerEnter does the flipping, with showDoor keeping picture, collider and doorsClosed in
 * step. The doors reference must be bound before onCreate, the one place where the renderer is
 * looked up. buildDoor puts art and solid body on separate children, so the searches walk the
 * door's whole tree.
 */
#include "level/devices/LeverController.h"

#include <functional>

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

namespace {
// Depth first, parents before children: the order objects appear in the level.
void inHierarchyOrder(eng::GameObject& root, const std::function<void(eng::GameObject&)>& fn) {
    fn(root);
    for (eng::Transform* child : root.transform().children()) inHierarchyOrder(child->gameObject(), fn);
}
}  // namespace

void LeverController::onCreate() {
    anim = gameObject().getComponent<eng::Animator>();
    if (!doors) return;
    // The door's look is on a child of the door object; the last such renderer wins.
    inHierarchyOrder(*doors, [this](eng::GameObject& o) {
        // A door at the top of the level has no parent, so a renderer on the door object itself is
        // passed over and only those below it count.
        if (!o.transform().parent()) return;
        for (eng::SpriteRenderer* r : o.getComponents<eng::SpriteRenderer>()) doorsRen = r;
    });
}

void LeverController::onStart() {
    if (anim) anim->play(leverState ? "Lever_left" : "Lever_right");
    // Only an open door needs work here: buildDoor leaves the collider in place, which is the
    // closed state.
    if (!doorsClosed) showDoor(false);
}

// Here the first match in hierarchy order wins, unlike the renderer search. It is looked up on
// each call, and null means no door or no box collider.
eng::BoxCollider* LeverController::doorCollider() const {
    eng::BoxCollider* found = nullptr;
    if (doors)
        inHierarchyOrder(*doors, [&found](eng::GameObject& o) {
            if (!found) found = o.getComponent<eng::BoxCollider>();
        });
    return found;
}

void LeverController::showDoor(bool closed) {
    doorsClosed = closed;
    if (doorsRen) {
        const eng::Sprite& look = closed ? spriteDoorClosed : spriteDoorOpen;
        // An empty sprite, as when the sheet didn't load, leaves the current picture alone.
        if (look) doorsRen->sprite = look;
        // Doors drawn by an animator take the matching state instead of a fixed frame.
        if (auto* a = doorsRen->gameObject().getComponent<eng::Animator>()) a->play(closed ? "Door_closed" : "Door_open");
    }
    // Kept outside the renderer check, so a door without art still opens and shuts.
    if (eng::BoxCollider* c = doorCollider()) c->setEnabled(closed);
}

void LeverController::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* player = other.gameObject().getComponent<Player>();
    if (!player) return;
    change = 0;
    // Starting from leverState true, a run to the right flips it, a second one to the right does
    // nothing, and a run to the left flips it back. A bunny with moveX 0 changes nothing.
    if (player->moveX == 1 && leverState) {
        leverState = false;
        if (anim) anim->play("Lever_right");
        change = 1;
    } else if (player->moveX == -1 && !leverState) {
        leverState = true;
        if (anim) anim->play("Lever_left");
        change = 1;
    }
    if (change == 1) AudioHooks::sfx("lever");
    // The door toggles its own state and doesn't copy leverState, so a map may pair either lever
    // position with an open or a closed door.
    if (change == 1) showDoor(!doorsClosed);
    change = 0;
}

void LeverController::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    const eng::Vec2 size = eng::kit::sizeOr(def, {16, 16});
    eng::kit::trigger(o, size, eng::kit::stand(o, def, size));
    eng::kit::look(o, "anim/lever.anim.json");
    auto& l = o.addComponent<LeverController>();
    fields().read(p, l);
    // Without the sheet both sprites stay empty, which showDoor allows for.
    if (const eng::SpriteSheet* door = eng::SpriteSheet::load("sprites/door.json")) {
        l.spriteDoorOpen = door->firstOfClip("open");
        l.spriteDoorClosed = door->firstOfClip("closed");
    }
    binder.add(MapRef::read(p, "doors", def), [&l](eng::GameObject& t) { l.doors = &t; });
}

void LeverController::buildDoor(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    const eng::Vec2 size = eng::kit::sizeOr(def, {16, 32});
    const eng::Vec2 up = eng::kit::stand(o, def, size);
    eng::GameObject& art = eng::kit::child(o, "look");
    eng::kit::look(art, "anim/door.anim.json");
    // The box collider added here is the one doorCollider is after; disabling it opens the way
    // while the art stays visible.
    eng::GameObject& solid = eng::kit::child(o, "solid");
    solid.setLayer(eng::Layers::nameToLayer("Solid"));
    solid.addComponent<eng::BoxCollider>(size, up).isStatic = true;
}

const eng::FieldTable<LeverController>& LeverController::fields() {
    using eng::FieldType;
    // The two flags are read through this table; doors is only described here and bound by build.
    static const eng::FieldTable<LeverController> table{{"leverState", &LeverController::leverState}, {"doorsClosed", &LeverController::doorsClosed},
        {"doors", FieldType::Object, "", "the LeverDoor it opens and shuts"}};
    return table;
}
