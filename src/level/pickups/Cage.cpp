#include "level/pickups/Cage.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "level/LevelContentHooks.h"
#include "platformer/Player.h"

void Cage::onCreate() { animator = gameObject().getComponent<eng::Animator>(); }

// The hit-stop holds time under the cage's own key: a pause or a tutorial window
// over it stays frozen when the hit-stop ends.
void Cage::stopTime() { eng::Time::hold(this, true); }
void Cage::startTime() { eng::Time::hold(this, false); }
void Cage::onDestroy() { startTime(); }

void Cage::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* player = other.gameObject().getComponent<Player>();
    if (!player || player->speed.y >= 0 || cageBroken) return;
    cageBroken = true;
    startRoutine(hitStop());
    if (animator) animator->play("lvl_cage_brake");
    AudioHooks::sfx("cage_open");
    AudioHooks::call(AudioHooks::PlaySFX, std::string("chick_freed"), 1.0f, 0.35f, 0.0f, false);
    LevelContentHooks::call(LevelContentHooks::AddChick);
    player->enemyJump();
}

eng::Routine Cage::hitStop() {
    // Real time: the pause itself stops scaled time.
    co_await eng::waitRealtime(0.2f);
    stopTime();
    co_await eng::waitRealtime(1.2f);
    startTime();
}

void Cage::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    const eng::Vec2 size = eng::kit::sizeOr(def, {24, 24});
    eng::kit::trigger(o, size, eng::kit::stand(o, def, size));
    eng::kit::look(o, "anim/cage.anim.json", 1);
    o.addComponent<Cage>();
}
