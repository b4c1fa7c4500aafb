/*
 * Moves the bunny by turning input, timers and wall contacts into a speed, and the speed into
 * pixel moves. In onUpdate the per-frame step refreshes ground contact, grace times and jump
 * buffers, and then the state machine runs the current state's handler, which reads them.
 * normalUpdate only changes speed and flags, apart from the small step down through a one-way
 * platform; onAfterUpdate then moves the body, updates the sprite and tests for crushing. In the
 * Respawn state both the per-frame step and the moves are left out.
 */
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

// These names go into the report and the trace, so renaming one changes what readers of that
// output see. onCreate binds handlers for Normal, Ducking, LadderClimb and Respawn only.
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
    // The three slots are enter, update and exit; a nullptr leaves that slot without a handler.
    fsm.bind(States::Normal, {nullptr, [this] { normalUpdate(); }, nullptr});
    fsm.bind(States::Ducking, {[this] { duckingEnter(); }, [this] { duckingUpdate(); }, [this] { duckingExit(); }});
    fsm.bind(States::LadderClimb, {[this] { ladderClimbEnter(); }, [this] { ladderClimbUpdate(); }, nullptr});
    fsm.bind(States::Respawn, {[this] { respawnEnter(); }, [this] { respawnUpdate(); }, [this] { respawnExit(); }});
    // m_myCollider is chosen here only when both colliders are set. normalUpdate and wallJumpCheck
    // read a null one as an empty rectangle.
    if (!myNormalCollider && myDuckingCollider)
        eng::Log::info("The player has no Collider attached to it for the normal state");
    else if (myNormalCollider && myDuckingCollider)
        m_myCollider = myNormalCollider;
    bindMethod("Respawn", [this] { respawn(); });
    // The provider captures this, so onDestroy has to remove it by the id kept in m_report.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        eng::Vec3 p = transform().position();
        r["player"] = {{"state", stateName(fsm.state())}, {"x", p.x}, {"y", p.y}, {"dead", playerDead},
                       {"victory", playerVictory}, {"deaths", m_deaths}};
    });
}

void Player::onDestroy() {
    eng::Report::removeProvider(m_report);
    // Cleared only if it still points here, so destroying an old player does not wipe out a newer
    // one that has already taken the place.
    if (Instance == this) Instance = nullptr;
}

void Player::onStart() {
    // The bunny makes itself the rig's target only when the scene has given the rig none.
    if (eng::CameraRig* r = rig(); r && r->cameraTargets().empty()) {
        r->addCameraTarget(&transform(), 1, 1, 0);
        r->horizontalOffset = 0;
    }
    fsm.changeState(States::LadderClimb, eng::StateTransition::Safe);
    presentation::runParticle(*this, false);
    if (SavingScript::instance) SavingScript::instance->lastCheckpointIdx = 0;
}

eng::CameraRig* Player::rig() const { return eng::CameraRig::Instance; }

// The level's camera shakes: the rig where a scene has one, the pixel camera
// (whole pixels) in the ordinary levels.
void Player::shakeRig(float duration) {
    if (eng::CameraRig* r = rig()) r->shake(duration, {8, 8}, 25, 0.8f, -1, 0, 0.01f, false);
    if (PixelCameraController* c = PixelCameraController::instance) c->shake(duration);
}

// The value is kept as well as sent to the rig: cameraVerticalLook hands it to the level camera,
// and spriteStep tests it to tell whether a wall jump's upward look is still on.
void Player::setVerticalLook(float v) {
    m_verticalLook = v;
    if (eng::CameraRig* r = rig()) r->verticalOffset = v;
}

// ---- per-frame step --------------------------------------------------------

void Player::onUpdate() {
    if (fsm.state() != States::Respawn) perFrameStep();
    fsm.update();
}

