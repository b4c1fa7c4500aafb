// A chase castle as a map places it: the dialogue builds its own panel, the door
// finds its boss and its dialogue, and a castle with a piece missing stops at
// load with a line that names it.
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "../level/LevelFixture.h"
#include "engine/ContentError.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/TiledMap.h"
#include "engine/render/Animator.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/LevelPrefabs.h"
#include "level/bosses/BossArenaTrigger.h"
#include "level/bosses/ChaserBoss.h"
#include "level/bosses/WalkingBoss.h"
#include "level/hazards/KillZone.h"
#include "story/LavaCastleDialogue.h"
#include "story/LavaCastleEntrance.h"
#include "story/RisingLava.h"
#include "platformer/PlatformerPrefabs.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"
#include "story/StoryPrefabs.h"
#include "story/BossLifeBar.h"
#include "story/Typewriter.h"
#include "story/WormCastleDialogue.h"
#include "story/WormCastleEntrance.h"
#include "level/enemies/WormEnemy.h"
#include "level/health/Health.h"

using nlohmann::json;

namespace {

// One entry of a Tiled object's property list. For type "object" the value is the id of another
// object in the same map, so prop("boss", "object", 3) points at the object added with id 3.
json prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

// Each test starts from a complete castle held as JSON in m_map, changes it if it needs to, and
// then sends it through the real map loader as a file. Derived fixtures keep this machinery and
// replace the objects with another castle.
class CastleMapTest : public LevelFixture {
protected:
    // The prefabs are registered before any load because the map names its objects by class, such
    // as "ChaserBoss", and the loader has to find a builder for each name. The process id in the
    // folder name keeps test processes running side by side from overwriting each other's m.tmj.
    CastleMapTest() {
        registerPlatformerPrefabs();
        registerLevelPrefabs();
        registerStoryPrefabs();
        eng::Localization::loadDefault();
        m_dir = std::filesystem::temp_directory_path() / ("ct_castle_map_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // 40 by 10 tiles of 16 px make a map of 640 by 160 px. It has a single object layer and no
        // tiles, which is why layers[0] is used throughout and why a test that needs ground lays
        // its own.
        m_map = {{"width", 40}, {"height", 10}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
               {"tilesets", json::array()},
               {"layers", {{{"type", "objectgroup"}, {"name", "things"}, {"objects", json::array()}}}}};
        // The whole castle: two waypoints, the boss, the dialogue and the door.
        add(1, "Box", 0, 100, 0, 0, {}, true);
        add(2, "Box", 300, 100, 0, 0, {}, true);
        // The boss's path is given as the ids of the two points above, and active=false makes it
        // start switched off, which the first test checks after the load.
        add(3, "ChaserBoss", 0, 90, 40, 28,
            {prop("waypoint_0", "object", 1), prop("waypoint_1", "object", 2), prop("active", "bool", false),
             prop("maxDistanceDelta", "float", 80)});
        add(4, "ChaseCastleDialogue", 0, 0, 16, 16, {prop("speaker", "string", "crow")});
        add(5, "ChaseCastleEntrance", 200, 120, 16, 40, {prop("boss", "object", 3), prop("dialogueController", "object", 4)});
    }
    // The prefab and scene registries and the language are shared by the whole process, so they
    // are put back here for the next test. Resetting the language also covers a test that stopped
    // early while Chinese was selected.
    ~CastleMapTest() override {
        std::filesystem::remove_all(m_dir);
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
        eng::Localization::setLanguage(eng::Language::English);
    }
    // Appends one object in Tiled's terms: pixels from the map's top left corner, y growing
    // downwards. Ids must be added as 1, 2, 3 and so on without gaps, because object() finds an
    // entry by its position in the list.
    void add(int id, const char* cls, float x, float y, float w, float h, json props = json::array(), bool point = false) {
        json o = {{"id", id}, {"type", cls}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"properties", props}};
        if (point) o["point"] = true;
        m_map["layers"][0]["objects"].push_back(o);
    }
    // Id 1 is at index 0, hence the minus one. The result is a reference into m_map, so assigning
    // through it edits the map, but a scene already loaded does not change until loadScene writes
    // the file again.
    json& object(int id) { return m_map["layers"][0]["objects"][id - 1]; }
    // Writes m_map as it stands now, then loads it at once as scene 901. The map returned belongs
    // to the current MapData::Instance, so a test that loads twice takes a new reference after the
    // second load.
    const eng::TiledMap& loadScene() {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(m_dir / "m.tmj") << m_map.dump();
        const std::filesystem::path file = m_dir / "m.tmj";
        // The path is captured by value because the registry keeps the callback after this
        // function has returned.
        eng::SceneRegistry::add(901, "castle_map", [file](eng::Scene&) { eng::MapData::loadIntoScene(file); });
        m_world.loadSceneNow(901);
        return eng::MapData::Instance->map();
    }
    // Turns a failed load into text the tests can search. A load that succeeds gives "no error",
    // which holds none of the expected fragments, so a check that was missed fails with a readable
    // message. Any other kind of exception is let through and fails the test.
    std::string loadError() {
        try {
            loadScene();
        } catch (const eng::ContentError& e) {
            return e.what();
        }
        return "no error";
    }
    std::filesystem::path m_dir;
    json m_map;
};

TEST_F(CastleMapTest, TheDoorFindsItsWaitingBossAndADialogueWithItsOwnPanel) {
    const eng::TiledMap& m = loadScene();
    auto* door = m.objectById(5)->getComponent<ChaseCastleEntrance>();
    auto* dialogue = m.objectById(4)->getComponent<ChaseCastleDialogue>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(door->boss, m.objectById(3));
    EXPECT_FALSE(door->boss->activeSelf());
    EXPECT_EQ(door->dialogueController, dialogue);
    // The map object sets nothing but the speaker, so the animator, the text and the portrait
    // checked from here on must have been put in place during the load.
    ASSERT_NE(dialogue->animator, nullptr);
    EXPECT_EQ(dialogue->animator->getComponent<eng::Animator>()->currentStateName(), "Hidden");
    ASSERT_NE(dialogue->textDialogue, nullptr);
    ASSERT_NE(dialogue->goImageSpeaker, nullptr);
    EXPECT_EQ(dialogue->spritesSpeaker.size(), 2u);
    EXPECT_FALSE(dialogue->goImageSpeaker->activeSelf()) << "no portrait before the dialogue";
    dialogue->startDialogue();
    step(84);  // 1.4 s: the portrait is up and line 0 is being typed
    EXPECT_TRUE(dialogue->goImageSpeaker->activeSelf());
    EXPECT_FALSE(dialogue->textDialogue->text().empty());
}

// Each dialogue line of these castles (lines 0-3 under each prefix), in both languages, fits
// the text's box with every character laid out.
void expectLinesFit(eng::Text& text, std::initializer_list<const char*> prefixes) {
    // The box is the size given to the text's RectTransform. A failed ASSERT in this helper leaves
    // the helper only, not the test that called it, and the helper has to return void for ASSERT
    // to be usable at all.
    const eng::Vec2 box = text.gameObject().getComponent<eng::RectTransform>()->sizeDelta;
    ASSERT_GT(box.x, 0);
    for (auto language : {eng::Language::English, eng::Language::SimplifiedChinese}) {
        eng::Localization::setLanguage(language);
        for (const char* prefix : prefixes)
            for (int i = 0; i < 4; ++i) {
                // The prefix ends in an underscore, so "cutscene_boss_1_" with i = 2 gives the key
                // "cutscene_boss_1_2".
                const std::string key = prefix + std::to_string(i);
                // Checked before the text is fetched, so a line missing in one language is
                // reported by its key instead of being measured as some other text.
                ASSERT_TRUE(eng::Localization::has(key)) << key;
                text.setText(eng::Localization::get(key));
                const eng::TextLayout& lay = text.layoutFor(box);
                EXPECT_LE(lay.contentSize().y, box.y) << key << " in " << eng::Localization::languageCode();
                EXPECT_LE(lay.contentSize().x, box.x) << key;
                // The two size checks would also pass if characters that did not fit were simply
                // left out, so the number of glyphs laid out is compared with the number of
                // characters in the text.
                EXPECT_EQ(int(lay.glyphs().size()), story::characterCount(text.text())) << key << ": every character is laid out";
            }
    }
    eng::Localization::setLanguage(eng::Language::English);
}

TEST_F(CastleMapTest, EveryLineOfTheChaseCastlesFitsThePanelsBoxInBothLanguages) {
    const eng::TiledMap& m = loadScene();
    // Both sets of lines are measured in the one panel this map's dialogue builds.
    expectLinesFit(*m.objectById(4)->getComponent<ChaseCastleDialogue>()->textDialogue,
                   {"cutscene_boss_1_", "cutscene_boss_3_"});
}

// Each case replaces the whole property list of one object; nothing is merged. A case therefore
// repeats the properties that should stay valid: "no boss" still passes the dialogueController, so
// the boss is the piece the error has to name.
TEST_F(CastleMapTest, ACastleWithAPieceMissingIsAContentErrorNamingIt) {
    struct Case {
        const char* what;
        int object;
        json props;
        const char* fragment;
    };
    // A copy taken before the loop, compared at the end to show that the cases put the map back as
    // they found it.
    const json bossProps = object(3)["properties"];
    // The wrong references come in two kinds. Id 1 exists but is a plain Box, so it fails on its
    // type, while id 77 is not among the map's ids 1 to 5, so it fails on the lookup.
    for (const Case& c : {
             Case{"no boss", 5, {prop("dialogueController", "object", 4)}, "needs its boss"},
             Case{"no dialogue", 5, {prop("boss", "object", 3)}, "needs its dialogueController"},
             Case{"a boss that is a waypoint", 5, {prop("boss", "object", 1), prop("dialogueController", "object", 4)},
                  "boss is not a ChaserBoss"},
             Case{"a waypoint not in the map", 3, {prop("waypoint_0", "object", 1), prop("waypoint_1", "object", 77)},
                  "waypoint_1 is not an object of the map"},
             Case{"no path", 3, json::array(), "needs its path"},
             Case{"a speaker without portraits", 4, {prop("speaker", "string", "nobody")}, "no portraits"},
         }) {
        const json saved = object(c.object)["properties"];
        object(c.object)["properties"] = c.props;
        const std::string error = loadError();
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("m.tmj"), std::string::npos) << c.what << ": the line names the map";
        // The good properties go back before the next case, so each load has one broken object.
        // clearLevel then removes what this load left behind, so the next one starts from an empty
        // level.
        object(c.object)["properties"] = saved;
        clearLevel();
    }
    EXPECT_EQ(object(3)["properties"], bossProps);
}

