// The smooth camera and the screen fader as a map places them, judged by what
// the frame draws: the smooth camera is the view, a constant 267 pixels wide,
// that follows its target and zooms for the third boss; the fader covers the
// screen with black that comes and goes over its fade time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "camera/CameraMovement.h"
#include "camera/ScreenFader.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/SceneRegistry.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldDrawer.h"
#include "engine/ui/Canvas.h"
#include "platformer/GameHooks.h"
#include "platformer/PlatformerPrefabs.h"

using nlohmann::json;

namespace {

json prop(const char* name, const char* type, json value) { return {{"name", name}, {"type", type}, {"value", value}}; }

class ScreenEffectsTest : public ::testing::Test {
protected:
    ScreenEffectsTest() {
        eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
        eng::Log::setQuiet(true);
        registerPlatformerPrefabs();
        m_dir = std::filesystem::temp_directory_path() / ("ct_screen_effects_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    ~ScreenEffectsTest() override {
        eng::Canvas::setScreenSize({1280, 720});
        eng::PrefabFactory::clear();
        eng::SceneRegistry::clear();
        GameHooks::clear();
        std::filesystem::remove_all(m_dir);
    }

    // A 40 x 20 tile map with a point to follow, the smooth camera and a fader.
    void load(eng::Vec2 screen) {
        eng::Canvas::setScreenSize(screen);
        json objects = {
            {{"id", 1}, {"name", "target"}, {"type", "SpawnPoint"}, {"x", 300}, {"y", 200}, {"point", true}},
            {{"id", 2}, {"name", "camera"}, {"type", "CameraMovement"}, {"x", 292}, {"y", 192}, {"width", 16},
             {"height", 16},
             {"properties", {prop("target", "object", 1), prop("zoom1", "float", 75), prop("zoom2", "float", 50)}}},
            {{"id", 3}, {"name", "fader"}, {"type", "ScreenFader"}, {"x", 0}, {"y", 0}, {"width", 16}, {"height", 16},
             {"properties", {prop("fadeSpeed", "float", 1)}}}};
        json map = {{"width", 40}, {"height", 20}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
                    {"tilesets", json::array()},
                    {"layers", {{{"type", "objectgroup"}, {"name", "things"}, {"objects", objects}}}}};
        std::ofstream(m_dir / "m.tmj") << map.dump();
        // As a scene is built: every object wakes once the whole map is in.
        const std::filesystem::path file = m_dir / "m.tmj";
        eng::SceneRegistry::add(900, "screen_effects", [file](eng::Scene&) { eng::MapData::loadIntoScene(file); });
        m_world.loadSceneNow(900);
        m_target = eng::World::current().find("target");
        m_camera = eng::findObjectsOfType<CameraMovement>().front();
        m_fader = eng::findObjectsOfType<ScreenFader>().front();
        m_world.step();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) m_world.step();
    }
    eng::Rect view() const { return eng::Camera::main()->worldView(eng::Canvas::screenSize()); }
    // The alpha of the black drawn over the whole screen, or 0 when none is drawn.
    float blackOverTheScreen() {
        eng::WorldDrawer d;
        const eng::Vec2 s = eng::Canvas::screenSize();
        d.build(s);
        float alpha = 0;
        for (const eng::DrawItem& it : d.ui().items())
            if (it.x <= 0 && it.y <= 0 && it.w >= s.x && it.h >= s.y && it.color.r == 0 && it.color.g == 0 && it.color.b == 0)
                alpha = it.color.a;
        return alpha;
    }

    eng::World m_world;
    std::filesystem::path m_dir;
    eng::GameObject* m_target = nullptr;
    CameraMovement* m_camera = nullptr;
    ScreenFader* m_fader = nullptr;
};

TEST_F(ScreenEffectsTest, TheSmoothCameraIsTheViewAConstantWidthOnEveryScreen) {
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{1024, 768}}) {
        load(screen);
        ASSERT_NE(eng::Camera::main(), nullptr);
        ASSERT_EQ(eng::Camera::main(), m_camera->gameObject().getComponent<eng::Camera>());
        EXPECT_NEAR(view().size().x, 267, 1) << screen.x << "x" << screen.y;
        EXPECT_NEAR(view().size().y, 267 * screen.y / screen.x, 1);
    }
}

TEST_F(ScreenEffectsTest, TheSmoothCameraKeepsItsTargetInViewAndZoomsForTheThirdBoss) {
    load({1280, 720});
    ASSERT_NE(eng::Camera::main(), nullptr);
    m_target->transform().translate(120, 40);
    step(90);
    const eng::Vec3 t = m_target->transform().position();
    EXPECT_NEAR((view().minX + view().maxX) / 2, t.x, 1.5f);
    EXPECT_NEAR((view().minY + view().maxY) / 2, t.y, 1.5f);

    m_camera->changePositionBoss3();
    step(75);
    EXPECT_NEAR(view().size().y, 100, 1) << "zoomed to a half height of 50";
    EXPECT_NEAR(m_camera->transform().position().x, 277, 1);
    EXPECT_NEAR(m_camera->transform().position().y, -58, 1);
}

TEST_F(ScreenEffectsTest, TheFaderCoversTheScreenOverItsFadeTimeAndAFadeOutStartsWhereItWas) {
    load({1280, 720});
    EXPECT_EQ(blackOverTheScreen(), 0);
    m_fader->fadeIn();
    step(31);
    EXPECT_NEAR(blackOverTheScreen(), 0.5f, 0.03f);
    m_fader->fadeOut();  // half way: back from where it is
    step(1);
    EXPECT_NEAR(blackOverTheScreen(), 0.5f, 0.03f);
    step(30);
    EXPECT_NEAR(blackOverTheScreen(), 0.25f, 0.03f);
    step(40);
    EXPECT_EQ(blackOverTheScreen(), 0);
    m_fader->fadeIn();
    step(70);
    EXPECT_EQ(blackOverTheScreen(), 1);
}

}  // namespace
