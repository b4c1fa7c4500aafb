#include "platformer/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "camera/PixelCameraController.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/services/CameraRig.h"
#include "platformer/Calc.h"
#include "platformer/GameManager.h"
#include "platformer/GridQuery.h"
#include "platformer/Presentation.h"
#include "progress/SavingScript.h"

Player* Player::Instance = nullptr;

namespace {
constexpr float kOffsetX = 0.45f;  // look-ahead of the rig, in half view widths
constexpr float kOffsetY = 0.65f;  // up after a wall jump, down while falling
}  // namespace

const char* Player::stateName(States s) {
    switch (s) {
        case States::Normal: return "Normal";
        case States::Ducking: return "Ducking";
        case States::LadderClimb: return "LadderClimb";
        case States::Dash: return "Dash";
        case States::Respawn: return "Respawn";
        case States::LedgeGrab: return "LedgeGrab";
        case States::LedgeClimb: return "LedgeClimb";
        case States::Attack: return "Attack";
        case States::BowAttack: return "BowAttack";
        case States::DoubleJump: return "DoubleJump";
    }
    return "?";
}

// ---- lifecycle -------------------------------------------------------------

// The jump sound is read when the level is built, not at the first jump.
void Player::preload() { AudioHooks::call(AudioHooks::LoadSFX, std::string("跳跃")); }

void Player::onCreate() {
    Actor::onCreate();
    Instance = this;
    fsm.bind(States::Normal, {nullptr, [this] { Normal_Update(); }, nullptr});
    fsm.bind(States::Ducking, {[this] { Ducking_Enter(); }, [this] { Ducking_Update(); }, [this] { Ducking_Exit(); }});
    fsm.bind(States::LadderClimb, {[this] { LadderClimb_Enter(); }, [this] { LadderClimb_Update(); }, nullptr});
    fsm.bind(States::Respawn, {[this] { Respawn_Enter(); }, [this] { Respawn_Update(); }, [this] { Respawn_Exit(); }});
    if (!myNormalCollider && myDuckingCollider)
        eng::Log::info("The player has no Collider attached to it for the normal state");
    else if (myNormalCollider && myDuckingCollider)
        myCollider = myNormalCollider;
    bindMethod("Respawn", [this] { Respawn(); });
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        eng::Vec3 p = transform().position();
        r["player"] = {{"state", stateName(fsm.State())}, {"x", p.x}, {"y", p.y}, {"dead", playerDead},
                       {"victory", playerVictory}, {"deaths", m_deaths}};
    });
}

void Player::onDestroy() {
    eng::Report::removeProvider(m_report);
    if (Instance == this) Instance = nullptr;
}

void Player::onStart() {
    if (eng::CameraRig* r = rig(); r && r->CameraTargets().empty()) {
        r->AddCameraTarget(&transform(), 1, 1, 0);
        r->HorizontalOffset = 0;
    }
    fsm.ChangeState(States::LadderClimb, eng::StateTransition::Safe);
    presentation::runParticle(*this, false);
    if (SavingScript::instance) SavingScript::instance->lastCheckpoint_idx = 0;
}

eng::CameraRig* Player::rig() const { return eng::CameraRig::Instance; }

// The level's camera shakes: the rig where a scene has one, the pixel camera
// (whole pixels) in the ordinary levels.
void Player::shakeRig(float duration) {
    if (eng::CameraRig* r = rig()) r->Shake(duration, {8, 8}, 25, 0.8f, -1, 0, 0.01f, false);
    if (PixelCameraController* c = PixelCameraController::instance) c->Shake(duration);
}

void Player::setVerticalLook(float v) {
    m_verticalLook = v;
    if (eng::CameraRig* r = rig()) r->VerticalOffset = v;
}

// ---- per-frame step --------------------------------------------------------

void Player::onUpdate() {
    if (fsm.State() != States::Respawn) perFrameStep();
    fsm.Update();
}

