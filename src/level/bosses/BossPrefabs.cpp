#include "level/bosses/BossPrefabs.h"

#include <string>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bosses/ChaserBoss.h"
#include "level/bosses/CastleContent.h"
#include "level/hazards/KillZone.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties, eng::Vec2;

void buildChaser(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Hazard")));
    // Its body is the danger: a kill zone a little smaller than the drawn crow.
    const Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : Vec2{40, 28};
    o.addComponent<eng::BoxCollider>(size).isTrigger = true;
    o.addComponent<KillZone>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 20;
    o.addComponent<eng::Animator>("anim/chaser_boss.anim.json");
    auto& boss = o.addComponent<ChaserBoss>();
    p.read("maxDistanceDelta", boss.maxDistanceDelta);
    p.read("canMove", boss.canMove);
    auto& binder = o.addComponent<MapRefBinder>();
    // The boss usually waits inactive for its entrance, so its path is checked now, by an object of its own.
    CastleContent& check = CastleContent::forObject(p);
    for (int i = 0;; ++i) {
        const std::string name = "waypoint_" + std::to_string(i);
        if (!p.has(name)) break;
        boss.waypoints.push_back(nullptr);
        const MapRef ref = MapRef::read(p, name, def);
        binder.add(ref, [&boss, i](GameObject& t) { boss.waypoints[size_t(i)] = &t; });
        check.require([ref] { return ref.resolve() != nullptr; }, name + " is not an object of the map");
    }
    if (boss.waypoints.empty()) p.fail("a ChaserBoss needs its path: waypoint_0, waypoint_1, ...");
}

}  // namespace

void registerBossPrefabs() { eng::PrefabFactory::add("ChaserBoss", buildChaser); }
