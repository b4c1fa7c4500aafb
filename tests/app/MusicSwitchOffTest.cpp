// The music switch, off in the settings and saved, holds in every later start:
// whatever scene the player meets, the report shows the switch off and the
// music at volume 0 (the source may run silently, so switching back on picks
// the piece up where it is). Level 0's replay ends under the victory fanfare,
// which must stay silent too. The switch is still off after all those runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../progress/SaveStoreFixture.h"
#include "GameProcess.h"
#include "app/GameBuild.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

namespace {

using MusicSwitchOffTest = SaveStoreFixture;

int savedMusicSwitch() {
    SaveSystem::reset();
    eng::World world;
    app::createLongLivedObjects();
    world.step();
    SavingScript::instance->loadAtStartUp();
    return SavingScript::instance->musicMuted;
}

TEST_F(MusicSwitchOffTest, NoSceneNorFanfarePlaysMusicAndTheReportSaysSo) {
    eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
    app::registerScenes();
    app::registerPrefabs();
    {
        eng::World world;
        app::createLongLivedObjects();
        world.step();
        SavingScript::instance->musicMuted = 1;
        SavingScript::instance->saveAllData();
    }
    ASSERT_EQ(savedMusicSwitch(), 1);
    const std::string level0 = std::string(CT_SOURCE_DIR) + "/assets/levels/level_00.replay";
    const struct {
        const char* place;
        std::string args;
    } places[] = {
        {"title", "--frames 120"},
        {"intro", "--frames 120 --scene intro"},
        {"map", "--frames 120 --scene skins"},
        {"village", "--frames 120 --scene village"},
        {"castle 1", "--frames 400 --level 9"},
        {"level 0's replay, to its fanfare", "--level 0 --input " + level0},
    };
    const std::filesystem::path report = m_dir.parent_path() / (m_dir.filename().string() + "-music.json");
    for (const auto& p : places) {
        SCOPED_TRACE(p.place);
        GameRun r = game("--headless " + p.args + " --data-dir " + m_dir.string() + " --report " + report.string());
        ASSERT_EQ(r.code, 0) << r.err;
        std::ifstream in(report);
        const nlohmann::json music = nlohmann::json::parse(in, nullptr, false)["music"];
        ASSERT_TRUE(music.is_object()) << "the report has no music section";
        EXPECT_EQ(music.value("muted", false), true) << music.dump();
        EXPECT_EQ(music.value("volume", -1.0f), 0.0f) << music.dump();
    }
    std::filesystem::remove(report);
    EXPECT_EQ(savedMusicSwitch(), 1) << "a run lost the saved switch";
}

}  // namespace