// Castle 2 as a map places it: the worm, its dialogue, the door with the doors
// and two lock tiles; the worm's death is the defeat that clears the locks.
class WormCastleMapTest : public CastleMapTest {
protected:
    // The base constructor has already added the five objects of the chase castle. The list is
    // emptied first so that the new ids start at 1 again and still match their positions for
    // object().
    WormCastleMapTest() {
        m_map["layers"][0]["objects"] = json::array();
        add(1, "WormEnemy", 400, 140, 14, 8, {prop("maxHealth", "int", 3), prop("Facing", "string", "Left")});
        add(2, "WormCastleDialogue", 0, 0, 16, 16, {prop("roomView", "string", "300,40")});
        add(3, "CastleDoor", 60, 112, 16, 48);
        add(4, "LockTile", 560, 144, 16, 16);
        add(5, "LockTile", 560, 128, 16, 16);
        // The order of these properties matters to the last worm test, which edits them by index:
        // 0 is the boss and 3 is lockTile_0.
        add(6, "WormCastleEntrance", 100, 120, 16, 40,
            {prop("boss", "object", 1), prop("dialogueController", "object", 2), prop("doors", "object", 3),
             prop("lockTile_0", "object", 4), prop("lockTile_1", "object", 5), prop("roomView", "string", "300,40")});
    }
};