void Player::perFrameStep() {
    const float dt = eng::Time::deltaTime();
    Actor::onUpdate();
    // The old value must be saved before the new ground test, since landing and take-off are found
    // by comparing the two.
    wasOnGround = onGround;
    onGround = checkOnGround();
    // With a fall top of 200, landing at 130 is a fall of 70 and thumps; landing at 140 is only
    // 60, under the 64 of kLongFall, and stays quiet.
    if (onGround && !wasOnGround && m_fallTop - transform().position().y >= kLongFall) AudioHooks::sfx("landing");
    if (!onGround && (wasOnGround || speed.y > 0)) m_fallTop = transform().position().y;  // where the fall begins
    if (m_varJumpTimer > 0) m_varJumpTimer -= dt;
    if (m_varDoubleJumpTimer > 0) m_varDoubleJumpTimer -= dt;
    // wallSlideDir still holds last frame's answer here. It is cleared and the slide time charged
    // for it, then normalUpdate decides afresh. The zero in cameraVariable turns off the
    // look-ahead until the bunny is on the ground again.
    if (wallSlideDir != 0) {
        wallSlideDir = 0;
        m_wallSlideTimer = std::max(m_wallSlideTimer - dt, 0.0f);
        cameraVariable = 0;
    }
    if (m_dashCooldownTimer > 0) m_dashCooldownTimer -= dt;
    if (onGround) {
        cameraVariable = 1;
        m_wallSlideTimer = wallSlideTime;
        m_jumpGraceTimer = jumpGraceTime;
        m_doubleJumpGraceTimer = doubleJumpGraceTime;
    } else if (m_jumpGraceTimer > 0) {
        m_jumpGraceTimer -= dt;
    } else if (m_doubleJumpGraceTimer > 0) {
        // The double-jump grace only runs once the jump grace is used up.
        m_doubleJumpGraceTimer -= dt;
    }
    // One cling per wall contact: it is armed again only on the ground or once neither side
    // touches a solid.
    if (onGround || !solidBeside()) {
        m_canStick = true;
        m_sticking = false;
    }
    if (m_stickTimer > 0 && m_sticking) {
        m_stickTimer -= dt;
        if (m_stickTimer <= 0) m_sticking = false;
    }
    if (m_jumpIsInsideBuffer) m_jumpBufferTimer -= dt;
    // Without touches the loop does not run and uiTouched keeps its last value, so the refusal
    // below also asks for a pointer press in this frame.
    for (int i = 0; i < eng::Input::touchCount(); ++i) uiTouched = eng::Input::isPointerOverUI();
    const bool jumpPressed = eng::Input::getButtonDown("Jump");
    // A touch over a button (pause, a window's buttons, the revive offer) is not a
    // jump. Only a press that came with the pointer is refused for it: a key or pad
    // jump counts wherever the pointer was last.
    const bool refusedByUi = uiTouched && eng::Input::pointerDown();
    // The press that started the run is not a jump; one that came just after it
    // (before the start lets jumps through) waits for that frame.
    const int64_t sinceStart = eng::Time::frameCount() - m_runStartedAt;
    // If the run started at frame 100, presses in frames 101 to 106 are kept. Frame 100 is the
    // starting tap itself, and a start frame of -1 switches the window off.
    if (jumpPressed && !refusedByUi && !playerStart && m_runStartedAt >= 0 && sinceStart > 0 && sinceStart <= kEarlyJumpFrames)
        m_earlyJump = true;
    const bool earlyJump = m_earlyJump && playerStart;
    // Cleared after earlyJump has been read, so a kept press counts in one frame only and then
    // lives on in the jump buffer.
    if (playerStart) m_earlyJump = false;
    if (((jumpPressed && !refusedByUi) || earlyJump) && playerStart) m_jumpBufferTimer = jumpBufferTime;
    m_jumpIsInsideBuffer = jumpBufferTime <= 0 ? jumpPressed || earlyJump : m_jumpBufferTimer > 0;
    if (solidBeside()) {
        // Touching a wall gives the double jump back.
        doubleJumped = false;
        // Drops an older press, but one made in this very frame still counts because it is read
        // further down.
        m_doubleJumpBufferTimer = 0;
        m_doubleJumpGraceTimer = doubleJumpGraceTime;
    }
    if (m_doubleJumpIsInsideBuffer) m_doubleJumpBufferTimer -= dt;
    const bool doublePressed = eng::Input::getButtonDown("DoubleJump");
    if (doublePressed && !onGround) m_doubleJumpBufferTimer = doubleJumpBufferTime;
    m_doubleJumpIsInsideBuffer = doubleJumpBufferTime <= 0 ? doublePressed : m_doubleJumpBufferTimer > 0;
    if (m_forceMoveXTimer > 0) {
        m_forceMoveXTimer -= dt;
        moveX = m_forceMoveX;  // kept when the timer runs out: the turn is for good
    }
    // Saved so that normalUpdate can see the vertical input change; holding the key does not grab
    // a ladder again and again.
    m_oldMoveY = m_moveY;
    // Truncation makes a half-pushed stick count as nothing: 0.7 becomes 0, and only a full push
    // gives 1 or -1.
    m_moveY = int(std::trunc(eng::Input::getAxisRaw("Vertical")));
}

