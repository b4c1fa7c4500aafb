#include "platformer/PlatformerPrefabs.h"

#include "camera/BackgroundRotation.h"
#include "camera/CameraMovement.h"
#include "camera/ImageFlasher.h"
#include "camera/PixelCameraController.h"
#include "camera/Rotate.h"
#include "camera/ScreenFader.h"
#include "camera/ScreenShake.h"
#include "camera/SpriteFlasher.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/render/ParallaxBackground.h"
#include "platformer/BumperController.h"
#include "platformer/Checkpoint.h"
#include "platformer/FallingPlatform.h"
#include "platformer/FirstTapStarter.h"
#include "platformer/GameManager.h"
#include "platformer/KillBox.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/MovingBlock.h"
#include "platformer/MovingPlatform.h"
#include "platformer/PlatformParts.h"
#include "platformer/Player.h"
#include "platformer/PushBlock.h"
#include "platformer/Refill.h"
#include "platformer/Spring.h"

void registerPlatformerPrefabs() {
    using eng::GameObject, eng::ObjectDef, eng::Properties, eng::PrefabFactory;
    PrefabFactory::add("Player", &Player::build);
    PrefabFactory::add("PushBlock", &PushBlock::build);
    PrefabFactory::add("MovingBlock", &MovingBlock::build);
    PrefabFactory::add("MovingPlatform", &MovingPlatform::build);
    PrefabFactory::add("FallingPlatform", &FallingPlatform::build);
    // Level geometry drawn as objects: bumps and steps finer than a tile, path
    // ends of moving solids ("layer": "Bumper"), walls ("layer": "Solid").
    PrefabFactory::add("Box", [](GameObject& o, const ObjectDef& def, Properties& p) { eng::kit::box(o, def, p).isStatic = true; });
    PrefabFactory::add("SpawnPoint", [](GameObject&, const ObjectDef&, Properties&) {});
    PrefabFactory::add("KillBox", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<KillBox>();
    });
    PrefabFactory::add("FirstTapStarter", &FirstTapStarter::build);
    PrefabFactory::add("GameManager", &GameManager::build);
    PrefabFactory::add("Checkpoint", &Checkpoint::build);
    PrefabFactory::add("Spring", &Spring::build);
    PrefabFactory::add("BumperController", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        // The caves bounce off a mushroom cap, the volcano off a ball of magma.
        const std::string kind = worldLook(def);
        eng::kit::look(o, kind == "mine" || kind == "crust" ? "anim/bumper_" + kind + ".anim.json" : "anim/bumper.anim.json");
        o.addComponent<BumperController>();
    });
    PrefabFactory::add("Refill", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<Refill>();
    });
    // The cameras sit below the map's references: the platformer binds their targets.
    PrefabFactory::add("PixelCameraController", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& c = PixelCameraController::build(o, p);
        binder.add(MapRef::read(p, "m_Target", def), [&c](GameObject& t) { c.m_Target = &t.transform(); });
    });
    PrefabFactory::add("CameraMovement", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& c = CameraMovement::build(o, p);
        binder.add(MapRef::read(p, "target", def), [&c](GameObject& t) { c.target = &t.transform(); });
    });
    PrefabFactory::add("ScreenFader", &ScreenFader::build);
    PrefabFactory::add("SpriteFlasher", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<SpriteFlasher>(); });
    PrefabFactory::add("ImageFlasher", &ImageFlasher::build);
    PrefabFactory::add("BackgroundRotation", &BackgroundRotation::build);
    PrefabFactory::add("ParallaxBackground", &eng::ParallaxBackground::build);
    PrefabFactory::add("Rotate", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<Rotate>(); });
    PrefabFactory::add("ScreenShake", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<ScreenShake>(); });
}
