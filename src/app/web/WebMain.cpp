// The game in the page: the desktop's run, driven one browser frame at a time.
// The page gives the desktop's options as arguments (from its query string), keeps
// the data folder (/data) in IndexedDB and hears of the end of a run through
// Module.ctRunEnded(code, output). Without an input file the frames are paced to
// real time at the desktop's fixed 1/60 s step; with one they run flat out.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <clocale>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/web/WebFrontend.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/web/WebStorage.h"

namespace {

constexpr double kStep = 1000.0 / 60.0;  // milliseconds a frame
constexpr int kMostStepsACallback = 4;   // a page that stalled catches up this far, then drops the rest
constexpr double kFlatOutBudget = 12.0;  // milliseconds of simulation a callback when not paced

struct Page {
    app::Options options;
    std::ostringstream out;
    std::unique_ptr<app::GameRun> run;
    app::WebFrontend* front = nullptr;
    bool fixedSize = false;
    bool paced = true;
    double last = 0, owed = 0;
};

Page& page() {
    static Page p;
    return p;
}

void endRun() {
    Page& p = page();
    emscripten_cancel_main_loop();
    const int code = p.run->finish();
    const std::string text = p.out.str();
    std::cout << text << std::flush;
    p.run.reset();
    p.front = nullptr;
    MAIN_THREAD_EM_ASM({ if (Module.ctRunEnded) Module.ctRunEnded($0, UTF8ToString($1)); }, code, text.c_str());
}

void frame() {
    Page& p = page();
    if (!p.run) return;
    const double now = emscripten_get_now();
    bool more = true;
    if (p.paced) {
        p.owed += now - p.last;
        p.last = now;
        int steps = 0;
        while (more && p.owed >= kStep && steps < kMostStepsACallback) {
            more = p.run->step();
            p.owed -= kStep;
            ++steps;
        }
        if (p.owed > kStep * kMostStepsACallback) p.owed = 0;
    } else {
        while (more && emscripten_get_now() - now < kFlatOutBudget) more = p.run->step();
    }
    if (p.front) p.front->drawNow();
    if (!more) endRun();
}

}  // namespace

extern "C" {
// The page calls this when the tab is hidden or left (true) and shown again (false).
EMSCRIPTEN_KEEPALIVE void ct_background(int hidden) {
    if (page().front) page().front->setBackground(hidden != 0);
}

// The report as it stands between two frames (what --report would write if the run
// ended now), for the page's tests to watch a run played by hand; null once it ended.
EMSCRIPTEN_KEEPALIVE const char* ct_report() {
    static std::string text;
    if (!page().run) return nullptr;
    text = app::GameApp::report(eng::World::current(), eng::Time::frameCount()).dump();
    return text.c_str();
}
}

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    Page& p = page();
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        p.options = app::CommandLine::parse(args);
    } catch (const app::UsageError& e) {
        std::cerr << "carrot-trail: " << app::CommandLine::printable(e.what()) << '\n';
        MAIN_THREAD_EM_ASM({ if (Module.ctRunEnded) Module.ctRunEnded(2, ""); });
        return 0;
    }
    p.fixedSize = std::find(args.begin(), args.end(), "--size") != args.end();
    if (p.options.assets.empty()) p.options.assets = "/assets";
    if (p.options.dataDir.empty()) p.options.dataDir = "/data";
    p.options.headless = false;
    // The data folder lives in IndexedDB: a save is saved once the page's copy of it is done.
    eng::Storage::install(std::make_unique<eng::WebStorage>());
    const bool fixed = p.fixedSize;
    p.run = std::make_unique<app::GameRun>(
        p.options,
        [fixed](const app::Options& o) -> std::unique_ptr<app::Frontend> {
            auto f = std::make_unique<app::WebFrontend>(o, fixed);
            if (!f->ok()) return nullptr;
            page().front = f.get();
            return f;
        },
        p.out, std::cerr);
    if (!p.run->start()) {
        endRun();
        return 0;
    }
    p.paced = p.options.input.empty();
    p.last = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, false);
    if (!p.paced) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
    return 0;
}