TEST_F(WormCastleMapTest, TheDoorFindsItsWormDoorsAndLocksAndTheWormsDeathClearsThem) {
    const eng::TiledMap& m = loadScene();
    auto* door = m.objectById(6)->getComponent<WormCastleEntrance>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->boss, m.objectById(1)->getComponent<WormEnemy>());
    EXPECT_EQ(door->dialogueController, m.objectById(2)->getComponent<WormCastleDialogue>());
    EXPECT_EQ(door->doors, m.objectById(3));
    ASSERT_EQ(door->lockTiles.size(), 2u);
    // The numbered properties lockTile_0 and lockTile_1 become one list in the same order, so
    // index 1 is object 5.
    EXPECT_EQ(door->lockTiles[1], m.objectById(5));
    ASSERT_NE(door->hudFight, nullptr);
    auto* lifeBar = door->hudFight->getComponent<BossLifeBar>();
    ASSERT_NE(lifeBar, nullptr);
    Health* health = m.objectById(1)->getComponent<Health>();
    EXPECT_EQ(lifeBar->health, health);
    step();
    EXPECT_EQ(door->boss->maxRun, 0) << "held still";
    EXPECT_FALSE(door->doors->colliders().front()->enabled()) << "the doors stand open";
    // The worm has 3 health from the map, so one point of damage leaves 2 and the bar must show
    // 2/3. The bar is read after a step, which gives it a frame to follow the health.
    health->takeDamage(1);
    step();
    EXPECT_FLOAT_EQ(lifeBar->fill->fillAmount, 2.0f / 3);
    // Takes the remaining 2 points. At 60 steps a second, the 90 steps below are 1.5 s, in which
    // the locks have begun to clear but are not finished, and the 120 after that give them 2 s
    // more to disappear.
    health->takeDamage(2);
    step(90);  // its death event, then the locks start to go
    EXPECT_TRUE(door->clearingLocks());
    EXPECT_EQ(door->hudFight->getComponent<eng::Animator>()->currentStateName(), "BossHudHideLifebar");
    step(120);
    EXPECT_FALSE(door->lockTiles[0]->activeSelf());
    EXPECT_FALSE(door->lockTiles[1]->activeSelf());
}

