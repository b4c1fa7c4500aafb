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
    eng::Vec2 Speed;
    bool randomRangeXSpeed = false, randomRangeYSpeed = false;
    eng::Vec2 movementCounter;
    float Life = 0;
    eng::Color startingColor, finalColor;
    eng::SpriteRenderer* spriteRenderer = nullptr;

    void DestroyMe();

    eng::Vec2 position() const { return Position; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::Vec2 Position;
    float startingLife = 0;
};
