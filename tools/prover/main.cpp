// level-prover: finds a run that beats a level with all three stars (and, when
// asked, every carrot, every coin and the cage) by playing the real game in
// this process, and writes it as assets/levels/level_NN.replay.
//
//   level-prover --level N [--carrots] [--coins] [--cage] [--crowns] [--beam W] [--jobs J]
//                [--window F] [--stride F] [--horizon F] [--out FILE] [--best FILE] [--verbose]
//
// The search is deterministic: the same level and options give the same replay.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "BeamSearch.h"
#include "LevelRun.h"
#include "app/Replay.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Report.h"

namespace {

// 120 frames are 2 s at 60 a second: 84 of them (1.4 s) pass before the victory window, and 36
// more keep it up at the end of the replay.
constexpr int kVictoryWindowFrames = 84 + 36;  // the flag's fireworks, then the window is up a while

int usage() {
    std::cerr << "usage: level-prover --level N [--carrots] [--coins] [--cage] [--crowns] [--beam W] [--jobs J]\n"
                 "                    [--window F] [--stride F] [--horizon F] [--out FILE] [--best FILE] [--verbose]\n";
    return 2;
}

// Plays a replay text from the start; true when it wins with three stars and no death.
bool check(int level, const std::string& text, nlohmann::json& report) {
    // Works from the text, not the timeline, so what is tested is what will be written. stepRaw()
    // adds no presses: the start tap and the taps on tutorial windows have to be in the text.
    const app::Replay replay = app::Replay::parse(text, "replay");
    prover::LevelRun run(level);
    // A replay without an end plays no frames, so it shows no victory and fails.
    const int64_t end = replay.end().value_or(0);
    for (int64_t f = 1; f <= end; ++f) run.stepRaw(replay.at(f));
    // Taken while `run` still lives, since it describes the game as the last frame left it. It
    // goes out through the parameter even on failure, so main can print it.
    report = eng::Report::make();
    bool victory = false;
    for (const auto& p : report.value("panels", nlohmann::json::array())) victory = victory || p == "victory";
    // The defaults count against the run: a missing star count reads as 0 and a missing death
    // count as 1, and either one fails it.
    return victory && report["hud"].value("stars", 0) == 3 && report["player"].value("deaths", 1) == 0;
}

}  // namespace

