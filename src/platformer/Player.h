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
    float Gravity = 900;
    float MaxFall = -160;
    float MaxRun = 90;
    float RunAccel = 1000;
    float RunReduce = 400;
    float AirMult = 0.65f;
    float JumpSpeed = 135;
    float JumpHBoost = 40;
    float VariableJumpTime = 0;
    float DoubleJumpSpeed = 135;
    float DoubleJumpHBoost = 40;
    float VariableDoubleJumpTime = 0;
    float SpringJumpSpeed = 275;
    float SpringJumpXSpeed = 200;
    float SpringJumpVariableTime = 0;
    float WallJumpForceTime = 0.16f;
    float WallJumpHSpeed = 130;
    int WallJumpCheckDist = 2;
    float WallSlideStartMax = -20;
    float WallSlideTime = 1.2f;
    float clingTime = 0.125f;
    float JumpGraceTime = 0.1f;
    float JumpBufferTime = 0.1f;
    float DoubleJumpGraceTime = 0.1f;
    float DoubleJumpBufferTime = 0.1f;
    float LadderClimbSpeed = 60;
    float RespawnTime = 0;
    float DuckingFrictionMultiplier = 0.5f;

    // Run-time state others read.
    Facings Facing = Facings::Right;
    int moveX = 0;
    int wallSlideDir = 0;
    bool doubleJumped = false;  // the double jump is spent until ground, a wall or a new jump
    bool playerStart = false;
    // A jump pressed this many frames or fewer after the run started, while the
    // start still holds jumps back, is kept for the first frame they go through.
    static constexpr int kEarlyJumpFrames = 6;
    // Called by the tap to start right after StartPlayerRun.
    void KeepEarlyJump();
    bool playerDead = false;
    bool playerRespawning = false;
    bool playerVictory = false;
    bool uiTouched = false;
    int cameraVariable = 1;
    eng::StateMachine<States> fsm;

    // References from the level data.
    eng::BoxCollider* myNormalCollider = nullptr;
    eng::BoxCollider* myDuckingCollider = nullptr;
    eng::GameObject* bunny_dead = nullptr;
    eng::Transform* SpriteHolder = nullptr;
    eng::Vec2 SpriteScale{1, 1};

    // Capabilities: the bunny only ducks.
    bool CanDuck() const;
    bool CanDash() const { return false; }
    bool CanAttack() const { return false; }
    bool CanShoot() const { return false; }

    void StartPlayerRun(int direction);
    void TurnSprite(int direction) { Facing = facingFrom(direction); }
    void Jump();
    void DoubleJump();
    bool WallJumpCheck(int dir);
    void WallJump(int dir);

    bool CanClimbLadder(int targetX, int direction);
    void ClimbLadder(int targetX, int direction);

    void Die();
    void InvokeRespawn();
    void Respawn();
    void EnemyJump();
    void SpringBounce(float _multiplier);
    bool UseRefillDash();

    int deaths() const { return m_deaths; }
    int moveYInput() const { return moveY; }

    void onCreate() override;
    void preload() override;
    void onStart() override;
    void onUpdate() override;
    void onAfterUpdate() override;
    void onDestroy() override;

private:
    int64_t m_runStartedAt = -1;  // the frame of the last StartPlayerRun
    bool m_earlyJump = false;      // a jump pressed since then, held back by the start
    friend struct PlayerTestAccess;

    void Normal_Update();
    void Ducking_Enter();
    void Ducking_Update();
    void Ducking_Exit();
    void LadderClimb_Enter();
    void LadderClimb_Update();
    void Respawn_Enter();
    void Respawn_Update();
    void Respawn_Exit();

    void perFrameStep();
    bool dropThrough();
    void forgetDoubleJumpPress();
    void spriteStep();
    void traceRow();
    eng::CameraRig* rig() const;
    void shakeRig(float duration);
    void setVerticalLook(float v);
    bool solidBeside() { return CheckColInDir({1, 0}, solid_layer) || CheckColInDir({-1, 0}, solid_layer); }

    int moveY = 0, oldMoveY = 0;
    float varJumpSpeed = 0, varJumpTimer = 0;
    float varDoubleJumpSpeed = 0, varDoubleJumpTimer = 0;
    int forceMoveX = 0;
    float forceMoveXTimer = 0;
    float maxFall = 0;
    float wallSlideTimer = 0;
    bool canStick = false, sticking = false;
    float stickTimer = 0;
    float jumpGraceTimer = 0, jumpBufferTimer = 0;
    bool jumpIsInsideBuffer = false;
    float doubleJumpGraceTimer = 0, doubleJumpBufferTimer = 0;
    bool doubleJumpIsInsideBuffer = false;
    float dashCooldownTimer = 0;
    float respawnTimer = 0;
    eng::Vec2 respawnPosition;
    float moveToRespawnPositionAfter = 0.5f;
    float moveToRespawnPosTimer = 0;
    int m_deaths = 0;
    // The landing thump comes after a fall of at least kLongFall pixels from m_fallTop.
    static constexpr float kLongFall = 64;
    float m_fallTop = 0;
    float m_verticalLook = 0;  // the camera's look up (+) or down (-), in half view heights
    int m_report = 0;
};
