/*
 * Runs an endless timed loop that reuses idle fireballs. onStart fetches the level manager and
 * starts shotRoutine, which plays the shooting animation, waits and calls spawnFireball; that
 * places, activates and aims a ball from the manager's pool. build picks the look by direction,
 * which also sets the side and heading of each shot.
 */
#include "level/hazards/Cannon.h"

#include <cmath>

#include "audio/AudioHooks.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "level/LevelManager.h"
#include "level/hazards/Fireball.h"
#include "platformer/Player.h"

void Cannon::onCreate() { animator = gameObject().getComponent<eng::Animator>(); }

void Cannon::onStart() {
    levelManager = LevelManager::Instance;
    startRoutine(shotRoutine());
}

eng::Routine Cannon::shotRoutine() {
    // With the default cool-down of 2 the first shot comes 0.16 + 2 + 0.16 = 2.32 seconds after
    // the start, and later ones 2.16 seconds apart.
    co_await eng::wait(0.16f);
    co_await eng::wait(coolDown);
    for (;;) {
        // The "left" cannon stands on the left and shoots to the right.
        if (animator) animator->play(direction == 1 ? "cannon_left_shoot" : "cannon_right_shoot", 0, 0);
        co_await eng::wait(0.16f);
        spawnFireball();
        co_await eng::wait(coolDown);
    }
}

namespace {
constexpr float kHeard = 260;  // a cannon further from the bunny than this fires unheard
}

void Cannon::spawnFireball() {
    if (!levelManager) return;
    for (eng::GameObject* ball : levelManager->fireballs) {
        // Inactive means idle here: a ball still active is in use and must not be pulled back to
        // the cannon.
        if (!ball || ball->destroyed() || ball->activeInHierarchy()) continue;
        const eng::Vec3 p = transform().position();
        const bool right = direction == 1;
        ball->transform().setPosition({right ? p.x + 6 : p.x - 6, p.y + 11, 0});
        ball->setActive(true);
        // Only the horizontal distance counts, so the bunny's height never mutes a shot.
        if (Player::Instance && std::abs(Player::Instance->transform().position().x - p.x) < kHeard) AudioHooks::sfx("cannon");
        if (auto* f = ball->getComponent<Fireball>()) f->direction = right ? eng::Vec2{1, 0} : eng::Vec2{-1, 0};
        return;
    }
}

void Cannon::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    int direction = 1;
    p.read("direction", direction);
    eng::kit::stand(o, def, eng::kit::sizeOr(def, {16, 16}));
    eng::kit::look(o, direction == 1 ? "anim/cannon.anim.json" : "anim/cannon_right.anim.json");
    auto& c = o.addComponent<Cannon>();
    c.direction = direction;
    fields().read(p, c);
}

const eng::FieldTable<Cannon>& Cannon::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Cannon> table{{"direction", FieldType::Int, "1", "1 the plain cannon; any other faces it right"}, {"coolDown", &Cannon::coolDown}};
    return table;
}
