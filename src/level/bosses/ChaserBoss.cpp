#include "level/bosses/ChaserBoss.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"

void ChaserBoss::onCreate() {
    Instance = this;
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        const eng::Vec3 p = transform().position();
        r["boss"] = {{"canMove", canMove}, {"x", p.x}, {"y", p.y}, {"actualPoint", actualPoint}};
    });
    GameHooks::ResetFirstBoss = [this] {
        canMove = false;
        Respawn();
    };
}

void ChaserBoss::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    GameHooks::ResetFirstBoss = nullptr;
}

void ChaserBoss::Respawn() {
    if (!Player::Instance) return;
    const float limit = Player::Instance->transform().position().x - kRespawnGap;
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
    const eng::Vec3 next = distance <= step || distance == 0
                               ? eng::Vec3{goal.x, goal.y, 0}
                               : eng::Vec3{here.x + dx / distance * step, here.y + dy / distance * step, 0};
    transform().setPosition(next);
    const float left = std::hypot(goal.x - next.x, goal.y - next.y);
    if (left < 0.1f && actualPoint < int(waypoints.size()) - 1) ++actualPoint;
    if (Player::Instance) {
        const eng::Vec3 p = Player::Instance->transform().position();
        boostToSpeed = std::hypot(p.x - next.x, p.y - next.y) > kFarBehind ? kBoost : 0;
    }
}
