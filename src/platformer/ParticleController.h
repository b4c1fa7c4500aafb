#pragma once
// A one-shot effect: switched on, it plays its animation once and switches its
// object off again after `setactiveTime`, which hands a pooled effect back.
#include "engine/Component.h"

namespace eng {
class Animator;
}

class ParticleController : public eng::Copyable<ParticleController> {
public:
    float setactiveTime = 0.5f;

    void setGoActive();

    void onCreate() override;
    // Binds the method ahead, so that a pooled puff's first wake allocates nothing.
    void preload() override { bindMethods(); }
    void onEnable() override;
    void onDisable() override;

private:
    void bindMethods();
    eng::Animator* m_animator = nullptr;
};