// Here a case names one property to drop and the rest are kept, so the load can fail on that
// property alone. Dropping lockTile_0 while lockTile_1 stays is still an error: the numbering has
// to start at 0.
TEST_F(WormCastleMapTest, ACastleTwoWithAPieceMissingIsAContentErrorNamingIt) {
    struct Case {
        const char* what;
        int object;
        const char* drop;
        const char* fragment;
    };
    for (const Case& c : {Case{"no boss", 6, "boss", "needs its boss"},
                          Case{"no doors", 6, "doors", "needs its doors"},
                          Case{"no locks", 6, "lockTile_0", "needs its lockTile_0"},
                          Case{"no room view", 2, "roomView", "needs its roomView"}}) {
        const json saved = object(c.object)["properties"];
        json kept = json::array();
        for (const json& q : saved)
            if (q["name"] != c.drop) kept.push_back(q);
        object(c.object)["properties"] = kept;
        const std::string error = loadError();
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
        object(c.object)["properties"] = saved;
        clearLevel();
    }
    // A lock that is not a lock tile, and a boss that is not a worm.
    object(6)["properties"][3] = prop("lockTile_0", "object", 3);
    // Object 3 is the CastleDoor, which exists but is no lock tile. The lock is then set back to 4
    // before the boss is pointed at the same door, so the second error can come only from the
    // boss.
    EXPECT_NE(loadError().find("lockTile_0 is not a LockTile"), std::string::npos);
    clearLevel();
    object(6)["properties"][3] = prop("lockTile_0", "object", 4);
    object(6)["properties"][0] = prop("boss", "object", 3);
    EXPECT_NE(loadError().find("boss is not a WormEnemy"), std::string::npos);
}

}  // namespace

