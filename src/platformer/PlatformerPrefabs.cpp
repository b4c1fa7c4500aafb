#include "platformer/PlatformerPrefabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/TiledMap.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "platformer/AnimatorEvents.h"
#include "platformer/BumperController.h"
#include "platformer/Checkpoint.h"
#include "platformer/FallingPlatform.h"
#include "platformer/FirstTapStarter.h"
#include "platformer/GameManager.h"
#include "platformer/KillBox.h"
#include "platformer/LevelTuning.h"
#include "platformer/MapRefBinder.h"
#include "platformer/MovingBlock.h"
#include "platformer/MovingPlatform.h"
#include "platformer/Particle.h"
#include "platformer/ParticleController.h"
#include "platformer/Player.h"
#include "platformer/PlayerDustPools.h"
#include "platformer/PlayerSprite.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "platformer/PlayerSpritesHolder.h"
#include "platformer/PresentationHooks.h"
#include "platformer/PushBlock.h"
#include "platformer/Refill.h"
#include "platformer/Spring.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties;

eng::BoxCollider& box(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& b = o.addComponent<eng::BoxCollider>(def.size);
    p.read("isTrigger", b.isTrigger);
    return b;
}

}  // namespace

void readActorFields(Actor& a, Properties& p) {
    a.solid_layer = eng::Layers::mask({"Solid"});
    a.oneway_layer = eng::Layers::mask({"OneWay"});
    a.ladder_layer = eng::Layers::mask({"Ladder"});
    a.player_layer = eng::Layers::mask({"Default"});
    p.readLayerMask("solid_layer", a.solid_layer);
    p.readLayerMask("oneway_layer", a.oneway_layer);
    p.readLayerMask("ladder_layer", a.ladder_layer);
    p.readLayerMask("player_layer", a.player_layer);
    p.read("canPushBlock", a.canPushBlock);
}

namespace {

void playerFields(Player& pl, Properties& p) {
    for (auto [name, field] : std::initializer_list<std::pair<const char*, float*>>{
             {"Gravity", &pl.Gravity}, {"MaxFall", &pl.MaxFall}, {"MaxRun", &pl.MaxRun}, {"RunAccel", &pl.RunAccel},
             {"RunReduce", &pl.RunReduce}, {"AirMult", &pl.AirMult}, {"JumpSpeed", &pl.JumpSpeed},
             {"JumpHBoost", &pl.JumpHBoost}, {"VariableJumpTime", &pl.VariableJumpTime},
             {"DoubleJumpSpeed", &pl.DoubleJumpSpeed}, {"DoubleJumpHBoost", &pl.DoubleJumpHBoost},
             {"VariableDoubleJumpTime", &pl.VariableDoubleJumpTime}, {"SpringJumpSpeed", &pl.SpringJumpSpeed},
             {"SpringJumpXSpeed", &pl.SpringJumpXSpeed}, {"SpringJumpVariableTime", &pl.SpringJumpVariableTime},
             {"WallJumpForceTime", &pl.WallJumpForceTime}, {"WallJumpHSpeed", &pl.WallJumpHSpeed},
             {"WallSlideStartMax", &pl.WallSlideStartMax}, {"WallSlideTime", &pl.WallSlideTime},
             {"clingTime", &pl.clingTime}, {"JumpGraceTime", &pl.JumpGraceTime}, {"JumpBufferTime", &pl.JumpBufferTime},
             {"DoubleJumpGraceTime", &pl.DoubleJumpGraceTime}, {"DoubleJumpBufferTime", &pl.DoubleJumpBufferTime},
             {"LadderClimbSpeed", &pl.LadderClimbSpeed}, {"RespawnTime", &pl.RespawnTime},
             {"DuckingFrictionMultiplier", &pl.DuckingFrictionMultiplier}})
        p.read(name, *field);
    p.read("WallJumpCheckDist", pl.WallJumpCheckDist);
}

GameObject& child(GameObject& parent, const std::string& name, eng::Vec2 local) {
    GameObject& c = GameObject::create(parent.name() + "/" + name);
    c.transform().setParent(&parent.transform(), false);
    c.transform().setLocalPosition({local.x, local.y, 0});
    return c;
}

// A sprite with its animation state machine from the art ("anim/spring.anim.json").
eng::SpriteRenderer& look(GameObject& o, const std::string& controller, int order = 0) {
    auto& r = o.addComponent<eng::SpriteRenderer>();
    r.sortingOrder = order;
    o.addComponent<eng::Animator>(controller);
    return r;
}

// Sorting orders within "Default": devices under the bunny, its dusts over it.
constexpr int kBunnyOrder = 10, kDustOrder = 20;

// The bunny's sprite object: the bunny art has its feet 8 px under its pivot,
// so the sprite sits where the collider's bottom is.
GameObject& bunnySprite(GameObject& o, eng::Vec2 colliderSize) {
    GameObject& s = child(o, "Sprite", {0, 8 - colliderSize.y / 2});
    look(s, "anim/bunny.anim.json", kBunnyOrder);
    s.addComponent<PlayerSpriteAnimationHelper>();
    s.addComponent<AnimatorEvents>();
    return s;
}

// The run dust: small puffs left behind at the feet while running and sliding.
void runDust(GameObject& o, eng::Vec2 colliderSize) {
    GameObject& d = child(o, "RunDust", {-4, -colliderSize.y / 2 + 1});
    auto& e = d.addComponent<eng::ParticleEmitter>();
    e.playOnAwake = false;
    e.rateOverTime = 14;
    e.lifetime = 0.35f;
    e.velocityMin = {-12, 4};
    e.velocityMax = {4, 14};
    e.gravity = {0, -10};
    e.spawnHalfSize = {1, 0};
    e.startColor = {1, 1, 1, 0.9f};
    e.endColor = {1, 1, 1, 0};
    e.startSize = 5;
    e.endSize = 2;
    e.maxParticles = 16;
    e.sortingOrder = kDustOrder;
    if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load("sprites/dust_run.json")) e.sprite = sheet->sprite(1);
}

