/*
 * Carries separately placed fireballs round its own position. build reserves a slot for each
 * listed fireball and the binder fills the slots in; onUpdate then turns each ball's current
 * offset from the hub a little further every frame. No angle or radius is stored, so the map
 * placement of the balls sets their circles.
 */
#include "level/hazards/FireWheel.h"

#include <cmath>
#include <numbers>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

void FireWheel::onUpdate() {
    // At a rotationSpeed of 90 and 60 frames a second this is 1.5 degrees a frame; a negative
    // rotationDir turns the other way.
    const float angle = rotationSpeed * eng::Time::deltaTime() * float(rotationDir);
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const eng::Vec3 hub = transform().position();
    for (eng::GameObject* ball : fireballs) {
        if (!ball || ball->destroyed()) continue;
        eng::Transform& t = ball->transform();
        const eng::Vec3 p = t.position();
        const float dx = p.x - hub.x, dy = p.y - hub.y;
        // Only the position turns, so the fireball keeps its own orientation as it circles.
        t.setPosition({hub.x + dx * c - dy * s, hub.y + dx * s + dy * c, p.z});
    }
}

void FireWheel::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    eng::kit::look(o, "anim/fire_wheel.anim.json");
    auto& w = o.addComponent<FireWheel>();
    fields().read(p, w);
    // The carried fireballs: fireball_0, fireball_1, ... in order.
    for (int i = 0;; ++i) {
        const std::string name = "fireball_" + std::to_string(i);
        // The first missing number ends the list: with fireball_0 and fireball_2 only the first is
        // carried.
        if (!p.has(name)) break;
        // The empty slot keeps the index valid for the binder, and onUpdate skips it while it is
        // null.
        w.fireballs.push_back(nullptr);
        binder.add(MapRef::read(p, name, def), [&w, i](eng::GameObject& t) { w.fireballs[size_t(i)] = &t; });
    }
}

const eng::FieldTable<FireWheel>& FireWheel::fields() {
    using eng::FieldType;
    static const eng::FieldTable<FireWheel> table{{"rotationDir", &FireWheel::rotationDir}, {"rotationSpeed", &FireWheel::rotationSpeed},
        {"fireball_0", FieldType::Object, "", "fireball_0, fireball_1...: the fireballs it carries, in order"}};
    return table;
}
