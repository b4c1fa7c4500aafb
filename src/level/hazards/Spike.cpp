/*
 * Snaps a spike to the pixel grid, turns it to its direction 0.1 s after it starts, and kills a
 * player on contact. The direction comes from the map through build; setUp may also be called
 * earlier with another one, and isSetup then stops delayedStart from applying a direction again.
 */
#include "level/hazards/Spike.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/Player.h"

void Spike::onCreate() {
    // A sprite assigned beforehand is kept. With none at all the spike still kills, but Down has
    // nothing to flip.
    if (!sprite) sprite = gameObject().getComponent<eng::SpriteRenderer>();
    if (!sprite) eng::Log::info("There is no sprite renderer attached/Assigned to this spike");
    bindMethod("DelayedStart", [this] { delayedStart(); });
}

void Spike::onStart() {
    // Spikes sit on the pixel grid in front of the tiles they stand on.
    const eng::Vec3 p = transform().position();
    transform().setPosition({std::nearbyint(p.x), std::nearbyint(p.y), 1});
    invoke("DelayedStart", 0.1f);
}

void Spike::delayedStart() {
    if (!isSetup) setUp(direction);
}

// Down mirrors the sprite, while Left and Right turn the whole object from its upward pose. Up
// changes nothing but still counts as set up.
void Spike::setUp(Directions dir) {
    direction = dir;
    switch (dir) {
        case Directions::Up: break;
        case Directions::Down:
            if (sprite) sprite->flipY = true;
            break;
        case Directions::Left: transform().setLocalRotation(90); break;
        case Directions::Right: transform().setLocalRotation(270); break;
        default: return;  // not a direction: leave the spike as it is
    }
    isSetup = true;
}

void Spike::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    // Whatever the bunny is doing: its own Die decides what a second death means.
    if (Player* p = other.gameObject().getComponent<Player>()) p->die();
}

void Spike::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {16, 8}));
    eng::kit::look(o, "anim/spikes.anim.json");
    auto& s = o.addComponent<Spike>();
    int dir = 0;
    p.read("direction", dir);
    // The number is not checked here: a value such as 7 passes through the cast and ends in
    // setUp's default case.
    s.direction = Spike::Directions(dir);
}

const eng::FieldTable<Spike>& Spike::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Spike> table{{"direction", FieldType::Int, "0", "0 up, 1 down, 2 left, 3 right"}};
    return table;
}
