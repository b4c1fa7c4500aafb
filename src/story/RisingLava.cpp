/*
 * A kill zone that climbs to a target point while lavaMoving is set. Others set that flag to start
 * it; onUpdate() clears it when the bunny dies or the target's height is reached. onCreate() keeps
 * the starting position, which resetLava() restores through a hook the level's interface can call.
 */
#include "story/RisingLava.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioHooks.h"
#include <nlohmann/json.hpp>

#include "engine/BoxCollider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/CastleContent.h"
#include "level/hazards/KillZone.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

void RisingLava::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Hazard")));
    const eng::Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : eng::Vec2{320, 32};
    o.addComponent<eng::BoxCollider>(size).isTrigger = true;
    o.addComponent<KillZone>();
    // Its look: 32-unit tiles of molten rock side by side, the crust along the
    // top and rows of glowing body down to the bottom, riding up with it.
    constexpr float kTile = 32;
    // Rows go down from the top edge until the bottom is covered, the last one hanging over if the
    // height is no multiple of 32. The default 320 by 32 gives one row at y 0 with ten tiles, x
    // from -144 to 144; a height of 48 gives rows at 8 and -24.
    for (float y = size.y / 2 - kTile / 2; y > -size.y / 2 - kTile / 2; y -= kTile)
        for (float x = -size.x / 2 + kTile / 2; x < size.x / 2 + kTile / 2; x += kTile) {
            eng::GameObject& tile = eng::GameObject::create("lava tile");
            tile.transform().setParent(&o.transform(), false);
            tile.transform().setLocalPosition({x, y, 0});
            tile.addComponent<eng::SpriteRenderer>().sortingOrder = 40;
            const bool top = y > size.y / 2 - kTile;
            tile.addComponent<eng::Animator>(top ? "anim/lava.anim.json" : "anim/lava_deep.anim.json");
        }
    auto& lava = o.addComponent<RisingLava>();
    fields().read(p, lava);
    // A negative speed would carry it away from the target, and the arrival test in onUpdate()
    // counts on a step of zero or more.
    if (lava.lavaSpeed < 0) p.fail("lavaSpeed must not be negative");
    auto& binder = o.addComponent<MapRefBinder>();
    if (!p.has("lavaTarget")) p.fail("a RisingLava needs its lavaTarget, the point it rises to");
    const MapRef target = MapRef::read(p, "lavaTarget", def);
    binder.add(target, [&lava](eng::GameObject& t) { lava.lavaTarget = &t; });
    CastleContent::forObject(p).require([target] { return target.resolve() != nullptr; },
                                        "lavaTarget is not an object of the map");
}

void RisingLava::onCreate() {
    Instance = this;
    m_start = transform().position();
    LevelUiHooks::ResetLava = [this] { resetLava(); };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        const eng::Vec3 at = transform().position();
        r["lava"] = {{"y", at.y}, {"startY", m_start.y}, {"moving", lavaMoving}};
    });
}

void RisingLava::onDestroy() {
    // Removed before the instance test, since the provider captures this object whether or not it
    // is still the current one.
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::ResetLava = nullptr;
}

// Moves it only; lavaMoving stays as it is, so the lava waits at the bottom until it is set going.
void RisingLava::resetLava() { transform().setPosition(m_start); }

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
        // Measured from the lava's centre, not its surface, and sideways distance counts too. At
        // the default speed it climbs at 10 units a second, or 60 with the boost.
        lavaSpeedBoost = std::hypot(p.x - here.x, p.y - here.y) > kFarAhead ? kBoost : 0;
    }
    // Counts down only while rising. It begins at 0, so the first moving frame rumbles at once.
    if ((m_rumbleIn -= eng::Time::deltaTime()) <= 0) {
        m_rumbleIn = kRumbleEvery;
        AudioHooks::sfx("lava_rumble");
    }
    const eng::Vec3 goal = lavaTarget->transform().position();
    const float dx = goal.x - here.x, dy = goal.y - here.y;
    const float distance = std::hypot(dx, dy);
    const float step = (lavaSpeed + lavaSpeedBoost) * eng::Time::deltaTime();
    // The last step lands on the goal instead of passing it, and a distance of 0 never reaches the
    // division. At 60 units a second a frame of 1/60 s moves 1 unit, so with 0.4 left it snaps to
    // the goal.
    const eng::Vec3 next = distance <= step ? eng::Vec3{goal.x, goal.y, here.z}
                                            : eng::Vec3{here.x + dx / distance * step, here.y + dy / distance * step, here.z};
    transform().setPosition(next);
    // Height alone decides arrival, so setting it going again at the goal stops it within the same
    // update.
    if (next.y >= goal.y) lavaMoving = false;
}

const eng::FieldTable<RisingLava>& RisingLava::fields() {
    using eng::FieldType;
    static const eng::FieldTable<RisingLava> table{{"lavaSpeed", &RisingLava::lavaSpeed}, {"lavaTarget", FieldType::Object, "", "the point it rises to; needed"}};
    return table;
}