// Switched-off templates the pools copy: a one-shot puff per jump kind.
std::array<GameObject*, PlayerDustPools::KindCount> dustTemplates(const std::string& owner) {
    std::array<GameObject*, PlayerDustPools::KindCount> out{};
    for (int k = 0; k < PlayerDustPools::KindCount; ++k) {
        const std::string kind = PlayerDustPools::Names[size_t(k)];
        GameObject& t = GameObject::create(owner + " dust " + kind, false);
        look(t, "anim/dust_" + kind + ".anim.json", kDustOrder);
        t.addComponent<ParticleController>();
        out[size_t(k)] = &t;
    }
    return out;
}

// The dead bunny: drawn upside down in the bunny's skin, it drops out of the
// picture and fades (the player destroys its copy after 2 s anyway).
GameObject& deadBunnyTemplate(const std::string& owner) {
    GameObject& t = GameObject::create(owner + " bunny_dead", false);
    GameObject& body = child(t, "body", {0, 0});
    body.transform().setLocalScale({1, -1, 1});
    auto& r = body.addComponent<eng::SpriteRenderer>();
    r.sortingOrder = kDustOrder;
    if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load("sprites/bunny.json")) r.sprite = sheet->sprite(0);
    auto& fall = body.addComponent<Particle>();
    fall.Speed = {0, -1.5f};
    fall.Life = 2;
    fall.startingColor = {1, 1, 1, 1};
    fall.finalColor = {1, 1, 1, 0};
    return t;
}

std::vector<SpriteSheetVariant> skinSheets() {
    std::vector<SpriteSheetVariant> out{SpriteSheetVariant::fromSheet("sprites/bunny.json")};
    for (int i = 1; i <= 5; ++i) out.push_back(SpriteSheetVariant::fromSheet("sprites/bunny_skin" + std::to_string(i) + ".json"));
    return out;
}