// Castle 4 as a map places it: the walking boss with its arena's ends, the
// arena trigger, the lava with its target and kill zone, and the dialogue with
// the top of the tower its camera pans up to.
class LavaCastleMapTest : public CastleMapTest {
protected:
    // As in the worm castle, the base's objects are thrown away so that ids and positions agree.
    // The boss stands at x 400 between patrol ends at 300 and 500, and the door ties boss, arena,
    // dialogue, doors and lava together by id.
    LavaCastleMapTest() {
        m_map["layers"][0]["objects"] = json::array();
        add(1, "Box", 100, 20, 0, 0, {}, true);  // the lava's target
        add(2, "Box", 100, 10, 0, 0, {}, true);  // the top of the tower
        add(3, "WalkingBoss", 400, 100, 40, 40,
            {prop("maxHealth", "int", 3), prop("patrolLeft", "float", 300), prop("patrolRight", "float", 500),
             prop("damageFromPlayer", "int", 1)});
        add(4, "BossArenaTrigger", 300, 80, 16, 64);
        add(5, "RisingLava", 0, 150, 600, 32, {prop("lavaTarget", "object", 1), prop("lavaSpeed", "float", 12)});
        add(6, "LavaCastleDialogue", 0, 0, 16, 16, {prop("cameraTarget", "object", 2)});
        add(7, "CastleDoor", 560, 40, 16, 48);
        add(8, "LavaCastleEntrance", 50, 120, 16, 40,
            {prop("boss", "object", 3), prop("arena", "object", 4), prop("dialogueController", "object", 6),
             prop("doors", "object", 7), prop("lava", "object", 5)});
    }
};

TEST_F(LavaCastleMapTest, ThePiecesFindEachOtherAndTheBossFallsWhenItsHealthIsGone) {
    const eng::TiledMap& m = loadScene();
    step();  // started: health full, the doors shut
    auto* boss = m.objectById(3)->getComponent<WalkingBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->patrolLeft, 300);
    EXPECT_FLOAT_EQ(boss->patrolRight, 500);
    EXPECT_EQ(boss->damageFromPlayer, 1);
    EXPECT_FALSE(boss->canMove) << "it waits for the bunny to enter its arena";
    EXPECT_NE(m.objectById(4)->getComponent<BossArenaTrigger>(), nullptr);
    auto* lava = m.objectById(5)->getComponent<RisingLava>();
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->lavaTarget, m.objectById(1));
    EXPECT_FLOAT_EQ(lava->lavaSpeed, 12);
    EXPECT_NE(m.objectById(5)->getComponent<KillZone>(), nullptr) << "the lava kills";
    auto* dialogue = m.objectById(6)->getComponent<LavaCastleDialogue>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->cameraTarget, m.objectById(2));
    EXPECT_EQ(dialogue->spritesSpeaker.size(), 2u);
    ASSERT_NE(dialogue->imageSpeaker2, nullptr);
    EXPECT_TRUE(dialogue->imageSpeaker2->sprite.valid()) << "the chicks' side has its portrait";
    Health* health = m.objectById(3)->getComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->maxHealth, 3);
    // Leaves 1 of the 3 health points, so the boss must still be alive. The last point is taken
    // further down, once the boss and the lava are moving.
    health->takeDamage(2);
    EXPECT_FALSE(boss->dead);
    auto* door = m.objectById(8)->getComponent<LavaCastleEntrance>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->lava, lava);
    EXPECT_EQ(door->dialogueController, dialogue);
    EXPECT_TRUE(door->doors->colliders().front()->enabled()) << "the way on is shut until the boss is beaten";
    // The doors' art stands on its feet: the object sits on the box's bottom edge (y 72 of a 160 px map).
    const eng::Rect shut = door->doors->colliders().front()->bounds();
    // Map y runs down and world y runs up. The door's top is at map y 40 and its bottom at 40 + 48
    // = 88, which in a map 160 px high become 160 - 40 = 120 and 160 - 88 = 72.
    EXPECT_FLOAT_EQ(shut.minY, 72);
    EXPECT_FLOAT_EQ(shut.maxY, 120);
    EXPECT_FLOAT_EQ(door->doors->transform().position().y, 72);
    // Lava and boss are set going before the final blow. If they were at rest, the later checks
    // that the lava stops and the boss stays where it fell would pass without proving anything.
    lava->lavaMoving = true;
    boss->canMove = true;
    boss->moveX = 1;
    step(10);
    health->takeDamage(1);
    // No step runs between the damage and these checks, so death, defeat and the opening of the
    // doors must all happen inside the takeDamage call.
    EXPECT_TRUE(boss->dead);
    EXPECT_TRUE(door->defeated()) << "the last stomp ends the fight";
    EXPECT_FALSE(door->doors->colliders().front()->enabled()) << "the doors open with it";
    const float fellAt = boss->transform().position().x;
    step(90);  // its death event
    EXPECT_FLOAT_EQ(boss->transform().position().x, fellAt) << "the fallen king lies where he fell";
    EXPECT_FLOAT_EQ(door->hudFight->getComponent<BossLifeBar>()->fill->fillAmount, 0) << "an empty bar";
    EXPECT_TRUE(door->defeated());
    EXPECT_FALSE(door->doors->colliders().front()->enabled()) << "the doors open";
    EXPECT_FALSE(lava->lavaMoving) << "the lava stops with the boss";
}

