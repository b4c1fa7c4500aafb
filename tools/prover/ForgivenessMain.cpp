// level-forgiveness: how much a level forgives a human's timing, read from its
// proven replay (Forgiveness.h says how it is measured).
//
//   level-forgiveness --level N [--replay FILE] [--reach K] [--jobs J] [--verbose]
//                     [--check LIST] [--row]
//   level-forgiveness --level N --jitter RUNS [--spread F] [--seed S]
//
// --check holds the level to its world's goal; LIST names the levels that do not
// meet it yet with their figures, which may only get better. --row prints the
// figures as a row of the table in docs/levels.md. --jitter plays the route RUNS
// times with every press shifted by a random -F..F frames and prints how many
// runs reach the flag without a death.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "Forgiveness.h"
#include "LevelRun.h"
#include "engine/Assets.h"

namespace {

// Returns 2 so a caller can write `return usage()`. An exception in main ends with the same
// status, which leaves 1 to mean only that a --check failed.
int usage() {
    std::cerr << "usage: level-forgiveness --level N [--replay FILE] [--reach K] [--jobs J] [--verbose] [--check LIST] [--row]\n"
                 "       level-forgiveness --level N --jitter RUNS [--spread F] [--seed S]\n";
    return 2;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A level that does not meet its goal yet, as measured when it was listed.
struct Pending {
    // INT_MAX stands for "-" in both window fields: the level had no gesture of that kind when it
    // was listed, so there is no old figure to compare with.
    int survival = INT_MAX;  // "-": no survival gesture
    int star = INT_MAX;
    double stretch = 0;
    int blind = 0;
};

// Inverse of show(). A word that does not start with a number makes std::stoi throw, which main
// turns into exit status 2.
int figure(const std::string& word) { return word == "-" ? INT_MAX : std::stoi(word); }

// Reads one level per line as five words. "7 5 - 31.5 0" gives level 7 a survival window of 5, no
// star gesture, a stretch of 31.5 s and no blind jumps. A level listed twice keeps its last line,
// since each line assigns over the entry.
std::map<int, Pending> readPending(const std::string& path) {
    std::map<int, Pending> out;
    std::istringstream lines(readFile(path));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        // Cuts a trailing comment. Without a '#', find returns npos and substr keeps the whole
        // line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string level, survival, star, stretch, blind;
        // Blank lines and lines holding only a comment have no first word and are skipped; once a
        // level is there, the other four words are required.
        if (!(words >> level)) continue;
        if (!(words >> survival >> star >> stretch >> blind))
            throw std::runtime_error(path + ": line " + std::to_string(n) + ": want: level survival star stretch blind");
        out[std::stoi(level)] = {figure(survival), figure(star), std::stod(stretch), std::stoi(blind)};
    }
    return out;
}

// Writes a missing window as "-", the same sign readPending takes, so printed figures can be
// copied into the list.
std::string show(int frames) { return frames == INT_MAX ? "-" : std::to_string(frames); }

const char* needName(prover::GestureFigures::Need n) {
    switch (n) {
        case prover::GestureFigures::Need::Survival: return "survival";
        case prover::GestureFigures::Need::Star: return "star";
        default: return "free";
    }
}

}  // namespace