// ---- Normal ----------------------------------------------------------------

void Player::normalUpdate() {
    const float dt = eng::Time::deltaTime();
    // The same condition as canDuck; change both together.
    if (onGround && moveX == 0 && m_moveY < 0 && !m_jumpIsInsideBuffer) {
        fsm.changeState(States::Ducking);
        return;
    }
    // Wall cling: moving away from a wall in the air holds still for a moment.
    if (((moveX > 0 && checkColInDir({-1, 0}, solidLayer)) || (moveX < 0 && checkColInDir({1, 0}, solidLayer))) &&
        m_canStick && !onGround) {
        m_canStick = false;
        m_sticking = true;
        m_stickTimer = clingTime;
    }
    const float mult = onGround ? 1.0f : airMult;
    if (!m_sticking) {
        // Speed above maxRun in the running direction is worn down at the gentler runReduce, so a
        // jump's boost lasts a little. With the defaults, 130 in the air loses 0.65 * 400 = 260
        // per second and is back at 90 after about 0.15 s.
        const bool over = std::fabs(speed.x) > maxRun && float(moveX) == eng::sign(speed.x);
        const float rate = over ? runReduce : runAccel;
        speed.x = Calc::approach(speed.x, maxRun * float(moveX), mult * rate * dt);
    }
    m_maxFall = Calc::approach(m_maxFall, maxFall, 300 * dt);

    // Needs a fresh up or down press and a ladder 2 px away in that direction.
    if (m_moveY != 0 && m_moveY != m_oldMoveY && checkColAtPlace({0, 2.0f * float(m_moveY)}, ladderLayer)) {
        const eng::Rect b = m_myCollider ? m_myCollider->bounds() : eng::Rect{};
        const int ex = int(b.extents().x), cx = int(b.center().x);
        // Tries columns from 2 px beyond the left edge to 2 px beyond the right, and the leftmost
        // that fits wins. A centre of 100 with half width 4 gives 94 to 106. Climbing returns at
        // once, so no gravity or jump is applied in that frame.
        for (int i = -(ex + 2); i <= ex + 2; ++i) {
            if (canClimbLadder(cx + i, m_moveY)) {
                climbLadder(cx + i, m_moveY);
                return;
            }
        }
    }

    if (!onGround) {
        float limit = m_maxFall;
        // A slide needs the bunny to run towards the wall it faces, not be rising, not hold down
        // and have slide time left.
        if (moveX == toInt(facing) && m_moveY != -1 && speed.y <= 0 && m_wallSlideTimer > 0 &&
            checkColInDir({float(moveX), 0}, solidLayer))
            wallSlideDir = toInt(facing);
        if (wallSlideDir != 0)
            limit = maxFall + (wallSlideStartMax - maxFall) * std::clamp(m_wallSlideTimer / wallSlideTime, 0.0f, 1.0f);
        // This works both ways: a bunny falling faster than the limit is braked at the gravity
        // rate instead of stopping dead.
        speed.y = Calc::approach(speed.y, limit, gravity * dt);
    }

    // Running into a wall on the ground turns the bunny around.
    if (onGround && speed.y == 0 && checkColInDir({float(toInt(facing)), 0}, solidLayer)) {
        if (moveX != 0) {
            // moveX itself changes in the next per-frame step, which copies the forced value.
            // Running right into a wall gives a speed of -130 now and a moveX of -1 from the next
            // frame.
            m_forceMoveX = -moveX;
            m_forceMoveXTimer = wallJumpForceTime;
        }
        speed.x = wallJumpHSpeed * float(-moveX);
    }

    if (wallSlideDir == 0 && moveX != 0) {
        if (onGround && !playerVictory)
            if (eng::CameraRig* r = rig()) r->horizontalOffset = float(toInt(facing)) * kOffsetX;
        facing = facingFrom(moveX);
    }

    if (m_varJumpTimer > 0) {
        if (eng::Input::getButton("Jump")) {
            doubleJumped = false;
            // Comes after gravity so that it undoes this frame's pull: while the button is held
            // and time is left, the rise never drops below the jump speed. With variableJumpTime
            // at 0 there is no such hold.
            speed.y = std::max(speed.y, m_varJumpSpeed);
        } else {
            m_varJumpTimer = 0;  // let go once: the boost is over for this jump
        }
    }
    if (m_varDoubleJumpTimer > 0) {
        if (eng::Input::getButton("DoubleJump")) speed.y = std::max(speed.y, m_varDoubleJumpSpeed);
        else m_varDoubleJumpTimer = 0;
    }

    // Must come before the jump test: a successful drop clears the buffered press, which would
    // otherwise make the bunny jump.
    dropThrough();

    if (m_jumpIsInsideBuffer) {
        if (onGround || m_jumpGraceTimer > 0) jump();
        else if (wallJumpCheck(-1)) wallJump(1);  // the left wall wins when both sides have one
        else if (wallJumpCheck(1)) wallJump(-1);
    }
    // A jump made just above has already cleared this flag, so one tap cannot fire both.
    if (m_doubleJumpIsInsideBuffer && (!onGround || m_doubleJumpGraceTimer > 0) && !doubleJumped && wallSlideDir == 0)
        doubleJump();
}

