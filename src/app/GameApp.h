#pragma once
// One run of the game: set-up from the options, the frame loop, and what is
// written at the end (replay, report, state hash, screenshot).
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include <nlohmann/json_fwd.hpp>

#include "app/CommandLine.h"
#include "app/Frontend.h"

namespace eng {
class World;
}

namespace app {

class GameApp {
public:
    using FrontendMaker = std::function<std::unique_ptr<Frontend>(const Options&)>;

    // Returns the process exit code: 0, or 2 for bad content.
    static int run(const Options& options, const FrontendMaker& makeFrontend, std::ostream& out, std::ostream& err);

    // What every run and the content check share: the content folder, the layer
    // table, the terms, the scenes and the classes maps place.
    static void setUp(const Options& options);

    // The scene a run starts in: --level, --scene-name, --scene, else the title.
    static int startScene(const Options& options);

    // What --report writes: every section the game's parts add, the scene, the
    // level and the frame count.
    static nlohmann::json report(eng::World& world, int64_t frames);
};

// One run, frame by frame: what GameApp::run loops over, and what the browser's
// frame callback calls one frame at a time. After start(), step() until it says
// the run is over (last frame, window closed, the game quit, content broke),
// then finish() writes the outputs and gives the exit code.
class GameRun {
public:
    GameRun(const Options& options, GameApp::FrontendMaker makeFrontend, std::ostream& out, std::ostream& err);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // False when the run cannot start (the reason is on err; finish() gives the code).
    bool start();
    bool step();
    int finish();
    bool running() const;
    // Whether frames are paced to real time (a window); headless runs go flat out.
    bool paced() const;
    Frontend* frontend() const;

private:
    template <class Job>
    bool guarded(Job&& job);
    struct State;
    std::unique_ptr<State> m_impl;
};

}  // namespace app
