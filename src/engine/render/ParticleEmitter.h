#pragma once
// A small particle system: continuous emission that can be switched on and off,
// bursts, lifetime, velocity range, gravity, colour and size over life. Particles
// live in a fixed pool (maxParticles), so a running emitter does not allocate.
// It draws its own random numbers, so effects never shift the game's random sequence.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleEmitter : public Copyable<ParticleEmitter> {
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
    };

    bool playOnAwake = true;
    float rateOverTime = 10;           // particles per second while emitting
    float lifetime = 0.6f;
    Vec2 velocityMin{-20, 10}, velocityMax{20, 40};
    Vec2 gravity{0, -60};
    Vec2 spawnHalfSize{0, 0};          // box around the object's position
    Color startColor, endColor{1, 1, 1, 0};
    float startSize = 2, endSize = 1;  // pixels; sprites scale by size / sprite height
    Sprite sprite;                     // square particles when invalid
    int maxParticles = 64;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool unscaledTime = false;
    uint32_t seed = 1;

    void play();  // emission on
    void stop();  // emission off; living particles finish
    bool isEmitting() const { return m_emitting; }
    void setEmitting(bool on) { on ? play() : stop(); }
    void emit(int count);  // a burst now
    void clear();
    int particleCount() const { return int(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void simulate(float seconds);
    void onCreate() override;
    void onUpdate() override;

private:
    float random01();
    void spawnOne();
    std::vector<Particle> m_particles;
    float m_carry = 0;
    bool m_emitting = false;
    uint32_t m_rng = 0;
};

}  // namespace eng
