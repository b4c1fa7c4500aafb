/*
 * Fills one pool per dust kind at creation and lends copies out by name. onCreate runs addToLists;
 * later spawnParticle turns the name into an index with kindOf, then moves and wakes a resting
 * copy from that pool. Names, Offsets, templates and m_pools share this index, so their orders
 * must match.
 */
#include "platformer/PlayerDustPools.h"

#include "engine/GameObject.h"
#include "engine/World.h"

const std::array<const char*, PlayerDustPools::KindCount> PlayerDustPools::Names = {
    "jumpL", "jumpR", "dJumpL", "dJumpR", "wJumpL", "wJumpR", "eJump"};
const std::array<eng::Vec2, PlayerDustPools::KindCount> PlayerDustPools::Offsets = {
    eng::Vec2{-16, 5}, eng::Vec2{16, 5}, eng::Vec2{-9.5f, -13.5f}, eng::Vec2{9.5f, -13.5f},
    eng::Vec2{0.5f, -16}, eng::Vec2{-0.5f, -16}, eng::Vec2{1, -4.5f}};

int PlayerDustPools::kindOf(std::string_view type) {
    for (int k = 0; k < KindCount; ++k)
        if (type == Names[size_t(k)]) return k;
    return -1;
}

void PlayerDustPools::onCreate() { addToLists(); }

void PlayerDustPools::addToLists() {
    for (int round = 0; round < PoolSize; ++round) {
        for (int k = 0; k < KindCount; ++k) {
            eng::GameObject* t = templates[size_t(k)];
            if (!t) continue;
            eng::GameObject& copy = eng::instantiate(*t);
            copy.transform().setPosition({0, 0, 0});
            copy.transform().setRotation(0);
            m_pools[size_t(k)].push_back(&copy);
            // Inactive means free: spawnParticle skips copies that are still active.
            copy.setActive(false);
        }
    }
}

void PlayerDustPools::spawnParticle(std::string_view type) {
    const int k = kindOf(type);
    if (k < 0) return;
    const eng::Vec3 p = transform().position();
    // With the bunny at (100, 50), "jumpR" puts the dust at (116, 55).
    const eng::Vec2 at = p.xy() + Offsets[size_t(k)];
    const auto& list = m_pools[size_t(k)];
    for (size_t i = 0; i < list.size() && i < size_t(PoolSize); ++i) {
        eng::GameObject* d = list[i];
        // The destroyed test comes first, so a dead copy is passed over without asking for its
        // state.
        if (d->destroyed() || d->activeSelf()) continue;
        d->transform().setPosition({at.x, at.y, 0});
        d->setActive(true);
        return;
    }
}
