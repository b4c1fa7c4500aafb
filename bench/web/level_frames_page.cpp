// The browser build's level bench: a committed level replay played several times
// in one page, as bench_level_frames plays it natively (bench/LevelPlay.h: the
// same objects, the same steps, nothing drawn). Building the scene is not
// counted; each play's stepping is timed with the page's clock (one thread,
// nothing else runs meanwhile) and printed as one line
//   play N frames F ms T
// then "done". Arguments: the level (default 3) and the number of plays (default 15).
// browser/bench/figures.js serves it with browser/bench/level-frames.html.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "LevelPlay.h"
#include "engine/Assets.h"

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 3;
    const int plays = argc > 2 ? std::atoi(argv[2]) : 15;
    if (level < 0 || level >= bench::kBenchLevels || plays < 1 || plays > 1000) {
        std::printf("usage: level-frames-page [level 0..%d] [plays 1..1000]\n", bench::kBenchLevels - 1);
        return 2;
    }
    eng::Assets::setRoot("/assets");
    for (int i = 1; i <= plays; ++i) {
        bench::LevelPlay play(level);
        const double t0 = emscripten_get_now();
        while (!play.done()) play.step();
        const double t1 = emscripten_get_now();
        std::printf("play %d frames %lld ms %.3f\n", i, static_cast<long long>(play.frame()), t1 - t0);
    }
    std::printf("done\n");
    return 0;
}
