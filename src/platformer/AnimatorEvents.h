#pragma once
// Lets the bunny's animations send it back to its Normal state with a frame
// event named "PlayerBackToNormalState".
#include <cstdint>

#include "engine/Component.h"

namespace eng {
class Animator;
}

class AnimatorEvents : public eng::Copyable<AnimatorEvents> {
public:
    void playerBackToNormalState();

    void onEnable() override;
    void onDisable() override;

private:
    eng::Animator* m_animator = nullptr;
    uint64_t m_subscription = 0;
};
