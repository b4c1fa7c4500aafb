/*
 * Moves the boss along its waypoints and puts it back behind the player on request. build makes
 * one slot for each numbered waypoint, and the binder's callbacks fill the slots, so the path is
 * usable only after binding. onUpdate steps towards the waypoint at actualPoint, raises that index
 * on arrival and picks the boost for the next frame. onCreate offers respawn through the
 * ResetFirstBoss hook, which belongs to the boss in Instance.
 */
#include "level/bosses/ChaserBoss.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/BoxCollider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/CastleContent.h"
#include "level/hazards/KillZone.h"
#include "platformer/GameHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

void ChaserBoss::onCreate() {
    Instance = this;
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        const eng::Vec3 p = transform().position();
        r["boss"] = {{"canMove", canMove}, {"x", p.x}, {"y", p.y}, {"actualPoint", actualPoint}};
    });
    GameHooks::ResetFirstBoss = [this] {
        canMove = false;
        respawn();
    };
}

void ChaserBoss::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    // If a newer boss has taken over, the hook captures that one and must stay.
    if (Instance != this) return;
    Instance = nullptr;
    GameHooks::ResetFirstBoss = nullptr;
}

void ChaserBoss::respawn() {
    if (!Player::Instance) return;
    const float limit = Player::Instance->transform().position().x - kRespawnGap;
    // Goes from the end of the path so that the furthest waypoint behind the limit wins. With the
    // player at x 500 the limit is 380: of waypoints at 100, 300 and 400 the boss takes 300, index
    // 1. Without a match, position and index stay as they were.
    for (int i = int(waypoints.size()) - 1; i >= 0; --i) {
        eng::GameObject* w = waypoints[size_t(i)];
        if (!w || w->transform().position().x >= limit) continue;
        actualPoint = i;
        const eng::Vec3 p = w->transform().position();
        transform().setPosition({p.x, p.y, 0});
        eng::Log::info("change transform position boss");
        return;
    }
}

void ChaserBoss::onUpdate() {
    if (!canMove || waypoints.empty()) return;
    actualPoint = std::clamp(actualPoint, 0, int(waypoints.size()) - 1);
    const eng::Vec3 here = transform().position();
    const eng::Vec3 goal = waypoints[size_t(actualPoint)]->transform().position();
    const float dx = goal.x - here.x, dy = goal.y - here.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = (maxDistanceDelta + boostToSpeed) * eng::Time::deltaTime();
    // A step that would reach or pass the goal lands on it, so the boss never overshoots. The zero
    // test keeps the division valid even if step is negative.
    const eng::Vec3 next = distance <= step || distance == 0
                               ? eng::Vec3{goal.x, goal.y, 0}
                               : eng::Vec3{here.x + dx / distance * step, here.y + dy / distance * step, 0};
    transform().setPosition(next);
    const float left = std::hypot(goal.x - next.x, goal.y - next.y);
    // The index stops at the last waypoint, where the boss then stays.
    if (left < 0.1f && actualPoint < int(waypoints.size()) - 1) ++actualPoint;
    if (Player::Instance) {
        const eng::Vec3 p = Player::Instance->transform().position();
        // Measured after the move, so it changes the speed from the next frame on; at exactly 100
        // px there is no boost yet.
        boostToSpeed = std::hypot(p.x - next.x, p.y - next.y) > kFarBehind ? kBoost : 0;
    }
}

void ChaserBoss::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::defaultLayer(o, "Hazard");
    // Its body is the danger: a kill zone a little smaller than the drawn crow.
    const eng::Vec2 size = eng::kit::sizeOr(def, {40, 28});
    o.addComponent<eng::BoxCollider>(size).isTrigger = true;
    o.addComponent<KillZone>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 20;
    o.addComponent<eng::Animator>("anim/chaser_boss.anim.json");
    auto& boss = o.addComponent<ChaserBoss>();
    fields().read(p, boss);
    auto& binder = o.addComponent<MapRefBinder>();
    // The boss usually waits inactive for its entrance, so its path is checked now, by an object of its own.
    CastleContent& check = CastleContent::forObject(p);
    for (int i = 0;; ++i) {
        const std::string name = "waypoint_" + std::to_string(i);
        // The first missing number ends the path: with 0, 1 and 3 in the map, only 0 and 1 are
        // used.
        if (!p.has(name)) break;
        boss.waypoints.push_back(nullptr);
        const MapRef ref = MapRef::read(p, name, def);
        // Captures the index, not the slot's address, because the vector may move its elements as
        // later waypoints are added.
        binder.add(ref, [&boss, i](eng::GameObject& t) { boss.waypoints[size_t(i)] = &t; });
        check.require([ref] { return ref.resolve() != nullptr; }, name + " is not an object of the map");
    }
    if (boss.waypoints.empty()) p.fail("a ChaserBoss needs its path: waypoint_0, waypoint_1, ...");
}

const eng::FieldTable<ChaserBoss>& ChaserBoss::fields() {
    using eng::FieldType;
    static const eng::FieldTable<ChaserBoss> table{{"maxDistanceDelta", &ChaserBoss::maxDistanceDelta}, {"canMove", &ChaserBoss::canMove},
        {"waypoint_0", FieldType::Object, "", "waypoint_0, waypoint_1...: its path, at least one"}};
    return table;
}