// Exit status: 0 when the figures were printed and any --check held, 1 when the check failed, 2
// for bad arguments or an exception. The mode follows from jitter: above 0 it plays shifted runs,
// otherwise it measures the gestures.
int main(int argc, char** argv) {
    int level = -1, reach = 8, jobs = 1, jitter = 0, spread = 4;
    long long seed = 1;
    bool verbose = false, row = false;
    std::string replay, check;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        try {
            // `more` guards the ++i that takes the value. A value option in last place matches no
            // branch and ends in usage(), and a value that is no number throws into the catch
            // below.
            if (a == "--level" && more) level = std::stoi(argv[++i]);
            else if (a == "--replay" && more) replay = argv[++i];
            else if (a == "--reach" && more) reach = std::stoi(argv[++i]);
            else if (a == "--jobs" && more) jobs = std::stoi(argv[++i]);
            else if (a == "--jitter" && more) jitter = std::stoi(argv[++i]);
            else if (a == "--spread" && more) spread = std::stoi(argv[++i]);
            else if (a == "--seed" && more) seed = std::stoll(argv[++i]);
            else if (a == "--check" && more) check = argv[++i];
            else if (a == "--verbose") verbose = true;
            else if (a == "--row") row = true;
            else return usage();
        } catch (...) {
            return usage();
        }
    }
    // level starts at -1, so leaving out --level is refused here too.
    if (level < 0 || level > 51 || reach < 1 || reach > 30 || jobs < 1 || spread < 0 || jitter < 0) return usage();
    char name[32];
    std::snprintf(name, sizeof name, "levels/level_%02d.replay", level);
    // Level 7 without --replay reads levels/level_07.replay among the assets.
    if (replay.empty()) replay = eng::Assets::path(name).string();

    // The process id keeps the save folders of runs going on at the same time apart.
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("level-forgiveness-" + std::to_string(::getpid()))).string();
    int rc = 0;
    try {
        // Comes before the probe because it registers the scenes and prefabs and points the save
        // folder at dataDir, which playing a level depends on.
        prover::LevelRun::prepare(dataDir);
        prover::Forgiveness probe(level, readFile(replay), reach, jobs);
        if (jitter > 0) {
            // The cast wraps a negative seed round to a large unsigned one, so --seed -1 is a
            // valid and repeatable choice.
            const int wins = probe.jitteredWins(jitter, spread, uint64_t(seed), verbose);
            std::printf("level %d: %d of %d runs with presses shifted by up to %d frames reach the flag without a death\n",
                        level, wins, jitter, spread);
            // This mode leaves main early, so it removes the folder itself; --check and --row have
            // no effect here.
            std::filesystem::remove_all(dataDir);
            return 0;
        }
        const prover::LevelFigures fig = probe.measure();
        const prover::ForgivenessGoal goal = prover::ForgivenessGoal::forLevel(level);
        if (verbose) {
            std::printf("%-6s %-6s %-7s %-8s %-9s %-9s %s\n", "frame", "x", "presses", "need", "window", "stars", "hazard");
            for (const auto& g : fig.gestures) {
                char hazard[64] = "";
                // The hazard is only set for survival gestures; other rows leave the column empty
                // instead of printing 0,0.
                if (g.need == prover::GestureFigures::Need::Survival)
                    std::snprintf(hazard, sizeof hazard, "%.0f,%.0f%s", g.hazard.x, g.hazard.y, g.blind ? " BLIND" : "");
                // Shifts are printed signed, then their count with 0 included: lo -3 and hi 4
                // print as -3..+4 and 8.
                std::printf("%-6lld %-6.0f %-7d %-8s %+d..%+d %3d  %+d..%+d %3d  %s\n", (long long)g.start, g.x, g.presses,
                            needName(g.need), g.lo, g.hi, g.window(), g.starLo, g.starHi, g.starWindow(), hazard);
            }
            std::printf("stretches:");
            for (double s : fig.stretches) std::printf(" %.1f", s);
            std::printf(" s\n");
        }
        const int survival = fig.minSurvival(), star = fig.minStar(), blind = fig.blindJumps();
        const double stretch = fig.longestStretch();
        if (row) {
            std::printf("| %d | %s | %s | %.1f s | %d |\n", level, show(survival).c_str(), show(star).c_str(), stretch, blind);
        } else {
            std::printf("level %d: smallest survival window %s (goal %d), smallest star window %s (goal %d), "
                        "longest stretch %.1f s (goal %.0f), blind jumps %d\n",
                        level, show(survival).c_str(), goal.survival, show(star).c_str(), goal.star, stretch, goal.stretch,
                        blind);
        }
        // A level without a gesture of some kind meets that part of the goal. The other two parts
        // have no such exception: the stretch must fit and no jump may be blind.
        const bool meets = (survival == INT_MAX || survival >= goal.survival) && (star == INT_MAX || star >= goal.star) &&
                           stretch <= goal.stretch && blind == 0;
        if (!check.empty()) {
            const auto pending = readPending(check);
            const auto it = pending.find(level);
            // A level that is not listed has no allowance and must meet the whole goal.
            if (it == pending.end()) {
                if (!meets) {
                    std::printf("level %d: FAILS its world's goal\n", level);
                    rc = 1;
                }
            } else if (meets) {
                // Meeting the goal while still listed also fails the check, so a stale entry
                // cannot hide a later step back.
                std::printf("level %d meets its goal now: take it off %s\n", level, check.c_str());
                rc = 1;
            } else {
                // With a listed survival window of 5 and a goal of 8, measuring 5 to 7 passes as
                // listed and 4 fails. A kind listed as "-" has no old figure, so a gesture that
                // has appeared since is held to the goal itself. The 0.05 s covers the rounding of
                // the printed stretch: listed as 31.5, a measured 31.54 passes and 31.6 fails.
                const Pending& p = it->second;
                // Listed figures may only get better (the stretch as printed, to a tenth of a second).
                const bool worse = (p.survival != INT_MAX && survival < p.survival) || (p.star != INT_MAX && star < p.star) ||
                                   (p.survival == INT_MAX && survival < goal.survival) ||
                                   (p.star == INT_MAX && star < goal.star) || stretch > p.stretch + 0.05 ||
                                   blind > p.blind;
                if (worse) {
                    std::printf("level %d: worse than listed in %s (survival %s, star %s, stretch %.1f, blind %d)\n", level,
                                check.c_str(), show(p.survival).c_str(), show(p.star).c_str(), p.stretch, p.blind);
                    rc = 1;
                } else {
                    std::printf("level %d: not at its goal yet, as listed\n", level);
                }
            }
        }
    } catch (const std::exception& e) {
        // An unreadable replay or a malformed list ends here with status 2, so a script can tell
        // it from a level that fails its goal.
        std::cerr << "level-forgiveness: level " << level << ": " << e.what() << '\n';
        rc = 2;
    }
    // Reached after a normal end and after a caught exception alike, so the save folder goes in
    // both cases.
    std::filesystem::remove_all(dataDir);
    return rc;
}
