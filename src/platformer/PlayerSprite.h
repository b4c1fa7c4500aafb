#pragma once
// How the bunny is drawn: which animation its sprite plays for what the bunny
// is doing, the mirroring for its facing, and the run dust. The player calls
// updateSprite after its moves each frame (not while respawning).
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
    // The sprite object's parts (found under Player::spriteHolder when not set).
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Animator* animator = nullptr;
    // The run dust: a continuous emitter, off at start.
    eng::ParticleEmitter* runParticle = nullptr;

    // Finds the sprite, its animation and the run dust under the player (again
    // once the map's references are linked, before the first frame).
    void findParts();
    void updateSprite();
    void setRunDust(bool on);
    void showSprite(bool show);

    void onCreate() override;
    void onStart() override;

private:
    bool m_bound = false;
    void play(const char* state);
    Player* m_player = nullptr;
};
