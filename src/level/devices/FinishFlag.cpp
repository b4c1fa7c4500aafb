/*
 * Ends a level when a Player-tagged collider enters the flag's trigger. The touch itself marks the
 * player victorious, turns the camera from the bunny to the flag and stops the timer, and the
 * finish() coroutine then sets off the fireworks and opens the victory window. The fireworks are
 * references bound from the map, and a level may leave them null.
 */
#include "level/devices/FinishFlag.h"

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/services/CameraRig.h"
#include "level/LevelContentHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

void FinishFlag::onCreate() { anim = gameObject().getComponent<eng::Animator>(); }

void FinishFlag::onTriggerEnter(eng::Collider& other) {
    // Only the bunny's own collider finishes the level, not its helper collider.
    if (!other.compareTag("Player")) return;
    if (anim) anim->play("FinishFlag_Show");
    Player* player = other.gameObject().getComponent<Player>();
    // Tested before the next line sets it, so the sound stays silent if the bunny enters again.
    if (player && !player->playerVictory) AudioHooks::sfx("victory");
    if (player) player->playerVictory = true;
    // The bunny stops being a target and the offsets go to zero, so nothing holds the view away
    // from the flag. Without a rig the level still ends.
    if (eng::CameraRig* rig = eng::CameraRig::Instance) {
        rig->removeCameraTarget(&other.gameObject().transform(), 0);
        rig->horizontalOffset = 0;
        rig->verticalOffset = 0;
        rig->addCameraTarget(&transform(), 1, 1, 0, {0, 0});
    }
    startRoutine(finish());
    // The victory window shows the time of this moment, not of 1.4 s later.
    LevelContentHooks::call(LevelContentHooks::HideTimer);
    LevelContentHooks::call(LevelContentHooks::StopTimer);
}

// The waits add up: fireworks at 0.6, 1.0 and 1.4 s, then the window after victoryWindowDelay, so
// a delay of 2 opens it at 3.4 s. A null firework is skipped but its wait is kept, which leaves
// the later times unchanged.
eng::Routine FinishFlag::finish() {
    co_await eng::wait(0.6f);
    if (firework0) firework0->setActive(true);
    co_await eng::wait(0.4f);
    if (firework1) firework1->setActive(true);
    co_await eng::wait(0.4f);
    if (firework2) firework2->setActive(true);
    // With no delay the window opens in the same step as the third firework.
    if (victoryWindowDelay > 0) co_await eng::wait(victoryWindowDelay);
    LevelContentHooks::call(LevelContentHooks::VictoryPanelStatus, true);
}

void FinishFlag::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    const eng::Vec2 size = eng::kit::sizeOr(def, {16, 48});
    eng::kit::trigger(o, size, eng::kit::stand(o, def, size));
    eng::kit::look(o, "anim/finish_flag.anim.json");
    auto& f = o.addComponent<FinishFlag>();
    // The callback writes into the component when the reference is resolved; until then the
    // pointer is null.
    binder.add(MapRef::read(p, "firework_0", def), [&f](eng::GameObject& t) { f.firework0 = &t; });
    binder.add(MapRef::read(p, "firework_1", def), [&f](eng::GameObject& t) { f.firework1 = &t; });
    binder.add(MapRef::read(p, "firework_2", def), [&f](eng::GameObject& t) { f.firework2 = &t; });
    p.read("victoryWindowDelay", f.victoryWindowDelay);
    // Both ends are allowed, and the default 0 passes.
    if (f.victoryWindowDelay < 0 || f.victoryWindowDelay > 10) p.fail("property victoryWindowDelay must be 0 to 10 s");
}

const eng::FieldTable<FinishFlag>& FinishFlag::fields() {
    using eng::FieldType;
    // The default's text comes from a fresh FinishFlag, so it follows the initial value in the
    // header.
    static const eng::FieldTable<FinishFlag> table{{"firework_0", FieldType::Object, "", "an inactive Firework"},
        {"firework_1", FieldType::Object, "", "an inactive Firework"}, {"firework_2", FieldType::Object, "", "an inactive Firework"},
        {"victoryWindowDelay", FieldType::Float, eng::fieldText(FinishFlag{}.victoryWindowDelay), "0 to 10 s"}};
    return table;
}