void buildPlayer(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.tag() == "Untagged") o.setTag("Player");
    auto& binder = o.addComponent<MapRefBinder>();
    auto& normal = o.addComponent<eng::BoxCollider>(def.size);
    // Ducking keeps the feet where they are and lowers the head.
    float duckingHeight = def.size.y * 0.6f;
    p.read("duckingHeight", duckingHeight);
    auto& ducking = o.addComponent<eng::BoxCollider>(eng::Vec2{def.size.x, duckingHeight},
                                                     eng::Vec2{0, (duckingHeight - def.size.y) / 2});
    ducking.setEnabled(false);
    // The sprite step comes before the player in each frame (see PlayerSprite.h).
    o.addComponent<PlayerSprite>();
    auto& pl = o.addComponent<Player>();
    pl.myNormalCollider = &normal;
    pl.myDuckingCollider = &ducking;
    pl.canPushBlock = true;
    readActorFields(pl, p);
    // Map-wide tuning first, so that the player object can still override it.
    LevelTuning::apply(pl, def.map ? &const_cast<eng::TiledMap*>(def.map)->properties() : nullptr);
    playerFields(pl, p);
    o.addComponent<PlayerSpritesHolder>().SheetVariants = skinSheets();
    o.addComponent<PlayerDustPools>(dustTemplates(o.name()));
    // Made after the player, so that the skin swap runs after the player's sprite step.
    pl.SpriteHolder = &bunnySprite(o, def.size).transform();
    runDust(o, def.size);
    o.getComponent<PlayerSprite>()->findParts();
    pl.bunny_dead = &deadBunnyTemplate(o.name());
    binder.add(MapRef::read(p, "bunny_dead", def), [&pl](GameObject& t) { pl.bunny_dead = &t; });
    binder.add(MapRef::read(p, "SpriteHolder", def), [&pl](GameObject& t) { pl.SpriteHolder = &t.transform(); });
}

// The looks the worlds' devices are drawn in (tools/art/device_looks.py), and
// the one each tileset's theme wears when the map names none.
constexpr std::array<std::string_view, 7> kLooks{"plank", "sandstone", "ice", "mine", "crust", "stone", "oak"};

std::string worldLook(const ObjectDef& def) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kThemeLooks{{
        {"desert", "sandstone"}, {"snow", "ice"}, {"caves", "mine"}, {"volcano", "crust"}, {"castle", "stone"},
        {"castle_keep", "oak"}}};
    if (def.map && !def.map->tilesets().empty()) {
        const std::string& theme = def.map->tilesets().front().theme;
        for (const auto& [t, look] : kThemeLooks)
            if (t == theme) return std::string(look);
    }
    return "plank";
}

// The map's "look", else the world's. Only known looks are accepted, so the
// name never walks the asset folders.
std::string deviceLook(Properties& p, const ObjectDef& def, const char* device) {
    std::string look = worldLook(def);
    p.read("look", look);
    if (std::find(kLooks.begin(), kLooks.end(), look) == kLooks.end())
        p.fail("look \"" + look + "\" is not a " + device + " look (plank, sandstone, ice, mine, crust, stone, oak)");
    return look;
}

// A falling platform wears its world's look: "ice" -> anim/falling_platform_ice.anim.json,
// the meadow's plank has no suffix.
std::string platformArt(Properties& p, const ObjectDef& def, const std::string& device) {
    const std::string look = deviceLook(p, def, "platform");
    return "anim/" + device + (look == "plank" ? std::string() : "_" + look) + ".anim.json";
}

// A moving solid's picture is drawn for its size: the sheet has one still frame
// per size, tagged "WxH"; the box wears the nearest one.
eng::Sprite sizedPicture(const std::string& sheetPath, eng::Vec2 size) {
    const eng::SpriteSheet* sheet = eng::SpriteSheet::load(sheetPath);
    if (!sheet) return {};
    int best = -1;
    float bestGap = 0;
    for (const eng::SpriteClip& c : sheet->clips()) {
        int w = 0, h = 0;
        if (std::sscanf(c.name.c_str(), "%dx%d", &w, &h) != 2) continue;
        const float gap = std::abs(float(w) - size.x) + std::abs(float(h) - size.y);
        if (best < 0 || gap < bestGap) best = c.from, bestGap = gap;
    }
    return best < 0 ? sheet->sprite(0) : sheet->sprite(best);
}

// The sprite of a moving solid sits on a child at its centre, so that the
// platform's turn pop scales the picture and never the collider.
template <typename Solid>
void buildMovingSolid(GameObject& o, const ObjectDef& def, Properties& p, const std::string& sheet) {
    box(o, def, p);
    GameObject& sprite = child(o, "sprite", {0, 0});
    sprite.addComponent<eng::SpriteRenderer>(sizedPicture(sheet, def.size));
    auto& s = o.addComponent<Solid>();
    s.SpriteHolder = &sprite.transform();
    p.read("Speed", s.Speed);
    s.bumper_layer = eng::Layers::mask({"Bumper"});
    s.entities_layer = eng::Layers::mask({"Default", "Solid", "Entities"});
    p.readLayerMask("bumper_layer", s.bumper_layer);
    p.readLayerMask("entities_layer", s.entities_layer);
}

