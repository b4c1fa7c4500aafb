#include "platformer/PlayerSprite.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/Player.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "progress/SavingScript.h"

void PlayerSprite::onCreate() {
    findParts();
    setRunDust(false);
}

// Map references are linked after the objects are made, so the parts are
// looked up again before the first frame.
void PlayerSprite::onStart() {
    findParts();
    // The skin is read once, before the bunny's first frame: a skin chosen later
    // shows in the next level. Not at creation: a run started straight in a level
    // builds the level before it takes the saved game.
    if (m_player && m_player->spriteHolder && SavingScript::instance)
        if (auto* helper = m_player->spriteHolder->gameObject().getComponent<PlayerSpriteAnimationHelper>())
            helper->currentSheetIndex = SavingScript::instance->currentPlayerSkin;
}

void PlayerSprite::findParts() {
    if (!m_player) m_player = gameObject().getComponent<Player>();
    if (m_player && m_player->spriteHolder && !m_bound) {
        m_bound = true;
        eng::GameObject& s = m_player->spriteHolder->gameObject();
        if (!spriteRenderer) spriteRenderer = s.getComponent<eng::SpriteRenderer>();
        if (!animator) animator = s.getComponent<eng::Animator>();
    }
    if (!runParticle) runParticle = gameObject().getComponentInChildren<eng::ParticleEmitter>(true);
}

void PlayerSprite::setRunDust(bool on) {
    if (runParticle && runParticle->isEmitting() != on) runParticle->setEmitting(on);
}

void PlayerSprite::showSprite(bool show) {
    if (spriteRenderer) spriteRenderer->setEnabled(show);
}

void PlayerSprite::play(const char* state) {
    if (animator) animator->play(state);
}

void PlayerSprite::updateSprite() {
    if (!m_player) return;
    Player& p = *m_player;
    const Player::States state = p.fsm.state();
    if (state == Player::States::Respawn) return;
    eng::Transform* holder = p.spriteHolder;
    if (holder) {
        const eng::Vec3 want{p.spriteScale.x, p.spriteScale.y, 1};
        if (!(holder->localScale() == want)) holder->setLocalScale(want);
    }
    // Facing left mirrors the whole bunny, its dust emitter included.
    const eng::Vec3 scale = p.transform().localScale();
    const float facing = float(toInt(p.facing));
    if (scale.x != facing) p.transform().setLocalScale({facing, scale.y, scale.z});

    if (state == Player::States::LadderClimb) {
        play("LadderClimb");
        if (animator) animator->setFloat("LadderSpeed", float(p.moveYInput()));
        return;
    }
    if (!p.onGround) {
        if (p.wallSlideDir != 0) {
            play("Chicken_WallJump");
            // Sliding, the bunny faces away from the wall it holds.
            if (holder) {
                const eng::Vec3 s = holder->localScale();
                holder->setLocalScale({-s.x, s.y, s.z});
            }
            setRunDust(true);
        } else if (p.speed.y > 0) {
            play(p.doubleJumped ? "Chicken_DoubleJump" : "Chicken_Jump");
            setRunDust(false);
        } else {
            // The start of the fall passes on to the fall by itself.
            if (!(animator && animator->isInState("Chicken_Fall"))) play("Chicken_StartFall");
            setRunDust(false);
        }
        return;
    }
    if (state == Player::States::Ducking) {
        play("Ducking");
    } else if (p.moveX != 0 || p.playerDead) {
        if (p.pushing) {
            play("Push");
        } else if (!p.playerDead) {
            play("Chicken_Run");
            if (p.playerStart) setRunDust(true);
        }
    } else {
        play("Chicken_Idle");
    }
}
