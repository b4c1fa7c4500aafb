#pragma once
// The bunny's jump dusts: seven kinds, five pooled copies of each kind's
// template, shown at a fixed place beside the bunny. A kind whose five copies
// are all still playing shows nothing more.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}

class PlayerDustPools : public eng::Component {
public:
    enum Kind { JumpL, JumpR, DJumpL, DJumpR, WJumpL, WJumpR, EJump, KindCount };
    static constexpr int PoolSize = 5;

    // The kinds' names as the jumps ask for them, and where each dust goes
    // relative to the bunny's position.
    static const std::array<const char*, KindCount> Names;
    static const std::array<eng::Vec2, KindCount> Offsets;
    // -1 for a name that is no dust.
    static int kindOf(std::string_view type);

    using Templates = std::array<eng::GameObject*, KindCount>;
    PlayerDustPools() = default;
    // The pools are filled when the component is made, so the templates come first.
    explicit PlayerDustPools(const Templates& t) : templates(t) {}

    // Templates from the level data, in table order.
    Templates templates{};

    void spawnParticle(std::string_view type);
    void addToLists();
    const std::vector<eng::GameObject*>& pool(Kind k) const { return m_pools[size_t(k)]; }

    void onCreate() override;

private:
    std::array<std::vector<eng::GameObject*>, KindCount> m_pools;
};
