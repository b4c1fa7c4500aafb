// The browser build's level bench: a committed level replay played in a page as
// bench_level_frames plays it natively (bench/LevelPlay.h: the same objects, the
// same steps, nothing drawn). The page's driver (browser/bench/figures.js) calls
// bench_build(level) to build the scene, then bench_run() to play the replay to
// its end, and times the second call alone by the CPU time of the page's thread
// (as the native bench times its stepping thread), so that building the scene is
// not counted and a busy machine gives the same figures.
#include <emscripten.h>

#include <memory>

#include "LevelPlay.h"
#include "engine/Assets.h"

namespace {
std::unique_ptr<bench::LevelPlay> g_play;
}

extern "C" {
// Builds level `level`'s scene with its replay; false for a level without one.
EMSCRIPTEN_KEEPALIVE bool bench_build(int level) {
    g_play.reset();
    if (level < 0 || level >= bench::kBenchLevels) return false;
    g_play = std::make_unique<bench::LevelPlay>(level);
    return g_play->length() > 0;
}

// Plays the built level's replay to its end; the frames stepped (0 when nothing is built).
EMSCRIPTEN_KEEPALIVE int bench_run() {
    if (!g_play) return 0;
    while (!g_play->done()) g_play->step();
    const int frames = int(g_play->frame());
    g_play.reset();
    return frames;
}
}

int main() {
    eng::Assets::setRoot("/assets");
    return 0;
}
