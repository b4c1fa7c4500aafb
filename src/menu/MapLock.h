#pragma once
// A lock at a world's border: it opens once the player holds enough stars in
// total (stars are not spent). Tapped with too few, it says how many it needs.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Animator;
}

class MapLock : public eng::Copyable<MapLock> {
public:
    static constexpr eng::Vec2 kTapHalfSize{12, 14};
    static constexpr float kOpenTime = 2.2f;

    int idx = 0;
    bool unlocked = false, uiTouched = false;

    void unlockLock();
    void unactive();
    bool containsTap(eng::Vec2 world) const;

    void onCreate() override;
    void onStart() override;

private:
    eng::Animator* m_anim = nullptr;
};
