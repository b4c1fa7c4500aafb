#pragma once
// How the bunny is drawn: which animation its sprite plays for what the bunny
// is doing, the mirroring for its facing, and the run dust. The player calls
// UpdateSprite after its moves each frame (not while respawning).
//
// Put it on the player's object before the Player itself: its per-frame step
// then sees the bunny where the player's own step does.
#include <string_view>

#include "engine/Component.h"

namespace eng {
class Animator;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace eng
class Player;

class PlayerSprite : public eng::Component {
public:
    // The sprite object's parts (found under Player::SpriteHolder when not set).
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Animator* animator = nullptr;
    // The run dust: a continuous emitter, off at start.
    eng::ParticleEmitter* runParticle = nullptr;

    // Finds the sprite, its animation and the run dust under the player (again
    // once the map's references are linked, before the first frame).
    void findParts();
    void UpdateSprite();
    void setRunDust(bool on);
    void showSprite(bool show);
    // The jumps report their dust by name; the double jump's dust tells the
    // sprite that the rise is a double jump until the next jump of another kind.
    void noteDust(std::string_view type);
    bool doubleJumped() const { return m_doubleJumped; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    bool m_bound = false;
    void play(const char* state);
    Player* player = nullptr;
    bool m_doubleJumped = false;
};
