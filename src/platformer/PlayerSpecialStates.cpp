// The bunny's states other than Normal, and the operations hazards, enemies,
// springs and the level flow call on it.
#include <algorithm>
#include <cmath>

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/services/CameraRig.h"
#include "platformer/Calc.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"

// ---- Ducking ---------------------------------------------------------------

void Player::Ducking_Enter() {
    if (myDuckingCollider) myDuckingCollider->setEnabled(true);
    if (myNormalCollider) myNormalCollider->setEnabled(false);
    if (myDuckingCollider) myCollider = myDuckingCollider;
}

void Player::Ducking_Exit() {
    if (myNormalCollider) myNormalCollider->setEnabled(true);
    if (myDuckingCollider) myDuckingCollider->setEnabled(false);
    if (myNormalCollider) myCollider = myNormalCollider;
}

void Player::Ducking_Update() {
    if (dropThrough()) {
        fsm.ChangeState(States::Normal);
        return;
    }
    if (moveY == -1 && onGround) {
        Speed.x = Calc::Approach(Speed.x, 0, DuckingFrictionMultiplier * RunReduce * eng::Time::deltaTime());
        return;
    }
    fsm.ChangeState(States::Normal);
}

// ---- Ladders ---------------------------------------------------------------

bool Player::CanClimbLadder(int targetX, int direction) {
    const eng::Vec2 tile = GameManager::instance ? GameManager::instance->TileSize : eng::Vec2{16, 16};
    const eng::Vec2 at{float(targetX), transform().position().y + tile.y / 2 * float(direction)};
    const float side = tile.x / 2 + 2;
    // Ladder here, none half a tile and two pixels to either side, and no solid in the way.
    return CollisionAtPlace(at, ladder_layer) && !CollisionAtPlace({at.x - side, at.y}, ladder_layer) &&
           !CollisionAtPlace({at.x + side, at.y}, ladder_layer) && !CollisionAtPlace(at, solid_layer);
}

void Player::ClimbLadder(int targetX, int /*direction*/) {
    Speed.y = 0;
    const eng::Vec3 p = transform().position();
    transform().setPosition({float(targetX), p.y, 0});
    fsm.ChangeState(States::LadderClimb);
}

void Player::LadderClimb_Enter() {
    jumpIsInsideBuffer = false;
    jumpGraceTimer = 0;
    jumpBufferTimer = 0;
}

void Player::LadderClimb_Update() {
    const int x = int(std::trunc(transform().position().x));
    if (moveY < 0 && jumpIsInsideBuffer) {
        fsm.ChangeState(States::Normal);  // let go
    } else if (jumpIsInsideBuffer) {
        Jump();
        fsm.ChangeState(States::Normal);
    } else if (onGround && moveY < 0) {
        fsm.ChangeState(States::Normal);  // stepped off at the bottom
    } else {
        Speed.y = Calc::Approach(Speed.y, LadderClimbSpeed * float(moveY), 10000 * eng::Time::deltaTime());
        if (moveY < 0 && !CanClimbLadder(x, -1)) {
            fsm.ChangeState(States::Normal);
        } else if (!CanClimbLadder(x, 0)) {
            fsm.ChangeState(States::Normal);
        } else if (moveY <= 0 || CanClimbLadder(x, 1)) {
            // stay on the ladder
        } else {
            Jump();  // climbed past the top end: hop off
            fsm.ChangeState(States::Normal);
        }
    }
}

// ---- Death and respawn -----------------------------------------------------

