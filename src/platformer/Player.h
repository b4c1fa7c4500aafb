#pragma once
// The bunny. Once a level is started it runs by itself in its run direction;
// the inputs are the jump buttons and the vertical axis. Each frame: the
// per-frame step (timers, buffers, input), then the handler of the current
// state, and after everything else the pixel moves and the crush test.
#include <string>

#include "camera/CameraSubject.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"
#include "engine/services/StateMachine.h"
#include "platformer/Actor.h"
#include "platformer/Facings.h"

namespace eng {
class BoxCollider;
class Transform;
class CameraRig;
}  // namespace eng

class Player : public Actor, public CameraSubject {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Player>& fields();
    // What the level camera follows: it stays once the flag is reached, looks ahead in the run,
    // and looks up after a wall jump and down while falling from one.
    bool cameraStays() const override { return playerVictory; }
    int cameraLookAhead() const override { return moveX * cameraVariable; }
    float cameraVerticalLook() const override { return m_verticalLook; }

    enum class States { Normal = 0, Ducking = 1, LadderClimb = 2, Dash = 3, Respawn = 4, LedgeGrab = 5, LedgeClimb = 6,
                        Attack = 7, BowAttack = 8, DoubleJump = 9 };
    static const char* stateName(States s);

    static Player* Instance;

    // Tuning (each level may set other values).
    float gravity = 900;
    float maxFall = -160;
    float maxRun = 90;
    float runAccel = 1000;
    float runReduce = 400;
    float airMult = 0.65f;
    float jumpSpeed = 135;
    float jumpHBoost = 40;
    float variableJumpTime = 0;
    float doubleJumpSpeed = 135;
    float doubleJumpHBoost = 40;
    float variableDoubleJumpTime = 0;
    float springJumpSpeed = 275;
    float springJumpXSpeed = 200;
    float springJumpVariableTime = 0;
    float wallJumpForceTime = 0.16f;
    float wallJumpHSpeed = 130;
    int wallJumpCheckDist = 2;
    float wallSlideStartMax = -20;
    float wallSlideTime = 1.2f;
    float clingTime = 0.125f;
    float jumpGraceTime = 0.1f;
    float jumpBufferTime = 0.1f;
    float doubleJumpGraceTime = 0.1f;
    float doubleJumpBufferTime = 0.1f;
    float ladderClimbSpeed = 60;
    float respawnTime = 0;
    float duckingFrictionMultiplier = 0.5f;

    // Run-time state others read.
    Facings facing = Facings::Right;
    int moveX = 0;
    int wallSlideDir = 0;
    bool doubleJumped = false;  // the double jump is spent until ground, a wall or a new jump
    bool playerStart = false;
    // A jump pressed this many frames or fewer after the run started, while the
    // start still holds jumps back, is kept for the first frame they go through.
    static constexpr int kEarlyJumpFrames = 6;
    // Called by the tap to start right after startPlayerRun.
    void keepEarlyJump();
    bool playerDead = false;
    bool playerRespawning = false;
    bool playerVictory = false;
    bool uiTouched = false;
    int cameraVariable = 1;
    eng::StateMachine<States> fsm;

    // References from the level data.
    eng::BoxCollider* myNormalCollider = nullptr;
    eng::BoxCollider* myDuckingCollider = nullptr;
    eng::GameObject* bunnyDead = nullptr;
    eng::Transform* spriteHolder = nullptr;
    eng::Vec2 spriteScale{1, 1};

    // Capabilities: the bunny only ducks.
    bool canDuck() const;
    bool canDash() const { return false; }
    bool canAttack() const { return false; }
    bool canShoot() const { return false; }

    void startPlayerRun(int direction);
    void turnSprite(int direction) { facing = facingFrom(direction); }
    void jump();
    void doubleJump();
    bool wallJumpCheck(int dir);
    void wallJump(int dir);

    bool canClimbLadder(int targetX, int direction);
    void climbLadder(int targetX, int direction);

    void die();
    void invokeRespawn();
    void respawn();
    void enemyJump();
    void springBounce(float _multiplier);
    bool useRefillDash();

    int deaths() const { return m_deaths; }
    int moveYInput() const { return m_moveY; }

    void onCreate() override;
    void preload() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    int64_t m_runStartedAt = -1;  // the frame of the last startPlayerRun
    bool m_earlyJump = false;      // a jump pressed since then, held back by the start
    friend struct PlayerTestAccess;

    void normalUpdate();
    void duckingEnter();
    void duckingUpdate();
    void duckingExit();
    void ladderClimbEnter();
    void ladderClimbUpdate();
    void respawnEnter();
    void respawnUpdate();
    void respawnExit();

    void perFrameStep();
    bool dropThrough();
    void forgetDoubleJumpPress();
    void spriteStep();
    void traceRow();
    eng::CameraRig* rig() const;
    void shakeRig(float duration);
    void setVerticalLook(float v);
    bool solidBeside() { return checkColInDir({1, 0}, solidLayer) || checkColInDir({-1, 0}, solidLayer); }

    int m_moveY = 0, m_oldMoveY = 0;
    float m_varJumpSpeed = 0, m_varJumpTimer = 0;
    float m_varDoubleJumpSpeed = 0, m_varDoubleJumpTimer = 0;
    int m_forceMoveX = 0;
    float m_forceMoveXTimer = 0;
    float m_maxFall = 0;
    float m_wallSlideTimer = 0;
    bool m_canStick = false, m_sticking = false;
    float m_stickTimer = 0;
    float m_jumpGraceTimer = 0, m_jumpBufferTimer = 0;
    bool m_jumpIsInsideBuffer = false;
    float m_doubleJumpGraceTimer = 0, m_doubleJumpBufferTimer = 0;
    bool m_doubleJumpIsInsideBuffer = false;
    float m_dashCooldownTimer = 0;
    float m_respawnTimer = 0;
    eng::Vec2 m_respawnPosition;
    float m_moveToRespawnPositionAfter = 0.5f;
    float m_moveToRespawnPosTimer = 0;
    int m_deaths = 0;
    // The landing thump comes after a fall of at least kLongFall pixels from m_fallTop.
    static constexpr float kLongFall = 64;
    float m_fallTop = 0;
    float m_verticalLook = 0;  // the camera's look up (+) or down (-), in half view heights
    int m_report = 0;
};
