/*
 * Moves a pooled shot in a straight line and retires it by switching its object off, so it can be
 * enabled again. Each enabling resets the flight: floor contacts are ignored for 0.2 s, and after
 * that one starts the 0.6 s countdown to setActiveFalse. Touching a living player kills at any
 * time, even while the floor does not count yet.
 */
#include "level/hazards/Fireball.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "platformer/Player.h"

void Fireball::onCreate() { bindMethods(); }

void Fireball::bindMethods() {
    bindMethod("SetColliderActive", [this] { setColliderActive(); });
    bindMethod("SetActiveFalse", [this] { setActiveFalse(); });
}

void Fireball::onEnable() {
    // A retirement left over from an earlier flight must not end this one.
    cancelInvoke("SetActiveFalse");
    // Fired from a cannon standing on the floor: the first floor contact must not count.
    activeCollider = false;
    // At the default speed of 80 and a direction of length 1, the shot has flown 16 units before
    // the floor counts.
    invoke("SetColliderActive", 0.2f);
}

void Fireball::onUpdate() {
    // The direction is not normalised, so its length scales the speed as well.
    const float step = speed * eng::Time::deltaTime();
    const eng::Vec3 p = transform().position();
    transform().setPosition({p.x + direction.x * step, p.y + direction.y * step, p.z});
}

void Fireball::setActiveFalse() { gameObject().setActive(false); }

void Fireball::onTriggerEnter(eng::Collider& other) {
    // Must stay ahead of the invoke below: the pending call is what keeps a second floor contact
    // silent.
    if (other.compareTag("Floor") && activeCollider && !isInvoking("SetActiveFalse")) AudioHooks::sfx("fireball_burst");
    if (other.compareTag("Floor") && activeCollider) invoke("SetActiveFalse", 0.6f);
    if (other.compareTag("Player"))
        if (Player* p = other.gameObject().getComponent<Player>(); p && !p->playerDead) p->die();
}

void Fireball::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {8, 8}));
    eng::kit::look(o, "anim/fireball.anim.json", 3);
    auto& f = o.addComponent<Fireball>();
    fields().read(p, f);
}

const eng::FieldTable<Fireball>& Fireball::fields() {
    static const eng::FieldTable<Fireball> table{{"direction", &Fireball::direction}, {"speed", &Fireball::speed}};
    return table;
}