// The checkpoint's flower stands on the checkpoint's foot; its two butterflies
// rest on it and fly off once the checkpoint is taken.
void checkpointLook(GameObject& o, const ObjectDef& def, Checkpoint& c) {
    const float foot = -def.size.y / 2;
    if (!c.flower) look(*(c.flower = &child(o, "flower", {0, foot})), "anim/checkpoint_flower.anim.json");
    if (!c.b1) look(*(c.b1 = &child(o, "b1", {-3, foot + 26})), "anim/checkpoint_b1.anim.json", 1);
    if (!c.b2) look(*(c.b2 = &child(o, "b2", {4, foot + 30})), "anim/checkpoint_b2.anim.json", 1);
}

}  // namespace

void registerPlatformerPrefabs() {
    using eng::PrefabFactory;
    installPresentationHooks();
    PrefabFactory::add("Player", buildPlayer);
    PrefabFactory::add("PushBlock", [](GameObject& o, const ObjectDef& def, Properties& p) {
        box(o, def, p);
        look(o, "anim/push_block.anim.json");
        auto& b = o.addComponent<PushBlock>();
        readActorFields(b, p);
        p.read("Gravity", b.Gravity);
        p.read("MaxFall", b.MaxFall);
    });
    PrefabFactory::add("MovingBlock", [](GameObject& o, const ObjectDef& def, Properties& p) {
        buildMovingSolid<MovingBlock>(o, def, p, "sprites/moving_block_" + deviceLook(p, def, "block") + ".json");
    });
    PrefabFactory::add("MovingPlatform", [](GameObject& o, const ObjectDef& def, Properties& p) {
        const std::string kind = deviceLook(p, def, "platform");
        buildMovingSolid<MovingPlatform>(o, def, p,
                                         "sprites/moving_platform" + (kind == "plank" ? "" : "_" + kind) + ".json");
    });
    PrefabFactory::add("FallingPlatform", [](GameObject& o, const ObjectDef& def, Properties& p) {
        box(o, def, p);
        look(o, platformArt(p, def, "falling_platform"));
        auto& f = o.addComponent<FallingPlatform>();
        p.read("timeBeforeFalling", f.timeBeforeFalling);
        p.read("destroyAfterTime", f.destroyAfterTime);
    });
    // Level geometry drawn as objects: bumps and steps finer than a tile, path
    // ends of moving solids ("layer": "Bumper"), walls ("layer": "Solid").
    PrefabFactory::add("Box", [](GameObject& o, const ObjectDef& def, Properties& p) { box(o, def, p).isStatic = true; });
    PrefabFactory::add("SpawnPoint", [](GameObject&, const ObjectDef&, Properties&) {});
    PrefabFactory::add("KillBox", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<KillBox>();
    });
    PrefabFactory::add("FirstTapStarter", [](GameObject& o, const ObjectDef&, Properties& p) {
        p.read("startDelay", o.addComponent<FirstTapStarter>().startDelay);
    });
    PrefabFactory::add("GameManager", [](GameObject& o, const ObjectDef&, Properties& p) {
        p.read("TileSize", o.addComponent<GameManager>().TileSize);
    });
    PrefabFactory::add("Checkpoint", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        auto& c = o.addComponent<Checkpoint>();
        p.read("spawnDirection", c.spawnDirection);
        p.read("checkpoint_idx", c.checkpoint_idx);
        binder.add(MapRef::read(p, "SpawnPoint", def), [&c](GameObject& t) { c.SpawnPoint = &t.transform(); });
        binder.add(MapRef::read(p, "flower", def), [&c](GameObject& t) { c.flower = &t; });
        binder.add(MapRef::read(p, "b1", def), [&c](GameObject& t) { c.b1 = &t; });
        binder.add(MapRef::read(p, "b2", def), [&c](GameObject& t) { c.b2 = &t; });
        checkpointLook(o, def, c);
    });
    PrefabFactory::add("Spring", [](GameObject& o, const ObjectDef& def, Properties& p) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        // The spring art stands on its foot at the bottom of the trigger.
        // Each world's spring has its own pad and foot; the meadow's is the red one.
        const std::string kind = deviceLook(p, def, "spring");
        look(child(o, "sprite", {0, -def.size.y / 2}),
             "anim/spring" + (kind == "plank" ? std::string() : "_" + kind) + ".anim.json");
        p.read("multiplier", o.addComponent<Spring>().multiplier);
    });
    PrefabFactory::add("BumperController", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        // The caves bounce off a mushroom cap, the volcano off a ball of magma.
        const std::string kind = worldLook(def);
        look(o, kind == "mine" || kind == "crust" ? "anim/bumper_" + kind + ".anim.json" : "anim/bumper.anim.json");
        o.addComponent<BumperController>();
    });
    PrefabFactory::add("Refill", [](GameObject& o, const ObjectDef& def, Properties&) {
        o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
        o.addComponent<Refill>();
    });
    PrefabFactory::add("PixelCameraController", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        // The level's view: 150 pixels high, drawn by the presenter as the main camera.
        if (o.tag() == "Untagged") o.setTag("MainCamera");
        auto& cam = o.addComponent<eng::Camera>();
        p.read("orthographicSize", cam.orthographicSize);
        p.read("backgroundColor", cam.backgroundColor);  // seen where a wide view reaches past the backgrounds
        auto& c = o.addComponent<PixelCameraController>();
        p.read("canFollow", c.canFollow);
        p.read("m_XOffset", c.m_XOffset);
        p.read("m_YOffset", c.m_YOffset);
        p.read("m_XDampTime", c.m_XDampTime);
        p.read("m_YDampTime", c.m_YDampTime);
        p.read("m_EnableBounds", c.m_EnableBounds);
        p.read("m_MinX", c.m_MinX);
        p.read("m_MaxX", c.m_MaxX);
        p.read("m_MinY", c.m_MinY);
        p.read("m_MaxY", c.m_MaxY);
        binder.add(MapRef::read(p, "m_Target", def), [&c](GameObject& t) { c.m_Target = &t.transform(); });
    });
    PrefabFactory::add("CameraMovement", [](GameObject& o, const ObjectDef& def, Properties& p) {
        auto& binder = o.addComponent<MapRefBinder>();
        // The smooth camera is the level's view too: it sizes the main camera it sits on.
        if (o.tag() == "Untagged") o.setTag("MainCamera");
        o.addComponent<eng::Camera>();
        auto& c = o.addComponent<CameraMovement>();
        p.read("dampTime", c.dampTime);
        p.read("deltaX", c.deltaX);
        p.read("deltaY", c.deltaY);
        p.read("moveYAxis", c.moveYAxis);
        p.read("dropCamera", c.dropCamera);
        p.read("duration", c.duration);
        p.read("movDuration", c.movDuration);
        p.read("zoom1", c.zoom1);
        p.read("zoom2", c.zoom2);
        binder.add(MapRef::read(p, "target", def), [&c](GameObject& t) { c.target = &t.transform(); });
    });
    PrefabFactory::add("ScreenFader", [](GameObject& o, const ObjectDef&, Properties& p) {
        auto& f = o.addComponent<ScreenFader>();
        p.read("fadeSpeed", f.fadeSpeed);
        p.read("sortingOrder", f.sortingOrder);
    });
    PrefabFactory::add("SpriteFlasher", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<SpriteFlasher>(); });
    PrefabFactory::add("ImageFlasher", [](GameObject& o, const ObjectDef&, Properties& p) {
        p.read("timeToFlashFor", o.addComponent<ImageFlasher>().timeToFlashFor);
    });
    PrefabFactory::add("BackgroundRotation", [](GameObject& o, const ObjectDef&, Properties& p) {
        p.read("speed", o.addComponent<BackgroundRotation>().speed);
    });
    // A background picture behind the level ("backgrounds/world0_far.png"),
    // repeating sideways and following the camera by its parallax.
    PrefabFactory::add("ParallaxBackground", [](GameObject& o, const ObjectDef&, Properties& p) {
        auto& b = o.addComponent<eng::ParallaxBackground>();
        p.read("image", b.image);
        p.read("parallax", b.parallax);
        p.read("verticalParallax", b.verticalParallax);
        p.read("yOffset", b.yOffset);
        p.read("sortingOrder", b.sortingOrder);
        if (b.image.empty()) p.fail("property image is missing");
    });
    PrefabFactory::add("Rotate", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<Rotate>(); });
    PrefabFactory::add("ScreenShake", [](GameObject& o, const ObjectDef&, Properties&) { o.addComponent<ScreenShake>(); });
}
