// Level maps place the hazards, pick-ups, enemies and devices by class name;
// the builders read their fields by name and link the objects they refer to.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "engine/ContentError.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/TiledMap.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "level/LevelPrefabs.h"
#include "level/devices/BreakableBlock.h"
#include "level/devices/FinishFlag.h"
#include "level/devices/LeverController.h"
#include "level/devices/PortalController.h"
#include "level/enemies/WallCrawlerEnemy.h"
#include "level/enemies/WormEnemy.h"
#include "level/hazards/Cannon.h"
#include "level/hazards/FireWheel.h"
#include "level/hazards/ProjectileSpawner.h"
#include "level/hazards/Spike.h"
#include "level/health/Health.h"
#include "level/pickups/Carrot.h"
#include "level/pickups/CollectibleMovement.h"
#include "level/pickups/Crown.h"
#include "platformer/FallingPlatform.h"
#include "platformer/MovingBlock.h"
#include "platformer/MovingPlatform.h"
#include "platformer/PlatformerPrefabs.h"

using nlohmann::json;

namespace {

// Writes small Tiled maps as JSON, loads them through the registered prefab builders and checks
// the objects that come out. A test fills the object layer with add and prop, then calls
// loadScene, which saves the map to a temporary file and builds it as a scene, or load, which
// reads it straight into the running world to catch content errors. Objects are found again by the
// id they had in the map. Tests that run a table empty the object layer before a case and clear
// the level after it, so ids can be reused.
json prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

class PrefabsTest : public LevelFixture {
protected:
    // The builders must be registered before a map is loaded, because objects are made by class
    // name. The destructor clears the factory and the scene registry again, so a test starts from
    // its own registrations. The process id in the folder name keeps test programs running at the
    // same time out of each other's files.
    PrefabsTest() {
        registerPlatformerPrefabs();
        registerLevelPrefabs();
        m_dir = std::filesystem::temp_directory_path() / ("ct_level_prefabs_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // 40 x 10 tiles; Tiled's y runs down from the top (160 px).
        m_map = {{"width", 40}, {"height", 10}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
               {"tilesets", json::array()},
               {"layers", {{{"type", "objectgroup"}, {"name", "things"}, {"objects", json::array()}}}}};
    }
    ~PrefabsTest() override {
        std::filesystem::remove_all(m_dir);
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
    }
    // Positions are the map's own: x and y give the rectangle's top-left corner, with y growing
    // downwards. On this 160 px high map a rectangle with y = 144 and height 16 has its bottom at
    // world y = 160 - 160 = 0. The id is what object properties refer to and what objectById looks
    // up.
    void add(int id, const char* cls, float x, float y, float w, float h, json props = json::array()) {
        m_map["layers"][0]["objects"].push_back(
            {{"id", id}, {"type", cls}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"properties", props}});
    }
    // Straight into the running scene: enough to see content errors.
    eng::MapData& load() {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(m_dir / "m.tmj") << m_map.dump();
        return eng::MapData::loadIntoScene(m_dir / "m.tmj");
    }
    // As a level scene is built: every object wakes up once the whole map is in.
    const eng::TiledMap& loadScene() {
        std::ofstream(m_dir / "m.tmj") << m_map.dump();
        const std::filesystem::path file = m_dir / "m.tmj";
        // The builder captures the path by value because it runs later, from loadSceneNow, and
        // must not depend on this function's locals.
        eng::SceneRegistry::add(900, "level_prefabs", [file](eng::Scene&) { eng::MapData::loadIntoScene(file); });
        m_world.loadSceneNow(900);
        // The map belongs to the scene just loaded, so tests that load in a loop take a new
        // reference after each load.
        return eng::MapData::Instance->map();
    }
    std::filesystem::path m_dir;
    json m_map;
};

TEST_F(PrefabsTest, EveryPlaceableClassBuildsFromItsPropertiesAndFindsWhatItRefersTo) {
    add(1, "Spike", 0, 144, 16, 8, {prop("direction", "int", 1)});
    add(2, "KillZone", 16, 150, 32, 10);
    add(3, "Fireball", 0, 0, 8, 8, {prop("speed", "float", 75), prop("active", "bool", false)});
    // The wheel names fireball 5, which comes after it in the layer, so references must resolve
    // whatever the order. The spawner, the flag and the first portal also point forward.
    add(4, "FireWheel", 100, 50, 16, 16,
        {prop("rotationDir", "int", -1), prop("rotationSpeed", "float", 120), prop("fireball_0", "object", 5)});
    add(5, "Fireball", 100, 30, 8, 8, {prop("speed", "float", 0)});
    add(6, "Cannon", 200, 128, 16, 16, {prop("direction", "int", -1), prop("coolDown", "float", 3)});
    add(7, "Projectile", 0, 0, 6, 6,
        {prop("Speed", "string", "3,0"), prop("DamageOnHit", "int", 2), prop("solid_layer", "string", "Solid"),
         prop("active", "bool", false)});
    // Object 7, the projectile, starts inactive, and the spawner must still find it: links do not
    // depend on an object being active.
    add(8, "ProjectileSpawner", 300, 100, 4, 4, {prop("projectile", "object", 7), prop("gunBarrel", "object", 9)});
    add(9, "SpawnPoint", 310, 100, 0, 0);
    add(10, "BreakableBlock", 320, 80, 16, 16);
    add(11, "Carrot", 400, 80, 12, 12);
    // The carrot has no properties of its own. Its link to the mover and its moving flag come from
    // the mover below, whose sprite property names object 11.
    add(12, "CollectibleMovement", 400, 80, 12, 12,
        {prop("endPoint_2", "string", "0,-32"), prop("speed", "float", 20), prop("sprite", "object", 11)});
    add(13, "Crown", 420, 80, 12, 12, {prop("idx", "int", 3)});
    add(14, "FinishFlag", 600, 112, 16, 48,
        {prop("firework_0", "object", 15), prop("firework_1", "object", 16), prop("firework_2", "object", 17)});
    // Ids 15 to 17, the three the flag refers to. They start inactive, and the check on firework0
    // after one step shows that loading does not light it.
    for (int i = 0; i < 3; ++i)
        add(15 + i, "Firework", 600, 40, 48, 48, {prop("variant", "int", i), prop("active", "bool", false)});
    add(18, "WormEnemy", 60, 100, 14, 8, {prop("Facing", "string", "Left"), prop("maxHealth", "int", 2)});
    add(19, "WallCrawlerEnemy", 80, 100, 8, 8,
        {prop("MaxRun", "float", 50), prop("maxHealth", "int", 3), prop("damageFromPlayer", "int", 1)});
    // The two portals name each other, so neither can be complete when the first is built. Only
    // the second gives a direction, which makes the -1 expected of the first the default value.
    add(20, "PortalController", 450, 100, 12, 28, {prop("secondPortal", "object", 21)});
    add(21, "PortalController", 500, 100, 12, 28, {prop("secondPortal", "object", 20), prop("direction", "int", 1)});
    add(22, "LeverController", 520, 128, 16, 16, {prop("leverState", "bool", false), prop("doors", "object", 23)});
    add(23, "LeverDoor", 540, 112, 16, 32);
    // No expectation reads the objects from here to the sign. They are here so that a class name
    // or a field their builders do not accept makes the load fail.
    add(24, "Door", 560, 112, 16, 32);
    add(25, "Cage", 580, 120, 24, 24);
    add(26, "HealthPotion", 590, 100, 10, 12, {prop("healAmount", "int", 2)});
    add(27, "TutorialSign", 610, 100, 16, 64);
    // Loaded as a scene rather than with load, so the links are checked after the objects have
    // woken up with the whole map in place.
    const eng::TiledMap& m = loadScene();
    step();

    auto* spike = m.objectById(1)->getComponent<Spike>();
    EXPECT_EQ(spike->direction, Spike::Directions::Down);
    auto* wheel = m.objectById(4)->getComponent<FireWheel>();
    // Just fireball_0 was given, so the list must hold one entry, with no empty slots for numbers
    // the map leaves out.
    ASSERT_EQ(wheel->fireballs.size(), 1u);
    EXPECT_EQ(wheel->fireballs[0], m.objectById(5));
    auto* cannon = m.objectById(6)->getComponent<Cannon>();
    EXPECT_FLOAT_EQ(cannon->coolDown, 3);
    ASSERT_NE(cannon->animator, nullptr);
    EXPECT_EQ(cannon->animator->currentStateName(), "cannon_right_idle");
    // The rectangle runs from y = 128 to 144 in the map, so its bottom is at world y = 16. The
    // transform sits there and not at the centre, which would be 24.
    EXPECT_FLOAT_EQ(m.objectById(6)->transform().position().y, 160 - 144);  // stands on its rectangle's bottom
    auto* spawner = m.objectById(8)->getComponent<ProjectileSpawner>();
    EXPECT_EQ(spawner->projectile, m.objectById(7));
    EXPECT_EQ(spawner->gunBarrel, &m.objectById(9)->transform());
    auto* block = m.objectById(10)->getComponent<BreakableBlock>();
    ASSERT_NE(block->myCollider, nullptr);
    // The solid collider is on another object than the block itself: its object is on the Solid
    // layer, while the block's own is not.
    EXPECT_EQ(block->myCollider->gameObject().layer(), eng::Layers::nameToLayer("Solid"));
    EXPECT_NE(m.objectById(10)->layer(), eng::Layers::nameToLayer("Solid"));  // its trigger must not stop the bunny
    auto* carrot = m.objectById(11)->getComponent<Carrot>();
    EXPECT_TRUE(carrot->moving);
    EXPECT_EQ(carrot->collectibleMovement, m.objectById(12)->getComponent<CollectibleMovement>());
    EXPECT_EQ(m.objectById(13)->getComponent<Crown>()->idx, 3);
    auto* flag = m.objectById(14)->getComponent<FinishFlag>();
    EXPECT_EQ(flag->firework2, m.objectById(17));
    EXPECT_FALSE(flag->firework0->activeSelf());
    auto* worm = m.objectById(18)->getComponent<WormEnemy>();
    EXPECT_EQ(worm->facing, Facings::Left);
    EXPECT_EQ(m.objectById(18)->layer(), eng::Layers::nameToLayer("Enemy"));
    EXPECT_EQ(m.objectById(18)->getComponent<Health>()->health, 2);
    EXPECT_EQ(m.objectById(19)->getComponent<Health>()->health, 3);
    EXPECT_EQ(m.objectById(19)->getComponent<WallCrawlerEnemy>()->damageFromPlayer, 1);
    auto* a = m.objectById(20)->getComponent<PortalController>();
    auto* b = m.objectById(21)->getComponent<PortalController>();
    EXPECT_EQ(a->secondPortalController, b);
    EXPECT_EQ(a->direction, -1);
    EXPECT_EQ(b->direction, 1);
    auto* lever = m.objectById(22)->getComponent<LeverController>();
    EXPECT_EQ(lever->doors, m.objectById(23));
    ASSERT_NE(lever->doorsRen, nullptr);
    EXPECT_TRUE(lever->spriteDoorOpen.valid());
}

TEST_F(PrefabsTest, AStompedWormFromTheMapGoesDownAtOnceAndIsRemovedWithItsDeathEvent) {
    add(1, "WormEnemy", 60, 100, 14, 8, {prop("MaxRun", "float", 0)});
    const eng::TiledMap& m = loadScene();
    eng::GameObject* wormObject = m.objectById(1);
    auto* worm = wormObject->getComponent<WormEnemy>();
    step();
    // The damage is dealt directly, without a bunny, using the worm's own damageFromPlayer. No
    // step comes between this and the state check, so the change to Death must happen inside
    // takeDamage.
    wormObject->getComponent<Health>()->takeDamage(worm->damageFromPlayer);
    EXPECT_EQ(worm->fsm.state(), WormEnemy::States::Death);
    // 55 frames are about 0.92 s and 65 about 1.08 s, so the removal has to fall between the two.
    // Changing the length of the death animation or the time of its event moves this window.
    step(55);
    EXPECT_FALSE(wormObject->destroyed());
    step(10);
    EXPECT_TRUE(wormObject->destroyed());
}

// Built from the map, the bunny stands on its default layer and the worm looks for it
// there: falling onto the worm stomps it instead of killing the bunny.
TEST_F(PrefabsTest, AMapBunnyFallingOnAMapWormStompsIt) {
    add(1, "Box", 0, 144, 640, 16, {prop("layer", "string", "Solid")});  // the floor, top at y = 16
    add(2, "WormEnemy", 100, 136, 14, 8, {prop("MaxRun", "float", 0)});  // standing on it
    // The worm's bottom is at 136 + 8 = 144 in the map, world y = 16, the floor's top, so its head
    // is at 24. The bunny's feet start at 160 - 104 = 56, which leaves 32 px to fall. Its x range,
    // 102 to 112, lies within the worm's 100 to 114, so it comes down on top and not at a side.
    add(3, "Player", 102, 90, 10, 14);                                  // above the worm, falling
    const eng::TiledMap& m = loadScene();
    auto* bunny = m.objectById(3)->getComponent<Player>();
    auto* worm = m.objectById(2)->getComponent<Health>();
    ASSERT_NE(bunny, nullptr);
    ASSERT_NE(worm, nullptr);
    bool bounced = false;
    // Stops on the frame the worm dies, so the speed read next is that of the bounce, before
    // gravity can turn it round. The 90 frames are a limit for the case where the stomp never
    // comes.
    for (int f = 0; f < 90 && !worm->dead; ++f) step();
    bounced = bunny->speed.y > 0;
    EXPECT_TRUE(worm->dead);
    EXPECT_FALSE(bunny->playerDead);
    EXPECT_TRUE(bounced) << "the stomp bounces the bunny up";
}

// Each world draws its own falling and moving platforms; the look is art only,
// so the platform's box stays the map's rectangle whatever it wears.
TEST_F(PrefabsTest, PlatformsWearTheLookTheMapNamesAndLoadItsStates) {
    struct Case { json props; const char* falling; const char* moving; };
    // No look and plank give the same art, the names without a suffix; the other looks add their
    // own name to both the falling and the moving platform's art.
    const Case cases[] = {
        {json::array(), "anim/falling_platform.anim.json", "moving_platform"},
        {{prop("look", "string", "plank")}, "anim/falling_platform.anim.json", "moving_platform"},
        {{prop("look", "string", "sandstone")}, "anim/falling_platform_sandstone.anim.json",
         "moving_platform_sandstone"},
        {{prop("look", "string", "ice")}, "anim/falling_platform_ice.anim.json", "moving_platform_ice"},
        {{prop("look", "string", "mine")}, "anim/falling_platform_mine.anim.json", "moving_platform_mine"},
        {{prop("look", "string", "crust")}, "anim/falling_platform_crust.anim.json", "moving_platform_crust"},
        {{prop("look", "string", "stone")}, "anim/falling_platform_stone.anim.json", "moving_platform_stone"},
        {{prop("look", "string", "oak")}, "anim/falling_platform_oak.anim.json", "moving_platform_oak"},
    };
    for (const Case& c : cases) {
        m_map["layers"][0]["objects"] = json::array();
        // Both platforms start from the case's properties but need their own layer, and the lift a
        // speed too, so each gets a copy and the case stays as written.
        json falling = c.props, moving = c.props;
        falling.push_back(prop("layer", "string", "Solid"));
        moving.push_back(prop("layer", "string", "OneWay"));
        moving.push_back(prop("Speed", "string", "30,0"));
        add(1, "FallingPlatform", 32, 100, 32, 8, falling);
        add(2, "MovingPlatform", 200, 100, 48, 6, moving);
        const eng::TiledMap& m = loadScene();
        step();
        const std::string look = c.props.empty() ? "(none)" : c.props[0]["value"].get<std::string>();
        auto* fall = m.objectById(1)->getComponent<eng::Animator>();
        ASSERT_NE(fall, nullptr) << look;
        EXPECT_EQ(fall->controllerPath, c.falling) << look;
        EXPECT_TRUE(fall->isInState("Idle")) << look;
        EXPECT_TRUE(fall->hasState("Fall")) << look << ": the shake and the drop must still play";
        EXPECT_EQ(m.objectById(1)->getComponent<eng::BoxCollider>()->size(), (eng::Vec2{32, 8})) << look;
        auto* lift = m.objectById(2)->getComponent<MovingPlatform>();
        ASSERT_NE(lift->spriteHolder, nullptr) << look;
        // The lift's picture is drawn by its sprite holder, not by the object that carries the
        // box. That lets the picture be 48 x 16 while the platform's rectangle is 48 x 6.
        auto* ride = lift->spriteHolder->gameObject().getComponent<eng::SpriteRenderer>();
        ASSERT_NE(ride, nullptr) << look;
        ASSERT_TRUE(ride->sprite.valid()) << look;
        EXPECT_EQ(ride->sprite.sheet->name(), c.moving) << look;
        EXPECT_EQ(ride->sprite.size(), (eng::Vec2{48, 16})) << look;
        clearLevel();
    }
}

// A falling ledge wider than its two-tile picture shows it from end to end: copies of
// the animated picture side by side, shaking with it; a two-tile ledge draws just its own.
TEST_F(PrefabsTest, AFallingLedgeWiderThanItsPictureIsDrawnAlongItsWholeLength) {
    for (float width : {32.f, 48.f, 64.f}) {
        m_map["layers"][0]["objects"] = json::array();
        add(1, "FallingPlatform", 32, 100, width, 8, {prop("layer", "string", "Solid")});
        const eng::TiledMap& m = loadScene();
        step();
        const eng::GameObject& ledge = *m.objectById(1);
        const eng::Rect box = ledge.getComponent<eng::BoxCollider>()->bounds();
        float left = 1e9f, right = -1e9f;
        int drawn = 0;
        // The pictures to measure are the renderers on the ledge's children, plus the ledge's own
        // when it is visible. Together their outer edges must match the box.
        std::vector<const eng::SpriteRenderer*> pictures;
        for (const eng::Transform* t : ledge.transform().children())
            if (auto* r = t->gameObject().getComponent<eng::SpriteRenderer>()) pictures.push_back(r);
        if (auto* own = ledge.getComponent<eng::SpriteRenderer>(); own->visible()) pictures.push_back(own);
        for (const eng::SpriteRenderer* r : pictures) {
            if (!r->visible()) continue;
            ++drawn;
            left = std::min(left, r->bounds().minX);
            right = std::max(right, r->bounds().maxX);
            // Copies must show the same frame as the ledge's own renderer, whether or not that one
            // is drawn, or the parts would shake out of step.
            EXPECT_EQ(r->sprite.frame, ledge.getComponent<eng::SpriteRenderer>()->sprite.frame) << width;
        }
        // One picture is 32 px wide. A 48 px ledge needs ceil(1.5) = 2 and a 64 px one also 2, so
        // at 48 the count alone proves little and the edge checks below show that the two pictures
        // do not stick out.
        EXPECT_EQ(drawn, width > 32 ? int(std::ceil(width / 32)) : 1) << width;
        EXPECT_NEAR(left, box.minX, 0.5f) << width;
        EXPECT_NEAR(right, box.maxX, 0.5f) << width;
        clearLevel();
    }
}

// With no "look" of their own, the moving blocks, lifts and springs wear the
// world of the map's first tileset, and a moving solid's picture is the one
// drawn for its box's size (the nearest when the box is between sizes); the box
// itself is always the map's.
TEST_F(PrefabsTest, MovingSolidsAndSpringsWearTheTilesetsWorldAtTheirSize) {
    struct Case { const char* theme; float w, h; const char* block; eng::Vec2 picture; const char* spring; };
    // The castle_keep row has a box between sizes: 102 x 22 takes the 104 x 24 picture. The meadow
    // row is wider than its art, so 300 x 16 gets the 128 x 16 one. An empty theme falls back to
    // plank, as meadow does.
    const Case cases[] = {
        {"desert", 32, 16, "moving_block_sandstone", {32, 16}, "anim/spring_sandstone.anim.json"},
        {"castle", 32, 32, "moving_block_stone", {32, 32}, "anim/spring_stone.anim.json"},
        {"caves", 48, 16, "moving_block_mine", {48, 16}, "anim/spring_mine.anim.json"},
        {"castle_keep", 102, 22, "moving_block_oak", {104, 24}, "anim/spring_oak.anim.json"},
        {"meadow", 300, 16, "moving_block_plank", {128, 16}, "anim/spring.anim.json"},
        {"", 16, 16, "moving_block_plank", {16, 16}, "anim/spring.anim.json"},
    };
    for (const Case& c : cases) {
        // The tileset has no tiles; it is there for its theme property, from which the blocks and
        // springs take their look. Neither object below names a look, since that would hide what
        // is tested.
        m_map["tilesets"] = json::array({{{"firstgid", 1}, {"name", "t"}, {"tilecount", 0}, {"columns", 1},
                                        {"tilewidth", 16}, {"tileheight", 16},
                                        {"properties", json::array({prop("theme", "string", c.theme)})}}});
        m_map["layers"][0]["objects"] = json::array();
        add(1, "MovingBlock", 32, 40, c.w, c.h, {prop("Speed", "string", "20,0")});
        add(2, "Spring", 200, 100, 16, 6);
        const eng::TiledMap& m = loadScene();
        step();
        auto* block = m.objectById(1)->getComponent<MovingBlock>();
        ASSERT_NE(block, nullptr) << c.theme;
        auto* art = block->spriteHolder->gameObject().getComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(art && art->sprite.valid()) << c.theme;
        EXPECT_EQ(art->sprite.sheet->name(), c.block) << c.theme;
        EXPECT_EQ(art->sprite.size(), c.picture) << c.theme << " " << c.w << "x" << c.h;
        // The box must be exactly the map's rectangle even where the picture is not, as with 102 x
        // 22, because collisions go by the box.
        EXPECT_EQ(m.objectById(1)->getComponent<eng::BoxCollider>()->size(), (eng::Vec2{c.w, c.h})) << c.theme;
        // The spring's Animator is on its first child, not on the placed object, so a change in
        // how the builder nests the art shows up here.
        auto* spring = m.objectById(2)->transform().children().at(0)->gameObject().getComponent<eng::Animator>();
        ASSERT_NE(spring, nullptr) << c.theme;
        EXPECT_EQ(spring->controllerPath, c.spring) << c.theme;
        EXPECT_TRUE(spring->hasState("SpringHit")) << c.theme;
        clearLevel();
    }
    m_map["tilesets"] = json::array();
}

// A guard with several lives wears armour so the player can tell it takes more
// than one stomp; the map may still ask for either look.
TEST_F(PrefabsTest, AWormWithSeveralLivesIsArmouredUnlessTheMapSaysOtherwise) {
    struct Case { json props; const char* controller; };
    // Without a look, a maxHealth of 2 or more brings armour, while 1 or no value leaves the worm
    // plain. A look wins over the lives both ways: plain with 3 lives stays plain, and armoured
    // needs no extra lives.
    const Case cases[] = {
        {json::array(), "anim/worm.anim.json"},
        {{prop("maxHealth", "int", 1)}, "anim/worm.anim.json"},
        {{prop("maxHealth", "int", 2)}, "anim/worm_armoured.anim.json"},
        {{prop("maxHealth", "int", 3), prop("look", "string", "armoured")}, "anim/worm_armoured.anim.json"},
        {{prop("maxHealth", "int", 3), prop("look", "string", "plain")}, "anim/worm.anim.json"},
        {{prop("look", "string", "armoured")}, "anim/worm_armoured.anim.json"},
    };
    for (const Case& c : cases) {
        m_map["layers"][0]["objects"] = json::array();
        add(1, "WormEnemy", 60, 100, 14, 8, c.props);
        const eng::TiledMap& m = loadScene();
        step();
        auto* a = m.objectById(1)->getComponent<eng::Animator>();
        EXPECT_EQ(a->controllerPath, c.controller) << c.props.dump();
        // Both controllers must offer the same state names, since the worm's behaviour is the same
        // under either look.
        EXPECT_TRUE(a->hasState("Worm_Walk") && a->hasState("Worm_Death")) << c.props.dump();
        clearLevel();
    }
}

TEST_F(PrefabsTest, AMisspelledFieldOrABadValueIsAContentError) {
    struct Case { const char* cls; json props; const char* fragment; };
    // Field names are case-sensitive: the cannon reads coolDown, so cooldown is refused instead of
    // being ignored. A look has to be one of the known names, so one written like a path, as in
    // ../ui/x, is turned down too.
    for (const Case& c : {Case{"Cannon", {prop("cooldown", "float", 2)}, "unknown property \"cooldown\""},
                          Case{"WormEnemy", {prop("Facing", "string", "Up")}, "Facing must be Left or Right"},
                          Case{"BreakableBlock", {prop("player_layer", "string", "Plyer")}, "\"Plyer\""},
                          Case{"FallingPlatform", {prop("look", "string", "lava")}, "look \"lava\" is not a platform look"},
                          Case{"MovingPlatform", {prop("look", "string", "../ui/x")}, "is not a platform look"},
                          Case{"WormEnemy", {prop("look", "string", "golden")}, "look \"golden\" is not a worm look"}}) {
        m_map["layers"][0]["objects"] = json::array();
        add(1, c.cls, 0, 0, 16, 16, c.props);
        // Stays as it is when nothing is thrown, so a case that loads without complaint fails
        // below with a readable message. Exceptions of other types are not caught here and fail
        // the test by themselves.
        std::string error = "no error";
        try {
            load();
        } catch (const eng::ContentError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.cls << ": " << error;
        // A load that fails half-way can leave objects it had already made in the running world,
        // so they are removed before the next case.
        clearLevel();
    }
}

}  // namespace