void Player::perFrameStep() {
    const float dt = eng::Time::deltaTime();
    Actor::onUpdate();
    wasOnGround = onGround;
    onGround = OnGround();
    if (onGround && !wasOnGround && m_fallTop - transform().position().y >= kLongFall) AudioHooks::sfx("landing");
    if (!onGround && (wasOnGround || Speed.y > 0)) m_fallTop = transform().position().y;  // where the fall begins
    if (varJumpTimer > 0) varJumpTimer -= dt;
    if (varDoubleJumpTimer > 0) varDoubleJumpTimer -= dt;
    if (wallSlideDir != 0) {
        wallSlideDir = 0;
        wallSlideTimer = std::max(wallSlideTimer - dt, 0.0f);
        cameraVariable = 0;
    }
    if (dashCooldownTimer > 0) dashCooldownTimer -= dt;
    if (onGround) {
        cameraVariable = 1;
        wallSlideTimer = WallSlideTime;
        jumpGraceTimer = JumpGraceTime;
        doubleJumpGraceTimer = DoubleJumpGraceTime;
    } else if (jumpGraceTimer > 0) {
        jumpGraceTimer -= dt;
    } else if (doubleJumpGraceTimer > 0) {
        // The double-jump grace only runs once the jump grace is used up.
        doubleJumpGraceTimer -= dt;
    }
    if (onGround || !solidBeside()) {
        canStick = true;
        sticking = false;
    }
    if (stickTimer > 0 && sticking) {
        stickTimer -= dt;
        if (stickTimer <= 0) sticking = false;
    }
    if (jumpIsInsideBuffer) jumpBufferTimer -= dt;
    for (int i = 0; i < eng::Input::touchCount(); ++i) uiTouched = eng::Input::isPointerOverUI();
    const bool jumpPressed = eng::Input::getButtonDown("Jump");
    // A touch over a button (pause, a window's buttons, the revive offer) is not a
    // jump. Only a press that came with the pointer is refused for it: a key or pad
    // jump counts wherever the pointer was last.
    const bool refusedByUi = uiTouched && eng::Input::pointerDown();
    // The press that started the run is not a jump; one that came just after it
    // (before the start lets jumps through) waits for that frame.
    const int64_t sinceStart = eng::Time::frameCount() - m_runStartedAt;
    if (jumpPressed && !refusedByUi && !playerStart && m_runStartedAt >= 0 && sinceStart > 0 && sinceStart <= kEarlyJumpFrames)
        m_earlyJump = true;
    const bool earlyJump = m_earlyJump && playerStart;
    if (playerStart) m_earlyJump = false;
    if (((jumpPressed && !refusedByUi) || earlyJump) && playerStart) jumpBufferTimer = JumpBufferTime;
    jumpIsInsideBuffer = JumpBufferTime <= 0 ? jumpPressed || earlyJump : jumpBufferTimer > 0;
    if (solidBeside()) {
        // Touching a wall gives the double jump back.
        doubleJumped = false;
        doubleJumpBufferTimer = 0;
        doubleJumpGraceTimer = DoubleJumpGraceTime;
    }
    if (doubleJumpIsInsideBuffer) doubleJumpBufferTimer -= dt;
    const bool doublePressed = eng::Input::getButtonDown("DoubleJump");
    if (doublePressed && !onGround) doubleJumpBufferTimer = DoubleJumpBufferTime;
    doubleJumpIsInsideBuffer = DoubleJumpBufferTime <= 0 ? doublePressed : doubleJumpBufferTimer > 0;
    if (forceMoveXTimer > 0) {
        forceMoveXTimer -= dt;
        moveX = forceMoveX;  // kept when the timer runs out: the turn is for good
    }
    oldMoveY = moveY;
    moveY = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
}

// ---- Normal ----------------------------------------------------------------