bool Player::dropThrough() {
    // Down plus a buffered jump drops only where a one-way platform is underfoot and no solid is;
    // with both below, the bunny stays and the press remains a jump.
    if (!(onGround && m_moveY < 0 && m_jumpIsInsideBuffer && checkColInDir({0, -1}, onewayLayer) &&
          !checkColInDir({0, -1}, solidLayer)))
        return false;
    onGround = false;
    // The grace is cleared too, or the bunny would still count as able to jump right after leaving
    // the platform.
    m_jumpGraceTimer = 0;
    m_jumpBufferTimer = 0;
    m_jumpIsInsideBuffer = false;
    transform().translate(0, -1);
    return true;
}

bool Player::canDuck() const { return onGround && moveX == 0 && m_moveY < 0 && !m_jumpIsInsideBuffer; }

void Player::keepEarlyJump() {
    // Has to follow startPlayerRun, which resets this to -1; the other way round the early-jump
    // window would be lost.
    m_runStartedAt = eng::Time::frameCount();
    m_earlyJump = false;
}

void Player::startPlayerRun(int direction) {
    moveX = direction;
    m_runStartedAt = -1;
    m_earlyJump = false;
    if (direction != 0 && !playerVictory)
        if (eng::CameraRig* r = rig()) r->horizontalOffset = float(toInt(facing)) * kOffsetX;
}

void Player::jump() {
    if (playerVictory) return;
    doubleJumped = false;
    m_jumpBufferTimer = 0;
    m_jumpGraceTimer = 0;
    m_wallSlideTimer = wallSlideTime;
    m_varJumpTimer = variableJumpTime;
    // Set, not added, so a jump taken during the grace time is as strong as one from the ground,
    // whatever the falling speed was.
    speed.y = jumpSpeed;
    m_varJumpSpeed = jumpSpeed;
    // At full run with the defaults this gives 90 + 40 = 130; standing still, moveX is 0 and
    // nothing is added.
    speed.x += jumpHBoost * float(moveX);
    forgetDoubleJumpPress();
    presentation::dust(*this, moveX > 0 ? "jumpL" : "jumpR");
    AudioHooks::call(AudioHooks::BunnyJumpSound);
    AudioHooks::call(AudioHooks::PlaySFX, std::string("跳跃"), 1.0f, 0.0f, 0.0f, false);
}

void Player::doubleJump() {
    // Blocks another double jump until a wall contact, a new jump or a held jump button clears the
    // flag.
    doubleJumped = true;
    m_wallSlideTimer = wallSlideTime;
    m_varDoubleJumpTimer = variableDoubleJumpTime;
    m_doubleJumpGraceTimer = 0;
    m_doubleJumpBufferTimer = 0;
    speed.y = doubleJumpSpeed;
    m_varDoubleJumpSpeed = doubleJumpSpeed;
    speed.x += doubleJumpHBoost * float(moveX);
    presentation::dust(*this, moveX > 0 ? "dJumpL" : "dJumpR");
    AudioHooks::call(AudioHooks::BunnyJump2Sound);
    AudioHooks::sfx("double_jump");  // a jump of its own, higher than the first
}

void Player::forgetDoubleJumpPress() {
    // One tap drives both jump buttons. The press that made this jump (or the
    // stomp's bounce) is spent: left in the double-jump buffer it would fire the
    // double jump a frame later, once the jump has given the double jump back.
    m_doubleJumpBufferTimer = 0;
    m_doubleJumpIsInsideBuffer = false;
}

