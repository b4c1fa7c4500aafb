#include "story/RisingLava.h"

#include <cmath>

#include "audio/AudioHooks.h"
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/Player.h"

void RisingLava::onCreate() {
    Instance = this;
    m_start = transform().position();
    LevelUiHooks::ResetLava = [this] { ResetLava(); };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        const eng::Vec3 at = transform().position();
        r["lava"] = {{"y", at.y}, {"startY", m_start.y}, {"moving", lavaMoving}};
    });
}

void RisingLava::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::ResetLava = nullptr;
}

void RisingLava::ResetLava() { transform().setPosition(m_start); }

void RisingLava::onUpdate() {
    if (!lavaMoving || !lavaTarget) return;
    const eng::Vec3 here = transform().position();
    const Player* player = Player::Instance;
    if (player && player->playerDead) {
        lavaMoving = false;
        return;
    }
    if (player) {
        const eng::Vec3 p = player->transform().position();
        lavaSpeedBoost = std::hypot(p.x - here.x, p.y - here.y) > kFarAhead ? kBoost : 0;
    }
    if ((m_rumbleIn -= eng::Time::deltaTime()) <= 0) {
        m_rumbleIn = kRumbleEvery;
        AudioHooks::sfx("lava_rumble");
    }
    const eng::Vec3 goal = lavaTarget->transform().position();
    const float dx = goal.x - here.x, dy = goal.y - here.y;
    const float distance = std::hypot(dx, dy);
    const float step = (lavaSpeed + lavaSpeedBoost) * eng::Time::deltaTime();
    const eng::Vec3 next = distance <= step ? eng::Vec3{goal.x, goal.y, here.z}
                                            : eng::Vec3{here.x + dx / distance * step, here.y + dy / distance * step, here.z};
    transform().setPosition(next);
    if (next.y >= goal.y) lavaMoving = false;
}