void Player::Normal_Update() {
    const float dt = eng::Time::deltaTime();
    if (onGround && moveX == 0 && moveY < 0 && !jumpIsInsideBuffer) {
        fsm.ChangeState(States::Ducking);
        return;
    }
    // Wall cling: moving away from a wall in the air holds still for a moment.
    if (((moveX > 0 && CheckColInDir({-1, 0}, solid_layer)) || (moveX < 0 && CheckColInDir({1, 0}, solid_layer))) &&
        canStick && !onGround) {
        canStick = false;
        sticking = true;
        stickTimer = clingTime;
    }
    const float mult = onGround ? 1.0f : AirMult;
    if (!sticking) {
        const bool over = std::fabs(Speed.x) > MaxRun && float(moveX) == eng::sign(Speed.x);
        const float rate = over ? RunReduce : RunAccel;
        Speed.x = Calc::Approach(Speed.x, MaxRun * float(moveX), mult * rate * dt);
    }
    maxFall = Calc::Approach(maxFall, MaxFall, 300 * dt);

    if (moveY != 0 && moveY != oldMoveY && CheckColAtPlace({0, 2.0f * float(moveY)}, ladder_layer)) {
        const eng::Rect b = myCollider ? myCollider->bounds() : eng::Rect{};
        const int ex = int(b.extents().x), cx = int(b.center().x);
        for (int i = -(ex + 2); i <= ex + 2; ++i) {
            if (CanClimbLadder(cx + i, moveY)) {
                ClimbLadder(cx + i, moveY);
                return;
            }
        }
    }

    if (!onGround) {
        float limit = maxFall;
        if (moveX == toInt(Facing) && moveY != -1 && Speed.y <= 0 && wallSlideTimer > 0 &&
            CheckColInDir({float(moveX), 0}, solid_layer))
            wallSlideDir = toInt(Facing);
        if (wallSlideDir != 0)
            limit = MaxFall + (WallSlideStartMax - MaxFall) * std::clamp(wallSlideTimer / WallSlideTime, 0.0f, 1.0f);
        Speed.y = Calc::Approach(Speed.y, limit, Gravity * dt);
    }

    // Running into a wall on the ground turns the bunny around.
    if (onGround && Speed.y == 0 && CheckColInDir({float(toInt(Facing)), 0}, solid_layer)) {
        if (moveX != 0) {
            forceMoveX = -moveX;
            forceMoveXTimer = WallJumpForceTime;
        }
        Speed.x = WallJumpHSpeed * float(-moveX);
    }

    if (wallSlideDir == 0 && moveX != 0) {
        if (onGround && !playerVictory)
            if (eng::CameraRig* r = rig()) r->HorizontalOffset = float(toInt(Facing)) * kOffsetX;
        Facing = facingFrom(moveX);
    }

    if (varJumpTimer > 0) {
        if (eng::Input::getButton("Jump")) {
            doubleJumped = false;
            Speed.y = std::max(Speed.y, varJumpSpeed);
        } else {
            varJumpTimer = 0;  // let go once: the boost is over for this jump
        }
    }
    if (varDoubleJumpTimer > 0) {
        if (eng::Input::getButton("DoubleJump")) Speed.y = std::max(Speed.y, varDoubleJumpSpeed);
        else varDoubleJumpTimer = 0;
    }

    dropThrough();

    if (jumpIsInsideBuffer) {
        if (onGround || jumpGraceTimer > 0) Jump();
        else if (WallJumpCheck(-1)) WallJump(1);  // the left wall wins when both sides have one
        else if (WallJumpCheck(1)) WallJump(-1);
    }
    if (doubleJumpIsInsideBuffer && (!onGround || doubleJumpGraceTimer > 0) && !doubleJumped && wallSlideDir == 0)
        DoubleJump();
}

bool Player::dropThrough() {
    if (!(onGround && moveY < 0 && jumpIsInsideBuffer && CheckColInDir({0, -1}, oneway_layer) &&
          !CheckColInDir({0, -1}, solid_layer)))
        return false;
    onGround = false;
    jumpGraceTimer = 0;
    jumpBufferTimer = 0;
    jumpIsInsideBuffer = false;
    transform().translate(0, -1);
    return true;
}

bool Player::CanDuck() const { return onGround && moveX == 0 && moveY < 0 && !jumpIsInsideBuffer; }

void Player::KeepEarlyJump() {
    m_runStartedAt = eng::Time::frameCount();
    m_earlyJump = false;
}

void Player::StartPlayerRun(int direction) {
    moveX = direction;
    m_runStartedAt = -1;
    m_earlyJump = false;
    if (direction != 0 && !playerVictory)
        if (eng::CameraRig* r = rig()) r->HorizontalOffset = float(toInt(Facing)) * kOffsetX;
}

void Player::Jump() {
    if (playerVictory) return;
    doubleJumped = false;
    jumpBufferTimer = 0;
    jumpGraceTimer = 0;
    wallSlideTimer = WallSlideTime;
    varJumpTimer = VariableJumpTime;
    Speed.y = JumpSpeed;
    varJumpSpeed = JumpSpeed;
    Speed.x += JumpHBoost * float(moveX);
    forgetDoubleJumpPress();
    presentation::dust(*this, moveX > 0 ? "jumpL" : "jumpR");
    AudioHooks::call(AudioHooks::BunnyJumpSound);
    AudioHooks::call(AudioHooks::PlaySFX, std::string("跳跃"), 1.0f, 0.0f, 0.0f, false);
}

