// A chase castle as a map places it: the dialogue builds its own panel, the door
// finds its boss and its dialogue, and a castle with a piece missing stops at
// load with a line that names it.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../level/LevelFixture.h"
#include "engine/ContentError.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/TiledMap.h"
#include "engine/render/Animator.h"
#include "engine/services/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/LevelPrefabs.h"
#include "level/bosses/ChaserBoss.h"
#include "platformer/PlatformerPrefabs.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"
#include "story/StoryPrefabs.h"
#include "story/Typewriter.h"

using nlohmann::json;

namespace {

json prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

class CastleMapTest : public LevelFixture {
protected:
    CastleMapTest() {
        registerPlatformerPrefabs();
        registerLevelPrefabs();
        registerStoryPrefabs();
        eng::Localization::loadDefault();
        dir = std::filesystem::temp_directory_path() / ("ct_castle_map_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        map = {{"width", 40}, {"height", 10}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
               {"tilesets", json::array()},
               {"layers", {{{"type", "objectgroup"}, {"name", "things"}, {"objects", json::array()}}}}};
        // The whole castle: two waypoints, the boss, the dialogue and the door.
        add(1, "Box", 0, 100, 0, 0, {}, true);
        add(2, "Box", 300, 100, 0, 0, {}, true);
        add(3, "ChaserBoss", 0, 90, 40, 28,
            {prop("waypoint_0", "object", 1), prop("waypoint_1", "object", 2), prop("active", "bool", false),
             prop("maxDistanceDelta", "float", 80)});
        add(4, "ChaseCastleDialogue", 0, 0, 16, 16, {prop("speaker", "string", "crow")});
        add(5, "ChaseCastleEntrance", 200, 120, 16, 40, {prop("boss", "object", 3), prop("dialogueController", "object", 4)});
    }
    ~CastleMapTest() override {
        std::filesystem::remove_all(dir);
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
        eng::Localization::setLanguage(eng::Language::English);
    }
    void add(int id, const char* cls, float x, float y, float w, float h, json props = json::array(), bool point = false) {
        json o = {{"id", id}, {"type", cls}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"properties", props}};
        if (point) o["point"] = true;
        map["layers"][0]["objects"].push_back(o);
    }
    json& object(int id) { return map["layers"][0]["objects"][id - 1]; }
    const eng::TiledMap& loadScene() {
        std::ofstream(dir / "m.tmj") << map.dump();
        const std::filesystem::path file = dir / "m.tmj";
        eng::SceneRegistry::add(901, "castle_map", [file](eng::Scene&) { eng::MapData::loadIntoScene(file); });
        world.loadSceneNow(901);
        return eng::MapData::Instance->map();
    }
    std::string loadError() {
        try {
            loadScene();
        } catch (const eng::ContentError& e) {
            return e.what();
        }
        return "no error";
    }
    std::filesystem::path dir;
    json map;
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
    ASSERT_NE(dialogue->animator, nullptr);
    EXPECT_EQ(dialogue->animator->getComponent<eng::Animator>()->currentStateName(), "Hidden");
    ASSERT_NE(dialogue->text_dialogue, nullptr);
    ASSERT_NE(dialogue->go_image_speaker, nullptr);
    EXPECT_EQ(dialogue->sprites_speaker.size(), 2u);
    EXPECT_FALSE(dialogue->go_image_speaker->activeSelf()) << "no portrait before the dialogue";
    dialogue->StartDialogue();
    step(84);  // 1.4 s: the portrait is up and line 0 is being typed
    EXPECT_TRUE(dialogue->go_image_speaker->activeSelf());
    EXPECT_FALSE(dialogue->text_dialogue->text().empty());
}

TEST_F(CastleMapTest, EveryLineOfTheChaseCastlesFitsThePanelsBoxInBothLanguages) {
    const eng::TiledMap& m = loadScene();
    eng::Text& text = *m.objectById(4)->getComponent<ChaseCastleDialogue>()->text_dialogue;
    const eng::Vec2 box = text.gameObject().getComponent<eng::RectTransform>()->sizeDelta;
    ASSERT_GT(box.x, 0);
    for (auto language : {eng::Language::English, eng::Language::SimplifiedChinese}) {
        eng::Localization::setLanguage(language);
        for (const char* prefix : {"cutscene_boss_1_", "cutscene_boss_3_"})
            for (int i = 0; i < 4; ++i) {
                const std::string key = prefix + std::to_string(i);
                ASSERT_TRUE(eng::Localization::has(key)) << key;
                text.setText(eng::Localization::get(key));
                const eng::TextLayout& lay = text.layoutFor(box);
                EXPECT_LE(lay.contentSize().y, box.y) << key << " in " << eng::Localization::languageCode();
                EXPECT_LE(lay.contentSize().x, box.x) << key;
                EXPECT_EQ(int(lay.glyphs().size()), story::characterCount(text.text())) << key << ": every character is laid out";
            }
    }
}

TEST_F(CastleMapTest, ACastleWithAPieceMissingIsAContentErrorNamingIt) {
    struct Case {
        const char* what;
        int object;
        json props;
        const char* fragment;
    };
    const json bossProps = object(3)["properties"];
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
        object(c.object)["properties"] = saved;
        clearLevel();
    }
    EXPECT_EQ(object(3)["properties"], bossProps);
}

}  // namespace
