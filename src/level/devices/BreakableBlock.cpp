/*
 * Destroys a block when a player enters its trigger while something on playerLayer lies right
 * under its solid body. The object itself carries the trigger and this component, and a child
 * carries the static body. myCollider points at that body, so the probe starts from the solid edge
 * and not from the trigger's.
 */
#include "level/devices/BreakableBlock.h"

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "platformer/Player.h"

void BreakableBlock::onCreate() {
    // A collider that is already assigned stays; otherwise the object's first one stands in.
    if (!myCollider) {
        auto& cs = gameObject().colliders();
        if (!cs.empty()) myCollider = cs.front();
    }
    if (!myCollider) eng::Log::info("This block has no Collider2D component");
}

void BreakableBlock::onTriggerEnter(eng::Collider& other) {
    if (!myCollider) return;
    if (other.compareTag("Player") && other.gameObject().getComponent<Player>()) playerTest();
    if (other.compareTag("PlayerColl") && other.gameObject().getComponentInChildren<Player>()) playerTest();
}

void BreakableBlock::playerTest() {
    // The bunny's two colliders can both get here. Once the block is marked destroyed the second
    // stops, so the sound plays once.
    if (gameObject().destroyed()) return;
    if (!checkColInDir({0, -1}, playerLayer)) return;
    AudioHooks::sfx("block_break");
    eng::destroy(gameObject());
}

// In each branch a is the strip's upper left corner and z its lower right, with the ends pulled in
// so that a neighbour round the corner isn't caught. For a 16 x 16 block centred on 0,0 and dir
// {0, -1} the strip runs from (-7.9, -8) to (7.9, -8.1). A nonzero dir.x decides before dir.y is
// looked at.
bool BreakableBlock::checkColInDir(eng::Vec2 dir, uint32_t layer) {
    if (!myCollider) return false;
    const eng::Rect b = myCollider->bounds();
    const eng::Vec2 c = b.center(), e = b.extents();
    eng::Vec2 a{0, 0}, z{0, 0};
    if (dir.x > 0) {
        a = {c.x + e.x, c.y + e.y - 0.1f};
        z = {c.x + e.x + 0.1f, c.y - e.y + 0.1f};
    } else if (dir.x < 0) {
        a = {c.x - e.x - 0.1f, c.y + e.y - 0.1f};
        z = {c.x - e.x, c.y - e.y + 0.1f};
    } else if (dir.y > 0) {
        a = {c.x - e.x + 0.1f, c.y + e.y + 0.1f};
        z = {c.x + e.x - 0.01f, c.y + e.y};
    } else if (dir.y < 0) {
        a = {c.x - e.x + 0.1f, c.y - e.y};
        z = {c.x + e.x - 0.1f, c.y - e.y - 0.1f};
    }
    return eng::World::current().physics().overlapArea(a, z, layer) != nullptr;
}

void BreakableBlock::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    const eng::Vec2 size = eng::kit::sizeOr(def, {16, 16});
    // The solid part is a child on the solid layer; the block's own trigger reaches
    // one pixel below it, where a bunny jumping into the underside is stopped.
    eng::GameObject& solid = eng::kit::child(o, "solid");
    solid.setLayer(eng::Layers::nameToLayer("Solid"));
    auto& body = solid.addComponent<eng::BoxCollider>(size);
    body.isStatic = true;
    // For a 16 px block the trigger is 17 high and shifted down by half a pixel: its top stays at
    // +8, its bottom lands at -9.
    eng::kit::trigger(o, {size.x, size.y + 1}, {0, -0.5f});
    eng::kit::look(o, "anim/breakable_block.anim.json");
    auto& b = o.addComponent<BreakableBlock>();
    b.myCollider = &body;
    b.playerLayer = eng::Layers::mask({"Default"});  // the bunny's layer, as for the enemies
    p.readLayerMask("player_layer", b.playerLayer);
}

const eng::FieldTable<BreakableBlock>& BreakableBlock::fields() {
    using eng::FieldType;
    // Describes the field only; build reads it, so the default named here must match the mask set
    // there.
    static const eng::FieldTable<BreakableBlock> table{{"player_layer", FieldType::Mask, "Default", "what breaks it from below"}};
    return table;
}
