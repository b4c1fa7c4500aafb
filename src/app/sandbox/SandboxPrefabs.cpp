#include "app/sandbox/SandboxPrefabs.h"

#include "app/sandbox/SandboxClock.h"
#include "app/sandbox/SandboxPickup.h"
#include "app/sandbox/SandboxRunner.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"

namespace app {

void registerSandboxPrefabs() {
    using eng::GameObject, eng::ObjectDef, eng::Properties;
    eng::PrefabFactory::add("SandboxRunner", [](GameObject& o, const ObjectDef& def, Properties& p) {
        o.addComponent<eng::BoxCollider>(def.size);
        auto& r = o.addComponent<SandboxRunner>();
        p.read("speed", r.speed);
        p.read("gravity", r.gravity);
        p.read("jumpSpeed", r.jumpSpeed);
    });
    eng::PrefabFactory::add("SandboxPickup", [](GameObject& o, const ObjectDef& def, Properties& p) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        p.read("hideDelay", o.addComponent<SandboxPickup>().hideDelay);
    });
    eng::PrefabFactory::add("SandboxClock", [](GameObject& o, const ObjectDef&, Properties& p) {
        auto& c = o.addComponent<SandboxClock>();
        p.read("period", c.period);
        p.read("ticksWanted", c.ticksWanted);
    });
}

}  // namespace app
