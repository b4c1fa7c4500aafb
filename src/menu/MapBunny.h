#pragma once
// The bunny on the world map, in the skin the player wears: it walks along the
// path towards the target flag, kicks up dust while it runs, and stands on a
// flag once it has reached it.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Animator;
class ParticleEmitter;
}  // namespace eng
class MapFlag;

class MapBunny : public eng::Copyable<MapBunny> {
public:
    static constexpr eng::Vec2 kHalfSize{3, 6};

    bool moving = true;
    float bunnyYPosOnWaypoint = 0, bunnyYPosOnCurve = 0;
    eng::ParticleEmitter* dust = nullptr;
    float pos1 = 0, pos2 = 0;

    void moveBunnyToNextLevel();
    bool checkIfCanGoToNextLevel();
    void checkActiveSkin();
    void bunnyRotation(bool faceRight);
    // Meets the flags it overlaps (the map's physics step for the bunny).
    void contacts(const std::vector<MapFlag*>& flags);
    eng::Rect rect() const;

    void onCreate() override;
    void onAfterUpdate() override;

private:
    eng::Animator* m_anim = nullptr;
    std::vector<MapFlag*> m_touching;
};
