#include "level/devices/BreakableBlock.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "platformer/Player.h"

void BreakableBlock::onCreate() {
    if (!myCollider) {
        auto& cs = gameObject().colliders();
        if (!cs.empty()) myCollider = cs.front();
    }
    if (!myCollider) eng::Log::info("This block has no Collider2D component");
}

void BreakableBlock::onTriggerEnter(eng::Collider& other) {
    if (!myCollider) return;
    if (other.compareTag("Player") && other.gameObject().getComponent<Player>()) PlayerTest();
    if (other.compareTag("PlayerColl") && other.gameObject().getComponentInChildren<Player>()) PlayerTest();
}

void BreakableBlock::PlayerTest() {
    if (gameObject().destroyed()) return;
    if (!CheckColInDir({0, -1}, player_layer)) return;
    AudioHooks::sfx("block_break");
    eng::destroy(gameObject());
}

bool BreakableBlock::CheckColInDir(eng::Vec2 dir, uint32_t layer) {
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