void Player::Die() {
    // A bunny that has reached the flag has won: a worm walking into it there must
    // not open the revive offer over the victory window.
    if (playerRespawning || playerVictory) return;
    Speed = {0, 0};
    if (GameManager::instance) GameManager::instance->PlayerDead();
    moveX = 0;
    playerStart = false;
    if (!playerDead) {
        ++m_deaths;
        AudioHooks::sfx("death");
        if (bunny_dead) {
            const eng::Vec3 p = transform().position();
            eng::GameObject& copy = eng::instantiate(*bunny_dead);
            copy.transform().setPosition({p.x, p.y - 14, 0});
            copy.transform().setRotation(0);
            if (!copy.activeSelf()) copy.setActive(true);
            presentation::dressDeadBunny(copy);
            eng::destroy(copy, 2);
        }
        eng::Log::info("Game Over");  // the first death before a respawn writes its game-over line
    }
    playerDead = true;
    presentation::runParticle(*this, false);
    shakeRig(0.4f);
    presentation::showPlayerSprite(*this, false);
    GameHooks::call(GameHooks::ResetTextsTimer);
}

void Player::InvokeRespawn() {
    // The crush test can report a death on several frames in a row; one
    // respawn is enough for all of them.
    if (!isInvoking("Respawn")) invoke("Respawn", 0.5f);
}

void Player::Respawn() {
    playerDead = false;
    AudioHooks::sfx("respawn");
    fsm.ChangeState(States::Respawn);
}

void Player::Respawn_Enter() {
    playerRespawning = true;
    respawnPosition = {0, 0};
    if (GameManager::instance && GameManager::instance->LevelSpawnPoint)
        respawnPosition = GameManager::instance->LevelSpawnPoint->position().xy();
    moveToRespawnPosTimer = 0;
}

void Player::Respawn_Update() {
    const float dt = eng::Time::deltaTime();
    if (moveToRespawnPositionAfter > 0) {
        moveToRespawnPosTimer += dt;
        if (moveToRespawnPosTimer < moveToRespawnPositionAfter) return;
    }
    respawnTimer += dt;
    // No glide time means "there at once" (and keeps 0 / 0 out of the position).
    const float t = RespawnTime > 0 ? respawnTimer / RespawnTime : 1.0f;
    if (t >= 1) {
        fsm.ChangeState(States::Normal);
        eng::Log::info(std::string("Change State to:") + stateName(fsm.State()));
        return;
    }
    // Each frame anew from where it is, so the glide slows towards its end.
    const eng::Vec2 p = transform().position().xy();
    const eng::Vec2 to = eng::Vec2::lerp(p, respawnPosition, std::clamp(t, 0.0f, 1.0f));
    transform().setPosition({to.x, to.y, 0});
}

void Player::Respawn_Exit() {
    respawnTimer = 0;
    transform().setPosition({respawnPosition.x, respawnPosition.y, 0});
    presentation::showPlayerSprite(*this, true);
    GameHooks::call(GameHooks::ResetFirstBoss);  // set by the chasing boss, which only the chase levels have
    if (GameManager::instance) GameManager::instance->PlayerRespawn();
    GameHooks::call(GameHooks::ReviveHealth, *this);
    playerRespawning = false;
}

// ---- Bounces ---------------------------------------------------------------

void Player::EnemyJump() {
    wallSlideTimer = WallSlideTime;
    varJumpTimer = VariableJumpTime;
    doubleJumped = false;
    jumpBufferTimer = 0;
    jumpGraceTimer = 0;
    Speed.y = JumpSpeed;
    varJumpSpeed = JumpSpeed;
    Speed.x += JumpHBoost * float(moveX);
    forgetDoubleJumpPress();
    if (moveX > 0) presentation::dust(*this, "eJump");
    shakeRig(0.25f);
    AudioHooks::sfx("stomp");
}

void Player::SpringBounce(float _multiplier) {
    jumpGraceTimer = 0;
    varJumpTimer = SpringJumpVariableTime;
    wallSlideTimer = WallSlideTime;
    varJumpSpeed = SpringJumpSpeed * _multiplier;
    Speed.y = varJumpSpeed;
    Speed.x = SpringJumpXSpeed * float(moveX);
}

bool Player::UseRefillDash() {
    if (dashCooldownTimer > 0) {
        dashCooldownTimer = 0;
        return true;
    }
    return false;
}
