#pragma once
// A world for tests: steps many frames at once and skips real time ahead.
#include <cstdint>

#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace eng::testing {

class TestWorld : public World {
public:
    TestWorld() {
        Input::reset();
        Log::clearRecent();
        Log::setQuiet(true);
        Layers::reset();
        Layers::define(8, "Solid");
        Layers::define(9, "OneWay");
        Layers::define(10, "Ladder");
        Layers::define(11, "Player");
    }
    ~TestWorld() { Log::setQuiet(false); }

    void step(int64_t frames = 1) {
        for (int64_t i = 0; i < frames; ++i) World::step();
    }
    // Steps with `state` held on every frame.
    void stepWith(const InputState& state, int64_t frames = 1) {
        setInputHook([state] { Input::beginFrame(state); });
        step(frames);
        setInputHook([] { Input::beginFrame({}); });
    }
    void advanceRealTime(double seconds) { Time::addRealtime(seconds); }
};

}  // namespace eng::testing
