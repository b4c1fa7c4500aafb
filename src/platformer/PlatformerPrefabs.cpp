/*
 * Fills the prefab factory with the platformer's map classes, so that a name in a map leads to
 * code that builds the object. Each entry pairs that name with a builder and a function giving its
 * field descriptions. Classes with tuning mostly bring their own static build, while the small
 * ones are put together here by lambdas from a collider, a look and a component. The two cameras
 * that follow a target also get a MapRefBinder, which is handed the reference at build time and a
 * callback that fills in the target.
 */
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
#include "engine/FieldTable.h"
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
    PrefabFactory::add("Player", &Player::build, &eng::describeFields<Player>);
    PrefabFactory::add("PushBlock", &PushBlock::build, &eng::describeFields<PushBlock>);
    PrefabFactory::add("MovingBlock", &MovingBlock::build, &eng::describeFields<MovingBlock>);
    PrefabFactory::add("MovingPlatform", &MovingPlatform::build, &eng::describeFields<MovingPlatform>);
    PrefabFactory::add("FallingPlatform", &FallingPlatform::build, &eng::describeFields<FallingPlatform>);
    // Level geometry drawn as objects: bumps and steps finer than a tile, path
    // ends of moving solids ("layer": "Bumper"), walls ("layer": "Solid").
    PrefabFactory::add(
        "Box", [](GameObject& o, const ObjectDef& def, Properties& p) { eng::kit::box(o, def, p).isStatic = true; },
        &eng::kit::boxFields);
    // The builder adds nothing: a spawn point has no component and no collider from here.
    PrefabFactory::add("SpawnPoint", [](GameObject&, const ObjectDef&, Properties&) {}, &eng::noFields);
    PrefabFactory::add("KillBox", [](GameObject& o, const ObjectDef& def, Properties&) {
        // The trigger takes the size the object has in the map, so resizing it there resizes the
        // deadly area.
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<KillBox>();
    }, &eng::noFields);
    PrefabFactory::add("FirstTapStarter", &FirstTapStarter::build, &eng::describeFields<FirstTapStarter>);
    PrefabFactory::add("GameManager", &GameManager::build, &eng::describeFields<GameManager>);
    PrefabFactory::add("Checkpoint", &Checkpoint::build, &eng::describeFields<Checkpoint>);
    PrefabFactory::add("Spring", &Spring::build, &eng::describeFields<Spring>);
    // Trigger first, then the picture chosen by world, then the behaviour. The map object gives
    // the size of the trigger only; it is not passed to the picture.
    PrefabFactory::add("BumperController", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        // The caves bounce off a mushroom cap, the volcano off a ball of magma.
        const std::string kind = worldLook(def);
        // Only "mine" and "crust" have a sheet of their own: "mine" gives
        // anim/bumper_mine.anim.json, while "plank" or any other look falls back to
        // anim/bumper.anim.json. A new world look needs adding to this test before its own sheet
        // is used.
        eng::kit::look(o, kind == "mine" || kind == "crust" ? "anim/bumper_" + kind + ".anim.json" : "anim/bumper.anim.json");
        o.addComponent<BumperController>();
    }, &eng::noFields);
    PrefabFactory::add("Refill", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<Refill>();
    }, &eng::noFields);
    // The cameras sit below the map's references: the platformer binds their targets.
    PrefabFactory::add("PixelCameraController", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& c = PixelCameraController::build(o, p);
        // The callback outlives this builder. It holds a reference to the camera component itself,
        // not to a local copy, so it stays valid as long as that component does. Until it runs,
        // this builder has set no target.
        binder.add(MapRef::read(p, "m_Target", def), [&c](GameObject& t) { c.target = &t.transform(); });
    }, &eng::describeFields<PixelCameraController>);
    PrefabFactory::add("CameraMovement", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        auto& c = CameraMovement::build(o, p);
        // Same binding as the pixel camera's, but the map property is called "target" here and
        // "m_Target" there; maps depend on both spellings.
        binder.add(MapRef::read(p, "target", def), [&c](GameObject& t) { c.target = &t.transform(); });
    }, &eng::describeFields<CameraMovement>);
    PrefabFactory::add("ScreenFader", &ScreenFader::build, &eng::describeFields<ScreenFader>);
    PrefabFactory::add(
        "SpriteFlasher", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<SpriteFlasher>(); },
        &eng::noFields);
    PrefabFactory::add("ImageFlasher", &ImageFlasher::build, &eng::describeFields<ImageFlasher>);
    PrefabFactory::add("BackgroundRotation", &BackgroundRotation::build, &eng::describeFields<BackgroundRotation>);
    PrefabFactory::add("ParallaxBackground", &eng::ParallaxBackground::build, &eng::describeFields<eng::ParallaxBackground>);
    PrefabFactory::add("Rotate", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<Rotate>(); }, &eng::noFields);
    // Like Rotate and SpriteFlasher, this takes nothing from the map: the properties are ignored
    // and noFields declares none, so the component keeps its defaults.
    PrefabFactory::add("ScreenShake", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<ScreenShake>(); }, &eng::noFields);
}
