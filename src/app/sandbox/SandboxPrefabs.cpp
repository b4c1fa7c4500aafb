/*
 * Registers one builder per class name with the prefab factory. Each builder puts components on a
 * fresh object and then reads the map object's properties straight into the fields of those
 * components, so the names read here are the ones a map has to use. The clock, the HUD and the
 * camera ignore the map object's size; the runner and the pick-up use it for their colliders.
 */
#include "app/sandbox/SandboxPrefabs.h"

#include "app/sandbox/SandboxCamera.h"
#include "app/sandbox/SandboxClock.h"
#include "app/sandbox/SandboxHud.h"
#include "app/sandbox/SandboxPickup.h"
#include "app/sandbox/SandboxRunner.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

void registerSandboxPrefabs() {
    using eng::GameObject, eng::ObjectDef, eng::Properties;
    // The runner looks up its box collider and sprite renderer on its own object, so both are
    // added here: without the box it would find nothing solid, without the sprite it would not
    // flip at a turn.
    eng::PrefabFactory::add("SandboxRunner", [](GameObject& o, const ObjectDef& def, Properties& p) {
        o.addComponent<eng::BoxCollider>(def.size);
        o.addComponent<eng::SpriteRenderer>().sortingOrder = 5;  // in front of what it picks up
        o.addComponent<eng::Animator>("anim/bunny.anim.json").play("Chicken_Run");
        auto& r = o.addComponent<SandboxRunner>();
        p.read("speed", r.speed);
        p.read("gravity", r.gravity);
        p.read("jumpSpeed", r.jumpSpeed);
    });
    eng::PrefabFactory::add("SandboxPickup", [](GameObject& o, const ObjectDef& def, Properties& p) {
        // A trigger, because the pick-up acts on onTriggerEnter.
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<eng::SpriteRenderer>();
        o.addComponent<eng::Animator>("anim/carrot.anim.json");
        auto& sparks = o.addComponent<eng::ParticleEmitter>();
        // No steady stream: the sparks come only from the burst of 16 that the pick-up emits when
        // it is taken.
        sparks.rateOverTime = 0;
        sparks.startColor = {1, 0.8f, 0.3f, 1};
        // The end colour has alpha 0, so a spark fades out over its half second.
        sparks.endColor = {1, 0.4f, 0.1f, 0};
        sparks.lifetime = 0.5f;
        sparks.sortingLayer = "Effects";
        p.read("hideDelay", o.addComponent<SandboxPickup>().hideDelay);
    });
    eng::PrefabFactory::add("SandboxClock", [](GameObject& o, const ObjectDef&, Properties& p) {
        auto& c = o.addComponent<SandboxClock>();
        p.read("period", c.period);
        p.read("ticksWanted", c.ticksWanted);
    });
    eng::PrefabFactory::add("SandboxHud", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<SandboxHud>(); });
    eng::PrefabFactory::add("SandboxCamera", [](GameObject& o, const ObjectDef&, Properties& p) {
        o.setTag("MainCamera");
        auto& cam = o.addComponent<eng::Camera>();
        p.read("orthographicSize", cam.orthographicSize);
        // The name that SandboxCamera looks up in the world every frame; while no such object is
        // found the camera stays where it is.
        p.read("target", o.addComponent<SandboxCamera>().target);
        // The meadow's three layers, far to near.
        int order = 0;
        // Only the first pair names its type, and the two after it take theirs from it. The layers
        // get orders 0, 1 and 2 with the factors 0.1, 0.3 and 0.55.
        for (auto [image, parallax] : {std::pair{"backgrounds/world0_far.png", 0.1f}, {"backgrounds/world0_mid.png", 0.3f},
                                       {"backgrounds/world0_near.png", 0.55f}})
            o.addComponent<eng::ParallaxBackground>(image, parallax, order++);
    });
}

}  // namespace app