// Searches, plays the line found again to record it, checks the recording in a fresh run and only
// then writes it. Exit status: 0 for a replay written, 1 when no line was found or its replay does
// not win, 2 for bad arguments or an exception.
int main(int argc, char** argv) {
    prover::SearchOptions o;
    std::string out, best;  // best: where a failed search leaves its best line, as a replay to watch
    bool haveLevel = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value and stores it in `field`. False when the value is missing or is
        // no number; ranges are left to the caller, as with --beam, which wants at least 1.
        auto number = [&](int& field) {
            if (i + 1 >= argc) return false;
            try {
                field = std::stoi(argv[++i]);
            } catch (...) {
                return false;
            }
            return true;
        };
        if (a == "--level") {
            if (!number(o.level)) return usage();
            // A flag of its own, so leaving out --level is refused whatever value the options
            // start with.
            haveLevel = true;
        } else if (a == "--carrots") o.carrots = true;
        else if (a == "--coins") o.coins = true;
        else if (a == "--cage") o.cage = true;
        else if (a == "--crowns") o.crowns = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--best" && i + 1 < argc) best = argv[++i];
        else if (a == "--beam") { if (!number(o.beam) || o.beam < 1) return usage(); }
        else if (a == "--jobs") { if (!number(o.jobs)) return usage(); }
        else if (a == "--window") { if (!number(o.window) || o.window < 1) return usage(); }
        else if (a == "--stride") { if (!number(o.stride) || o.stride < 1) return usage(); }
        else if (a == "--horizon") { if (!number(o.horizon) || o.horizon < 1) return usage(); }
        else if (a == "--generations") { if (!number(o.maxGenerations)) return usage(); }
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else return usage();
    }
    if (!haveLevel || o.level < 0 || o.level > 51) return usage();
    char name[32];
    std::snprintf(name, sizeof name, "levels/level_%02d", o.level);
    // Without --out the result replaces the level's own replay among the assets.
    if (out.empty()) out = eng::Assets::path(std::string(name) + ".replay").string();

    const std::string dataDir = (std::filesystem::temp_directory_path() / ("level-prover-" + std::to_string(::getpid()))).string();
    try {
        prover::LevelRun::prepare(dataDir);
        const auto t0 = std::chrono::steady_clock::now();
        std::string why;
        prover::Timeline bestLine;
        // The best line is only asked for when --best names a file for it; `why` is the reason
        // printed when nothing is found.
        const auto found = prover::search(o, why, best.empty() ? nullptr : &bestLine);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!found) {
            std::cerr << "level-prover: level " << o.level << ": " << why << " (" << seconds << " s)\n";
            // A failed search may leave no presses at all; then no file is written, and
            // events.back() below is not called on an empty list.
            if (!best.empty() && !bestLine.events.empty()) {
                prover::LevelRun run(o.level);
                run.keepRecording();
                // Plays on for 600 frames (10 s) past the last press to show how the line ends,
                // but stops at the first death.
                const int64_t end = bestLine.events.back().end() + 600;
                while (run.frame() < end && run.deaths() == 0) run.step(bestLine);
                // Ends at the frame really reached, which a death can put before `end`.
                run.recording()->finish(run.frame());
                std::ofstream(best) << "# level_" << o.level << ": the best line of a failed search\n"
                                    << run.recording()->text();
            }
            std::filesystem::remove_all(dataDir);
            return 1;
        }
        // Play the line once more, recording every frame's input as the replay.
        std::string text;
        {
            // The block ends this run before check() builds its own. LevelRun reads the player and
            // bosses through shared Instance pointers, so two runs should not live side by side.
            prover::LevelRun run(o.level);
            run.keepRecording();
            // A flag reached on frame 1800 with no extra delay gives 1800 + 120 + 0 = 1920 frames,
            // enough for the victory window that check() looks for to be up on the last one.
            const int64_t end = found->victoryFrame + kVictoryWindowFrames + run.extraWindowFrames();
            while (run.frame() < end) run.step(found->timeline);
            run.recording()->finish(end);
            char head[512];
            // name + 7 skips "levels/" and leaves level_07 for level 7. The options are written
            // out so the same search can be run again. The frame is divided by 60 for the seconds:
            // 1800 reads as 30.0 s.
            std::snprintf(head, sizeof head,
                          "# %s: found by level-prover --level %d%s%s%s%s (beam %d, window %d, stride %d, horizon %d)\n"
                          "# %zu presses; the flag is reached on frame %lld (%.1f s of play)\n",
                          name + 7, o.level, o.carrots ? " --carrots" : "", o.coins ? " --coins" : "",
                          o.cage ? " --cage" : "", o.crowns ? " --crowns" : "", o.beam, o.window, o.stride, o.horizon,
                          found->timeline.events.size(), (long long)found->victoryFrame, double(found->victoryFrame) / 60);
            // The heading goes in before check(), so the parser is tried on the very text that
            // gets saved.
            text = head + run.recording()->text();
        }
        nlohmann::json report;
        // Comes before the file is opened: a replay that does not win leaves an older one at `out`
        // untouched.
        if (!check(o.level, text, report)) {
            std::cerr << "level-prover: level " << o.level << ": the replay does not win when played back: "
                      << report.dump() << '\n';
            std::filesystem::remove_all(dataDir);
            return 1;
        }
        std::ofstream file(out);
        file << text;
        // A path that cannot be opened leaves the stream failed, which shows here; the throw ends
        // in the catch below with status 2.
        if (!file) throw eng::ContentError(out + ": cannot write the replay");
        const auto& hud = report["hud"];
        std::printf("level %d: won on frame %lld (%.1f s), stars %d, carrots %d, coins %d, chicks %d; "
                    "%d presses, %d generations, %lld lines tried, %.1f s of search -> %s\n",
                    o.level, (long long)found->victoryFrame, double(found->victoryFrame) / 60, hud.value("stars", 0),
                    hud.value("carrots", 0), hud.value("coins", 0), hud.value("chicks", 0),
                    int(found->timeline.events.size()), found->generations, (long long)found->candidates, seconds,
                    out.c_str());
    } catch (const std::exception& e) {
        // The folder is removed on this path as well, as on each return inside the try block,
        // because nothing does it automatically.
        std::cerr << "level-prover: " << e.what() << '\n';
        std::filesystem::remove_all(dataDir);
        return 2;
    }
    std::filesystem::remove_all(dataDir);
    return 0;
}
