#pragma once
// Gives back a used dash and comes back 2.5 s later. The bunny has no dash, so
// in this game a refill stays untouched; it is kept for levels that place it.
#include "engine/Component.h"

namespace eng {
class Collider;
}

class Refill : public eng::Component {
public:
    bool pickable() const { return m_pickable; }

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;

private:
    bool m_pickable = true;
    float m_respawnTimer = 0;
};
