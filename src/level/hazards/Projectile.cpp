/*
 * Moves a shot by whole pixels, carrying the fractions over in movementCounter, and settles what
 * each contact does. A solid object ends the shot; a target with Health ends it only if takeDamage
 * accepts the hit, otherwise the shot flies on.
 */
#include "level/hazards/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "level/health/Health.h"

void Projectile::onStart() {
    const eng::Vec3 p = transform().position();
    // The rounded position is the one onUpdate builds on, so whatever else moves the transform
    // later is overwritten.
    position = {std::nearbyint(p.x), std::nearbyint(p.y)};
    transform().setPosition({position.x, position.y, 0});
}

void Projectile::onUpdate() {
    // Per frame, not per second: shots keep the same rhythm whatever the frame time.
    movementCounter += speed;
    // With a speed of 0.4 the counter reads 0.4 (no move), then 0.8: one pixel is taken and -0.2
    // stays, so five frames move two pixels.
    const float mx = std::nearbyint(movementCounter.x);
    if (mx != 0) {
        movementCounter.x -= mx;
        position.x += mx;
    }
    const float my = std::nearbyint(movementCounter.y);
    if (my != 0) {
        movementCounter.y -= my;
        position.y += my;
    }
    transform().setPosition({position.x, position.y, 0});
}

void Projectile::onTriggerEnter(eng::Collider& other) {
    if (m_spent) return;
    // Checked before health, so an object on a solid layer stops the shot without being hurt, even
    // if it has Health.
    if (solidLayer & eng::Layers::bit(other.gameObject().layer())) {
        m_spent = true;
        eng::destroy(gameObject());
        return;
    }
    Health* h = other.gameObject().getComponent<Health>();
    // The shooter's own health is passed over, so a shot starting inside its owner does no harm
    // there.
    if (!h || h == owner) return;
    if (std::find(healthsDamaged.begin(), healthsDamaged.end(), h) != healthsDamaged.end()) return;
    // Remembered even when the hit is refused, so one shot never tries the same target twice.
    healthsDamaged.push_back(h);
    if (h->takeDamage(damageOnHit)) {
        m_spent = true;
        eng::destroy(gameObject());
    }
}

void Projectile::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {6, 6}));
    eng::kit::look(o, "anim/fireball.anim.json", 3);
    auto& pr = o.addComponent<Projectile>();
    fields().read(p, pr);
    // The default comes first, so that the map's own mask can replace it.
    pr.solidLayer = eng::Layers::mask({"Solid"});
    p.readLayerMask("solid_layer", pr.solidLayer);
}

const eng::FieldTable<Projectile>& Projectile::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Projectile> table{{"Speed", &Projectile::speed}, {"DamageOnHit", &Projectile::damageOnHit},
        {"solid_layer", FieldType::Mask, "Solid", "what stops it"}};
    return table;
}
