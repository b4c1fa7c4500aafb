#pragma once
// A small effect piece that steps in whole pixels, fades from its starting to
// its final colour over its life and goes away when its life runs out (a life
// of 0 or less lasts for ever). Speeds are pixels per frame.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class SpriteRenderer;
}

class Particle : public eng::Copyable<Particle> {
public:
    eng::Vec2 speed;
    bool randomRangeXSpeed = false, randomRangeYSpeed = false;
    eng::Vec2 movementCounter;
    float life = 0;
    eng::Color startingColor, finalColor;
    eng::SpriteRenderer* spriteRenderer = nullptr;

    void destroyMe();

    eng::Vec2 position() const { return m_position; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::Vec2 m_position;
    float m_startingLife = 0;
};
