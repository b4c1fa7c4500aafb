#pragma once
// How much a level forgives a human's timing, measured on its proven replay.
// The replay's presses are split into gestures: a press made from the ground
// (or a ladder) and the presses that follow it before the bunny is back on the
// ground. Each gesture is shifted, with its follow-ups, a frame at a time
// earlier and later; a shift is survived when the bunny still reaches the next
// checkpoint (or the flag) without a death, and keeps its stars when it also
// has every star the proven run had there. A gesture without which the bunny
// dies is a survival gesture; one without which it only misses a star is a
// star gesture. The hazard of a survival gesture is where the bunny dies
// without it and without any press after it (or, when that is past where the
// gesture lands or the bunny lives on, the landing it missed); the jump is blind when that place is not in view between 2 s
// and 0.5 s before the earliest press of its window (or, for a window wider
// than its world asks, of the window the world asks for).
//
// One process plays everything: the proven run is played once, and at each
// gesture the process forks, each copy playing shifted presses from there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace prover {

struct GestureFigures {
    enum class Need : uint8_t { Free, Survival, Star };
    int64_t start = 0, end = 0;  // the first frame of its first press, the frame after its last
    int presses = 0;
    float x = 0;                 // where the bunny is at its first press
    Need need = Need::Free;
    int lo = 0, hi = 0;          // the survived shifts round 0 (clamped at the probe's reach)
    int starLo = 0, starHi = 0;  // the shifts that also keep the stars
    eng::Vec2 hazard;            // where the bunny dies without it (survival gestures)
    bool blind = false;
    int window() const { return hi - lo + 1; }
    int starWindow() const { return starHi - starLo + 1; }
};

struct LevelFigures {
    int level = 0;
    std::vector<GestureFigures> gestures;
    std::vector<double> stretches;  // seconds of play from the start to each checkpoint, and on to the flag
    int minSurvival() const;        // the smallest survival window (a large number without one)
    int minStar() const;            // the smallest star window of a gesture that takes a star
    double longestStretch() const;
    int blindJumps() const;
};

// What a world asks of its levels.
struct ForgivenessGoal {
    int survival;    // frames
    double stretch;  // seconds
    int star = 3;    // frames
    static ForgivenessGoal forLevel(int level);
};

class Forgiveness {
public:
    // `reach` is how far each way a gesture is shifted (windows wider than 2 * reach + 1 read as that).
    Forgiveness(int level, const std::string& replayText, int reach, int jobs);

    LevelFigures measure();
    // Plays the route `runs` times with every press shifted by a random -spread..spread frames;
    // returns how many of them reach the flag without a death.
    int jitteredWins(int runs, int spread, uint64_t seed, bool verbose = false);

private:
    struct Segment {
        int64_t start, end;  // frames [start, end) hold something
        bool driver;         // the start tap, a tap closing a tutorial window, a press in a dialogue
    };
    int m_level;
    int m_reach;
    int m_jobs;
    std::vector<eng::InputState> m_inputs;  // index = frame (0 unused)
    std::vector<Segment> m_segments;
};

}  // namespace prover
