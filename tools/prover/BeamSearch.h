#pragma once
// The search: a beam of input timelines, grown one press at a time. Each
// generation plays every timeline of the beam once, and at each frame where
// a next press may start, the process forks: the copy makes the press and
// plays on for a while, scoring how close the bunny came to its next target
// (the next star, carrot or cage still to take, then the flag) before it died
// or the look-ahead ran out. The best distinct timelines form the next beam.
// The copies are independent processes, so the search uses every core, and a
// press costs only the frames after it: nothing is simulated twice per node.
#include <cstdint>
#include <optional>
#include <string>

#include "Timeline.h"

namespace prover {

struct SearchOptions {
    int level = 0;
    bool carrots = false;  // every carrot too
    bool coins = false;    // every coin too
    bool cage = false;     // the level's cage(s) too
    bool crowns = false;   // the level's crown(s) too
    int beam = 12;
    int jobs = 0;          // processes at once (0: the number of cores)
    int window = 90;       // frames ahead in which the next press may start
    int stride = 2;        // frames between two start frames tried
    int horizon = 150;     // frames played on after a press to score it
    int maxGenerations = 400;
    bool verbose = false;
};

struct SearchResult {
    Timeline timeline;
    int64_t victoryFrame = 0;
    int generations = 0;
    int64_t candidates = 0;
};

// On failure `bestLine` (when given) gets the best line of the last beam, for the designer to watch.
std::optional<SearchResult> search(const SearchOptions& options, std::string& why, Timeline* bestLine = nullptr);

}  // namespace prover
