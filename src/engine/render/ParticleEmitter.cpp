/*
 * Keeps a bounded set of short-lived particles and moves them along. Each onUpdate hands the
 * frame's time to simulate, which ages, drops and moves the living ones, then turns the emission
 * rate into whole calls of spawnOne. emit goes straight to spawnOne, so a burst works while
 * emission is off.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace eng {

void ParticleEmitter::onCreate() {
    m_particles.reserve(size_t(std::max(0, maxParticles)));
    m_rng = seed ? seed : 1;
    if (playOnAwake) m_emitting = true;
}

void ParticleEmitter::play() { m_emitting = true; }
void ParticleEmitter::stop() {
    m_emitting = false;
    m_carry = 0;
}
void ParticleEmitter::clear() { m_particles.clear(); }

float ParticleEmitter::random01() {
    // xorshift32: cheap, and private to the effect.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // 24 bits fit a float exactly, so the result stays below 1; all 32 could round up to it.
    return float(m_rng >> 8) / float(1u << 24);
}

void ParticleEmitter::spawnOne() {
    if (int(m_particles.size()) >= maxParticles) return;
    // Xorshift never leaves a zero state, so every draw would be 0.
    if (m_rng == 0) m_rng = seed ? seed : 1;
    const Vec2 origin = transform().position().xy();
    Particle p;
    p.position = {origin.x + (random01() * 2 - 1) * spawnHalfSize.x, origin.y + (random01() * 2 - 1) * spawnHalfSize.y};
    p.velocity = {velocityMin.x + (velocityMax.x - velocityMin.x) * random01(),
                  velocityMin.y + (velocityMax.y - velocityMin.y) * random01()};
    // colorOf and sizeOf divide by life, so it must not be 0.
    p.life = lifetime > 0 ? lifetime : 0.001f;
    m_particles.push_back(p);
}

void ParticleEmitter::emit(int count) {
    if (m_particles.capacity() < size_t(maxParticles)) m_particles.reserve(size_t(maxParticles));
    for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleEmitter::simulate(float dt) {
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap and i stays put, so the moved one is aged too.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (m_emitting && rateOverTime > 0) {
        m_carry += rateOverTime * dt;
        // At 10 per second and steps of 0.05 s, the carry gains 0.5 and every second step spawns
        // one.
        while (m_carry >= 1) {
            spawnOne();
            m_carry -= 1;
        }
    }
}

void ParticleEmitter::onUpdate() { simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

Color ParticleEmitter::colorOf(const Particle& p) const { return Color::lerp(startColor, endColor, clamp01(p.age / p.life)); }
float ParticleEmitter::sizeOf(const Particle& p) const {
    return startSize + (endSize - startSize) * clamp01(p.age / p.life);
}

}  // namespace eng
