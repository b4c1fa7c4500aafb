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

void Player::duckingEnter() {
    if (myDuckingCollider) myDuckingCollider->setEnabled(true);
    if (myNormalCollider) myNormalCollider->setEnabled(false);
    if (myDuckingCollider) m_myCollider = myDuckingCollider;
}

void Player::duckingExit() {
    if (myNormalCollider) myNormalCollider->setEnabled(true);
    if (myDuckingCollider) myDuckingCollider->setEnabled(false);
    if (myNormalCollider) m_myCollider = myNormalCollider;
}

void Player::duckingUpdate() {
    if (dropThrough()) {
        fsm.changeState(States::Normal);
        return;
    }
    if (m_moveY == -1 && onGround) {
        speed.x = Calc::approach(speed.x, 0, duckingFrictionMultiplier * runReduce * eng::Time::deltaTime());
        return;
    }
    fsm.changeState(States::Normal);
}

// ---- Ladders ---------------------------------------------------------------

bool Player::canClimbLadder(int targetX, int direction) {
    const eng::Vec2 tile = GameManager::instance ? GameManager::instance->tileSize : eng::Vec2{16, 16};
    const eng::Vec2 at{float(targetX), transform().position().y + tile.y / 2 * float(direction)};
    const float side = tile.x / 2 + 2;
    // Ladder here, none half a tile and two pixels to either side, and no solid in the way.
    return collisionAtPlace(at, ladderLayer) && !collisionAtPlace({at.x - side, at.y}, ladderLayer) &&
           !collisionAtPlace({at.x + side, at.y}, ladderLayer) && !collisionAtPlace(at, solidLayer);
}

void Player::climbLadder(int targetX, int /*direction*/) {
    speed.y = 0;
    const eng::Vec3 p = transform().position();
    transform().setPosition({float(targetX), p.y, 0});
    fsm.changeState(States::LadderClimb);
}

void Player::ladderClimbEnter() {
    m_jumpIsInsideBuffer = false;
    m_jumpGraceTimer = 0;
    m_jumpBufferTimer = 0;
}

void Player::ladderClimbUpdate() {
    const int x = int(std::trunc(transform().position().x));
    if (m_moveY < 0 && m_jumpIsInsideBuffer) {
        fsm.changeState(States::Normal);  // let go
    } else if (m_jumpIsInsideBuffer) {
        jump();
        fsm.changeState(States::Normal);
    } else if (onGround && m_moveY < 0) {
        fsm.changeState(States::Normal);  // stepped off at the bottom
    } else {
        speed.y = Calc::approach(speed.y, ladderClimbSpeed * float(m_moveY), 10000 * eng::Time::deltaTime());
        if (m_moveY < 0 && !canClimbLadder(x, -1)) {
            fsm.changeState(States::Normal);
        } else if (!canClimbLadder(x, 0)) {
            fsm.changeState(States::Normal);
        } else if (m_moveY <= 0 || canClimbLadder(x, 1)) {
            // stay on the ladder
        } else {
            jump();  // climbed past the top end: hop off
            fsm.changeState(States::Normal);
        }
    }
}

// ---- Death and respawn -----------------------------------------------------

void Player::die() {
    // A bunny that has reached the flag has won: a worm walking into it there must
    // not open the revive offer over the victory window.
    if (playerRespawning || playerVictory) return;
    speed = {0, 0};
    if (GameManager::instance) GameManager::instance->playerDead();
    moveX = 0;
    playerStart = false;
    if (!playerDead) {
        ++m_deaths;
        AudioHooks::sfx("death");
        if (bunnyDead) {
            const eng::Vec3 p = transform().position();
            eng::GameObject& copy = eng::instantiate(*bunnyDead);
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

void Player::invokeRespawn() {
    // The crush test can report a death on several frames in a row; one
    // respawn is enough for all of them.
    if (!isInvoking("Respawn")) invoke("Respawn", 0.5f);
}

void Player::respawn() {
    playerDead = false;
    AudioHooks::sfx("respawn");
    fsm.changeState(States::Respawn);
}

void Player::respawnEnter() {
    playerRespawning = true;
    m_respawnPosition = {0, 0};
    if (GameManager::instance && GameManager::instance->levelSpawnPoint)
        m_respawnPosition = GameManager::instance->levelSpawnPoint->position().xy();
    m_moveToRespawnPosTimer = 0;
}

void Player::respawnUpdate() {
    const float dt = eng::Time::deltaTime();
    if (m_moveToRespawnPositionAfter > 0) {
        m_moveToRespawnPosTimer += dt;
        if (m_moveToRespawnPosTimer < m_moveToRespawnPositionAfter) return;
    }
    m_respawnTimer += dt;
    // No glide time means "there at once" (and keeps 0 / 0 out of the position).
    const float t = respawnTime > 0 ? m_respawnTimer / respawnTime : 1.0f;
    if (t >= 1) {
        fsm.changeState(States::Normal);
        eng::Log::info(std::string("Change State to:") + stateName(fsm.state()));
        return;
    }
    // Each frame anew from where it is, so the glide slows towards its end.
    const eng::Vec2 p = transform().position().xy();
    const eng::Vec2 to = eng::Vec2::lerp(p, m_respawnPosition, std::clamp(t, 0.0f, 1.0f));
    transform().setPosition({to.x, to.y, 0});
}

void Player::respawnExit() {
    m_respawnTimer = 0;
    transform().setPosition({m_respawnPosition.x, m_respawnPosition.y, 0});
    presentation::showPlayerSprite(*this, true);
    GameHooks::call(GameHooks::ResetFirstBoss);  // set by the chasing boss, which only the chase levels have
    if (GameManager::instance) GameManager::instance->playerRespawn();
    GameHooks::call(GameHooks::ReviveHealth, *this);
    playerRespawning = false;
}

// ---- Bounces ---------------------------------------------------------------

void Player::enemyJump() {
    m_wallSlideTimer = wallSlideTime;
    m_varJumpTimer = variableJumpTime;
    doubleJumped = false;
    m_jumpBufferTimer = 0;
    m_jumpGraceTimer = 0;
    speed.y = jumpSpeed;
    m_varJumpSpeed = jumpSpeed;
    speed.x += jumpHBoost * float(moveX);
    forgetDoubleJumpPress();
    if (moveX > 0) presentation::dust(*this, "eJump");
    shakeRig(0.25f);
    AudioHooks::sfx("stomp");
}

void Player::springBounce(float _multiplier) {
    m_jumpGraceTimer = 0;
    m_varJumpTimer = springJumpVariableTime;
    m_wallSlideTimer = wallSlideTime;
    m_varJumpSpeed = springJumpSpeed * _multiplier;
    speed.y = m_varJumpSpeed;
    speed.x = springJumpXSpeed * float(moveX);
}

bool Player::useRefillDash() {
    if (m_dashCooldownTimer > 0) {
        m_dashCooldownTimer = 0;
        return true;
    }
    return false;
}