// The boss as the map builds it, not only as a test wires it: a bunny coming
// down on it stomps it and bounces; one walking into its side dies.
TEST_F(LavaCastleMapTest, TheMapsBossCanBeStompedAndKillsFromTheSide) {
    const eng::TiledMap& m = loadScene();
    // The map has no tile layer, so without this box neither the boss nor the bunny would have
    // ground under it.
    box(0, 0, 800, 20);
    auto* boss = m.objectById(3)->getComponent<WalkingBoss>();
    Health* health = m.objectById(3)->getComponent<Health>();
    const float top = boss->transform().position().y + 20;
    Player& p = bunny(boss->transform().position().x, top + 30);
    p.gameObject().setLayer(0);  // where a map's bunny is
    EXPECT_TRUE(stompBounces(p));
    EXPECT_FALSE(p.playerDead);
    // One stomp costs damageFromPlayer, which the map sets to 1, so 3 becomes 2. A stomp counted
    // twice during the same contact would show here as 1.
    EXPECT_EQ(health->health, 2);
    clearLevel();

    // The side hit gets a fresh load, so the first bunny and the damaged boss play no part in it.
    const eng::TiledMap& again = loadScene();
    box(0, 0, 800, 20);
    auto* walker = again.objectById(3)->getComponent<WalkingBoss>();
    walker->canMove = true;
    // The boss walks left towards a bunny standing 60 px to its left. The loop below ends at the
    // bunny's death or after 120 steps, 2 s, so a contact that does not kill fails the test
    // instead of hanging it.
    walker->moveX = -1;
    Player& q = stillBunny(walker->transform().position().x - 60, 20);
    q.gameObject().setLayer(0);
    for (int f = 0; f < 120 && !q.playerDead; ++f) step();
    EXPECT_TRUE(q.playerDead);
}

// The panel with two portraits has the narrower box: the last castle's lines fit it too.
TEST_F(LavaCastleMapTest, EveryLineFitsTheTwoPortraitPanelsBoxInBothLanguages) {
    const eng::TiledMap& m = loadScene();
    expectLinesFit(*m.objectById(6)->getComponent<LavaCastleDialogue>()->textDialogue, {"cutscene_boss_4_"});
}