bool Player::wallJumpCheck(int dir) {
    const eng::Rect b = m_myCollider ? m_myCollider->bounds() : eng::Rect{};
    // The default distance of 2 reaches 2.5 px beyond the collider. The tested strip is cut by 1
    // px at top and bottom, so the floor or ceiling does not pass for a wall.
    const float reach = 0.5f + float(wallJumpCheckDist);
    if (dir == 1) return GridQuery::area({b.maxX, b.maxY - 1}, {b.maxX + reach, b.minY + 1}, solidLayer) != nullptr;
    if (dir == -1) return GridQuery::area({b.minX - reach, b.maxY - 1}, {b.minX, b.minY + 1}, solidLayer) != nullptr;
    return GridQuery::area({0, 0}, {0, 0}, solidLayer) != nullptr;
}

// dir is the way the bunny is thrown, away from the wall: a wall on the left is jumped with 1.
void Player::wallJump(int dir) {
    m_wallSlideTimer = wallSlideTime;
    m_jumpGraceTimer = m_jumpBufferTimer = m_doubleJumpGraceTimer = m_doubleJumpBufferTimer = 0;
    m_varJumpTimer = variableJumpTime;
    // A running bunny is turned for good, since the per-frame step leaves moveX at the forced
    // value when the timer ends. A standing one gets the push but no new run direction.
    if (moveX != 0) {
        m_forceMoveX = dir;
        m_forceMoveXTimer = wallJumpForceTime;
    }
    speed.y = jumpSpeed;
    speed.x = wallJumpHSpeed * float(dir);
    m_varJumpSpeed = jumpSpeed;
    forgetDoubleJumpPress();
    if (!playerVictory) setVerticalLook(kOffsetY);
    if (GameManager::instance) presentation::dust(*this, dir == 1 ? "wJumpL" : "wJumpR");
    AudioHooks::call(AudioHooks::BunnyJumpSound);
    AudioHooks::sfx("wall_jump");
}

// ---- after-frame step ------------------------------------------------------

void Player::onAfterUpdate() {
    if (fsm.state() != States::Respawn) {
        const float dt = eng::Time::deltaTime();
        // Sideways first, then up or down. A move that reports a hit zeroes the speed on its own
        // axis only, so running into a wall does not stop a fall.
        if (moveH(speed.x * dt)) speed.x = 0;
        if (moveV(speed.y * dt)) speed.y = 0;
        spriteStep();
        // Pushed into a solid by a moving solid: crushed.
        if (collisionSelf(solidLayer)) die();
    }
    traceRow();
}

void Player::spriteStep() {
    const States s = fsm.state();
    if (!playerVictory && (s == States::Normal || s == States::Ducking)) {
        if (wallSlideDir != 0) {
            if (eng::CameraRig* r = rig()) r->horizontalOffset = 0;
            setVerticalLook(speed.y < 0 ? -kOffsetY : kOffsetY);
        } else if (!onGround && speed.y <= 0 && m_verticalLook == kOffsetY) {
            // Only the upward look left by a wall jump is turned down when the fall begins; a
            // plain jump leaves the look at 0. The exact comparison holds because the value was
            // copied from this same constant.
            setVerticalLook(-kOffsetY);
        } else if (onGround) {
            setVerticalLook(0);
        }
    }
    presentation::spriteStep(*this);
}

void Player::traceRow() {
    // Leaves before any formatting, so a run without the player trace pays almost nothing for it.
    if (!eng::Trace::enabled("player")) return;
    const eng::Vec3 p = transform().position();
    char line[256];
    // The values must stay in the order of the column names given to Trace::row below; add or move
    // both together.
    std::snprintf(line, sizeof line, "%lld,%g,%g,%g,%g,%s,%d,%d,%d,%d,%d,%d", (long long)eng::Time::frameCount(), p.x, p.y,
                  speed.x, speed.y, stateName(fsm.state()), onGround ? 1 : 0, moveX, toInt(facing), wallSlideDir,
                  doubleJumped ? 1 : 0, playerDead ? 1 : 0);
    eng::Trace::row("player", "frame,x,y,Speed.x,Speed.y,state,onGround,moveX,Facing,wallSlideDir,doubleJumped,playerDead",
                    line);
}
