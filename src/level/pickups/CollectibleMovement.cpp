/*
 * Moves a carried pick-up at a steady speed towards one end of its path, then turns it to the
 * other. build() reads the settings and hands the sprite reference to a MapRefBinder; until its
 * callback sets sprite, onUpdate() does nothing.
 */
#include "level/pickups/CollectibleMovement.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

void CollectibleMovement::onUpdate() {
    if (!moving || !sprite) return;
    const eng::Vec2 holder = transform().position().xy();
    // The end points are subtracted from the holder's position: a holder at (100, 50) with end
    // point (20, 0) gives the target (80, 50).
    const eng::Vec2 first = holder - endPoint1.xy();
    const eng::Vec2 second = holder - endPoint2.xy();
    const eng::Vec2 target = to1stEndPoint ? first : second;
    const eng::Vec2 at = sprite->position().xy();
    const eng::Vec2 d = target - at;
    const float maxStep = speed * eng::Time::deltaTime();
    const float len = d.length();
    // A remaining distance within this frame's step lands exactly on the target, so it cannot
    // overshoot. At speed 20 and 0.05 s the step is 1, so 10 units away covers a tenth of the gap.
    const eng::Vec2 next = (len <= maxStep || len == 0) ? target : at + d * (maxStep / len);
    sprite->setPosition({next.x, next.y, 0});
    if (eng::Vec2::distance(next, first) < 0.1f) to1stEndPoint = false;
    if (eng::Vec2::distance(next, second) < 0.1f) to1stEndPoint = true;
}

void CollectibleMovement::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    auto& m = o.addComponent<CollectibleMovement>();
    eng::Vec2 e1, e2;
    p.read("endPoint_1", e1);
    p.read("endPoint_2", e2);
    m.endPoint1 = e1;
    m.endPoint2 = e2;
    // The end point and sprite entries name no member, so build() fills those itself.
    fields().read(p, m);
    // The carried pick-up becomes the holder's child, so that it finds its mover.
    binder.add(MapRef::read(p, "sprite", def), [&m, &o](eng::GameObject& t) {
        t.transform().setParent(&o.transform(), true);
        m.sprite = &t.transform();
    });
}

const eng::FieldTable<CollectibleMovement>& CollectibleMovement::fields() {
    using eng::FieldType;
    static const eng::FieldTable<CollectibleMovement> table{{"endPoint_1", FieldType::Vec2, "0,0", "one end of its path"},
        {"endPoint_2", FieldType::Vec2, "0,0", "the other end"}, {"speed", &CollectibleMovement::speed},
        {"sprite", FieldType::Object, "", "the pick-up it carries"}};
    return table;
}