TEST_F(LavaCastleMapTest, TheFirstEntryStartsTheDialogueAndAnEntryAfterARevivesSetsTheLavaGoingAgain) {
    const eng::TiledMap& m = loadScene();
    // The bunny is put far from the door, which spans x 50 to 66, and the test calls
    // onTriggerEnter itself, so the moment of each entry is exact.
    Player& p = stillBunny(400, 400);
    step();
    auto* door = m.objectById(8)->getComponent<LavaCastleEntrance>();
    auto* lava = m.objectById(5)->getComponent<RisingLava>();
    eng::Collider& body = *p.gameObject().colliders().front();
    p.moveX = 1;
    // The same call is made three times with three results: it starts the dialogue, does nothing
    // while the dialogue runs, and sets the lava moving again once the dialogue is over.
    door->onTriggerEnter(body);
    EXPECT_TRUE(door->dialogueController->running());
    EXPECT_FALSE(p.playerStart) << "the bunny waits while the boss speaks";
    // At 60 steps a second, 0.6 s is 36 steps. The checks sit on either side of it: after 33 steps
    // the bunny still walks, and after 33 + 4 = 37 it has stopped.
    step(33);
    EXPECT_EQ(p.moveX, 1) << "a few steps on into the tower";
    step(4);
    EXPECT_EQ(p.moveX, 0) << "stopped 0.6 s after the door";
    door->onTriggerEnter(body);
    EXPECT_EQ(door->dialogueController->runs(), 1) << "one dialogue";
    EXPECT_FALSE(lava->lavaMoving) << "not before the dialogue ends";
    step(1200);  // 20 s: the dialogue is over and the lava rises
    EXPECT_FALSE(door->dialogueController->running());
    EXPECT_TRUE(lava->lavaMoving);
    lava->lavaMoving = false;  // stopped by the bunny's death
    door->onTriggerEnter(body);
    EXPECT_TRUE(lava->lavaMoving) << "back in after the revive";
    EXPECT_EQ(door->dialogueController->runs(), 1);
}

TEST_F(LavaCastleMapTest, ALavaCastleWithAPieceMissingIsAContentErrorNamingIt) {
    struct Case {
        const char* what;
        int object;
        json props;
        const char* fragment;
    };
    // As in the chase castle's table, a case's list replaces all of the object's properties. In
    // the swapped case 600 is right of 500, and both values are present, so it is their order that
    // is refused, not a missing end.
    for (const Case& c : {
             Case{"no lava target", 5, json::array(), "needs its lavaTarget"},
             Case{"a lava target not in the map", 5, {prop("lavaTarget", "object", 77)},
                  "lavaTarget is not an object of the map"},
             Case{"no tower top", 6, json::array(), "needs its cameraTarget"},
             Case{"no doors", 8, {prop("boss", "object", 3), prop("arena", "object", 4), prop("dialogueController", "object", 6), prop("lava", "object", 5)},
                  "needs its doors"},
             Case{"a boss that is the lava", 8,
                  {prop("boss", "object", 5), prop("arena", "object", 4), prop("dialogueController", "object", 6),
                   prop("doors", "object", 7), prop("lava", "object", 5)},
                  "boss is not a WalkingBoss"},
             Case{"an arena that is a point", 8,
                  {prop("boss", "object", 3), prop("arena", "object", 1), prop("dialogueController", "object", 6),
                   prop("doors", "object", 7), prop("lava", "object", 5)},
                  "arena is not a BossArenaTrigger"},
             Case{"the arena's ends swapped", 3, {prop("patrolLeft", "float", 600), prop("patrolRight", "float", 500)},
                  "patrolLeft must be left of patrolRight"},
         }) {
        const json saved = object(c.object)["properties"];
        object(c.object)["properties"] = c.props;
        const std::string error = loadError();
        // The fragment contains the property's name as well as the complaint, so an error about a
        // different piece of the castle does not pass for the expected one.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("m.tmj"), std::string::npos) << c.what << ": the line names the map";
        object(c.object)["properties"] = saved;
        clearLevel();
    }
}