void Player::DoubleJump() {
    doubleJumped = true;
    wallSlideTimer = WallSlideTime;
    varDoubleJumpTimer = VariableDoubleJumpTime;
    doubleJumpGraceTimer = 0;
    doubleJumpBufferTimer = 0;
    Speed.y = DoubleJumpSpeed;
    varDoubleJumpSpeed = DoubleJumpSpeed;
    Speed.x += DoubleJumpHBoost * float(moveX);
    presentation::dust(*this, moveX > 0 ? "dJumpL" : "dJumpR");
    AudioHooks::call(AudioHooks::BunnyJump2Sound);
    AudioHooks::sfx("double_jump");  // a jump of its own, higher than the first
}

void Player::forgetDoubleJumpPress() {
    // One tap drives both jump buttons. The press that made this jump (or the
    // stomp's bounce) is spent: left in the double-jump buffer it would fire the
    // double jump a frame later, once the jump has given the double jump back.
    doubleJumpBufferTimer = 0;
    doubleJumpIsInsideBuffer = false;
}

bool Player::WallJumpCheck(int dir) {
    const eng::Rect b = myCollider ? myCollider->bounds() : eng::Rect{};
    const float reach = 0.5f + float(WallJumpCheckDist);
    if (dir == 1) return GridQuery::area({b.maxX, b.maxY - 1}, {b.maxX + reach, b.minY + 1}, solid_layer) != nullptr;
    if (dir == -1) return GridQuery::area({b.minX - reach, b.maxY - 1}, {b.minX, b.minY + 1}, solid_layer) != nullptr;
    return GridQuery::area({0, 0}, {0, 0}, solid_layer) != nullptr;
}

void Player::WallJump(int dir) {
    wallSlideTimer = WallSlideTime;
    jumpGraceTimer = jumpBufferTimer = doubleJumpGraceTimer = doubleJumpBufferTimer = 0;
    varJumpTimer = VariableJumpTime;
    if (moveX != 0) {
        forceMoveX = dir;
        forceMoveXTimer = WallJumpForceTime;
    }
    Speed.y = JumpSpeed;
    Speed.x = WallJumpHSpeed * float(dir);
    varJumpSpeed = JumpSpeed;
    forgetDoubleJumpPress();
    if (!playerVictory) setVerticalLook(kOffsetY);
    if (GameManager::instance) presentation::dust(*this, dir == 1 ? "wJumpL" : "wJumpR");
    AudioHooks::call(AudioHooks::BunnyJumpSound);
    AudioHooks::sfx("wall_jump");
}

// ---- after-frame step ------------------------------------------------------

void Player::onAfterUpdate() {
    if (fsm.State() != States::Respawn) {
        const float dt = eng::Time::deltaTime();
        if (MoveH(Speed.x * dt)) Speed.x = 0;
        if (MoveV(Speed.y * dt)) Speed.y = 0;
        spriteStep();
        // Pushed into a solid by a moving solid: crushed.
        if (CollisionSelf(solid_layer)) Die();
    }
    traceRow();
}

void Player::spriteStep() {
    const States s = fsm.State();
    if (!playerVictory && (s == States::Normal || s == States::Ducking)) {
        if (wallSlideDir != 0) {
            if (eng::CameraRig* r = rig()) r->HorizontalOffset = 0;
            setVerticalLook(Speed.y < 0 ? -kOffsetY : kOffsetY);
        } else if (!onGround && Speed.y <= 0 && m_verticalLook == kOffsetY) {
            setVerticalLook(-kOffsetY);
        } else if (onGround) {
            setVerticalLook(0);
        }
    }
    presentation::spriteStep(*this);
}

void Player::traceRow() {
    if (!eng::Trace::enabled("player")) return;
    const eng::Vec3 p = transform().position();
    char line[256];
    std::snprintf(line, sizeof line, "%lld,%g,%g,%g,%g,%s,%d,%d,%d,%d,%d,%d", (long long)eng::Time::frameCount(), p.x, p.y,
                  Speed.x, Speed.y, stateName(fsm.State()), onGround ? 1 : 0, moveX, toInt(Facing), wallSlideDir,
                  doubleJumped ? 1 : 0, playerDead ? 1 : 0);
    eng::Trace::row("player", "frame,x,y,Speed.x,Speed.y,state,onGround,moveX,Facing,wallSlideDir,doubleJumped,playerDead",
                    line);
}
