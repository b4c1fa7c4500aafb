#pragma once
// Plays a committed level replay in this process as the game's headless loop
// does (seed 0, the long-lived objects, the level scene, one step per frame),
// for the benchmarks that measure whole level frames.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameBuild.h"
#include "app/Replay.h"
#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/services/Localization.h"

namespace bench {

constexpr int kBenchLevels = 52;  // every level has a committed replay

inline std::string replayPath(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "levels/level_%02d.replay", level);
    return eng::Assets::path(name).string();
}

// Once per program: what the game sets up before its first world.
inline void prepareGame() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Log::setQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / "carrot-trail-bench";
    std::filesystem::create_directories(dir);
    eng::Device::setDataDir(dir);
    eng::Layers::load(eng::Assets::path("config/layers.json"));
    eng::Localization::loadDefault();
    eng::Localization::setLanguage("en");
    app::registerScenes();
    app::registerPrefabs();
}

class LevelPlay {
public:
    explicit LevelPlay(int level) : m_replay(app::Replay::load(replayPath(level))) {
        prepareGame();
        eng::Random::seed(0);
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::createLongLivedObjects();
        m_world->loadSceneNow(app::kFirstLevelScene + level);
        app::enterStartScene();
    }
    int64_t length() const { return m_replay.end().value_or(0); }
    bool done() const { return m_frame >= length(); }
    int64_t frame() const { return m_frame; }
    eng::World& world() { return *m_world; }
    void step() {
        ++m_frame;
        m_input = m_replay.at(m_frame);
        m_world->step();
    }

private:
    app::Replay m_replay;
    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    int64_t m_frame = 0;
};

}  // namespace bench
