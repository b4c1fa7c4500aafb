#include "Forgiveness.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "LevelRun.h"
#include "app/Replay.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "platformer/Checkpoint.h"
#include "platformer/Player.h"

namespace prover {

namespace {

constexpr int64_t kStartTapEnd = 11;      // the driver's tap on "tap to start" ends here
constexpr int64_t kSeenBefore = 30;       // a hazard must be in view 0.5 s before the window opens...
constexpr int64_t kSeenFrom = 120;        // ...at some point in the 1.5 s before that
constexpr float kBelowView = 16;          // a kill zone a tile under the view's edge shows as the gap above it
constexpr int64_t kLateFrames = 180;      // a shifted run may reach the target this much later than the proven one
constexpr int64_t kReadingFrames = 40;    // a tutorial window is read this long before the tap that closes it
const eng::Vec2 kScreen{1280, 720};

// What a 1280 x 720 screen shows of the level this frame: the picture as the camera draws it (every
// art pixel five screen pixels, so 256 x 144 of the level), from where it is drawn (the picture
// glides a few pixels behind the whole-pixel camera while it scrolls).
eng::Rect shownView(const eng::Camera& cam) {
    const eng::Vec2 a = cam.screenToWorld({0, 0}, kScreen), b = cam.screenToWorld(kScreen, kScreen);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The proven run, frame by frame (index = frame, the state after it).
struct Frame {
    bool ground = false;
    bool held = false;  // a tutorial window or a castle's dialogue has the run
    bool victory = false;
    int8_t run = 0;  // the sign of the bunny's run
    uint64_t checkpoints = 0;
    uint64_t stars = 0;
    eng::Vec2 position;
    eng::Rect view;
};

// One shifted play, written by the process that played it.
struct Outcome {
    uint8_t filled;
    uint8_t survived;
    uint8_t stars;
    uint8_t pad;
    float deathX, deathY;
};

bool neutral(const eng::InputState& in) {
    return !in.jump && !in.doubleJump && in.vertical == 0 && !in.pressed.jump && !in.pressed.doubleJump;
}

// Two presses landing on one frame: both are held.
void merge(eng::InputState& into, const eng::InputState& from) {
    into.jump = into.jump || from.jump;
    into.doubleJump = into.doubleJump || from.doubleJump;
    if (from.vertical != 0) into.vertical = from.vertical;
    into.pressed.jump = into.pressed.jump || from.pressed.jump;
    into.pressed.doubleJump = into.pressed.doubleJump || from.pressed.doubleJump;
}

class Probe {
public:
    explicit Probe(LevelRun& run) : m_run(run), m_checkpoints(eng::findObjectsOfType<Checkpoint>()) {
        if (m_checkpoints.size() > 64) throw std::runtime_error("more than 64 checkpoints");
        const auto& items = run.items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == ItemKind::Star) m_stars.push_back(i);
    }

    uint64_t checkpoints() const {
        uint64_t m = 0;
        for (size_t i = 0; i < m_checkpoints.size(); ++i)
            if (!m_checkpoints[i]->pickable()) m |= uint64_t(1) << i;
        return m;
    }
    uint64_t stars() const {
        uint64_t m = 0;
        for (size_t i = 0; i < m_stars.size() && i < 64; ++i)
            if (m_run.collected(m_stars[i])) m |= uint64_t(1) << i;
        return m;
    }
    Frame frame() const {
        Frame f;
        const Player* p = Player::Instance;
        f.ground = p && p->onGround;
        f.held = m_run.tutorialShown() || m_run.heldByCutscene();
        f.victory = m_run.victory();
        f.checkpoints = checkpoints();
        f.stars = stars();
        f.position = m_run.playerPosition();
        const float vx = m_run.playerSpeed().x;
        f.run = int8_t(vx > 0 ? 1 : vx < 0 ? -1 : 0);
        if (const eng::Camera* cam = eng::Camera::main()) f.view = shownView(*cam);
        return f;
    }

private:
    LevelRun& m_run;
    std::vector<Checkpoint*> m_checkpoints;
    std::vector<size_t> m_stars;
};

// Plays `inputs` on from the run's frame until the target is reached, the bunny dies or time is up.
// From frame `bareFrom` on, no press is made at all (but the tap that closes a tutorial window,
// as the driver makes it): the bunny runs on by itself into whatever the presses kept it from.
// The hazard of a death is where the bunny turned from the proven run's way (a wall it did
// not get over), else the edge it last stood on above the place it died.
Outcome playOut(LevelRun& run, const Probe& probe, const std::vector<Frame>& proven,
                const std::vector<eng::InputState>& inputs, uint64_t targetCheckpoints, uint64_t stars, int64_t limit,
                int64_t bareFrom = INT64_MAX) {
    Outcome out{};
    out.filled = 1;
    eng::Vec2 stood = run.playerPosition(), last = stood, turned;
    bool turnedAway = false;
    int64_t windowSince = -1;
    while (run.frame() < limit) {
        const int64_t f = run.frame() + 1;
        eng::InputState in = f < int64_t(inputs.size()) ? inputs[size_t(f)] : eng::InputState{};
        if (f >= bareFrom) {
            in = {};
            if (run.tutorialShown()) {
                if (windowSince < 0) windowSince = f;
                const int64_t t = f - windowSince;
                in.jump = t == kReadingFrames || t == kReadingFrames + 1;
            } else {
                windowSince = -1;
            }
        }
        run.stepRaw(in);
        if (run.deaths() > 0 || run.dead()) {
            const eng::Vec2 at = turnedAway ? turned : eng::Vec2{stood.x, last.y};
            out.deathX = at.x;
            out.deathY = at.y;
            return out;
        }
        const Frame now = probe.frame();
        if (now.ground) stood = now.position;
        last = now.position;
        if (!turnedAway && f < int64_t(proven.size()) && now.run != 0 && proven[size_t(f)].run != 0 &&
            now.run != proven[size_t(f)].run) {
            turnedAway = true;
            turned = now.position;
        }
        const bool reached = targetCheckpoints ? (probe.checkpoints() & targetCheckpoints) == targetCheckpoints : false;
        if (reached || run.victory()) {
            out.survived = 1;
            out.stars = (probe.stars() & stars) == stars;
            return out;
        }
    }
    // Out of time: stuck (turned back and forth between walls, or left behind by a lift).
    const eng::Vec2 at = turnedAway ? turned : last;
    out.deathX = at.x;
    out.deathY = at.y;
    return out;
}

void reapOne(int& live) {
    int status = 0;
    if (::wait(&status) > 0) --live;
}

}  // namespace

int LevelFigures::minSurvival() const {
    int m = INT_MAX;
    for (const auto& g : gestures)
        if (g.need == GestureFigures::Need::Survival) m = std::min(m, g.window());
    return m;
}

int LevelFigures::minStar() const {
    int m = INT_MAX;
    for (const auto& g : gestures)
        if (g.need == GestureFigures::Need::Star) m = std::min(m, g.starWindow());
    return m;
}

double LevelFigures::longestStretch() const {
    double m = 0;
    for (double s : stretches) m = std::max(m, s);
    return m;
}

int LevelFigures::blindJumps() const {
    int n = 0;
    for (const auto& g : gestures) n += g.blind;
    return n;
}

ForgivenessGoal ForgivenessGoal::forLevel(int level) {
    const bool castle = level == 9 || level == 24 || level == 41 || level == 50;
    if (level <= 2) return {11, 12};
    if (level <= 16 && !castle) return {9, 14};
    return {7, 15};
}

Forgiveness::Forgiveness(int level, const std::string& replayText, int reach, int jobs)
    : m_level(level), m_reach(std::max(1, reach)), m_jobs(std::max(1, jobs)) {
    const app::Replay replay = app::Replay::parse(replayText, "level replay");
    const int64_t end = replay.end().value_or(replay.lastFrame());
    m_inputs.resize(size_t(end) + 1);
    for (int64_t f = 1; f <= end; ++f) m_inputs[size_t(f)] = replay.at(f);
    for (int64_t f = 1; f <= end; ++f) {
        if (neutral(m_inputs[size_t(f)])) continue;
        int64_t e = f;
        while (e <= end && !neutral(m_inputs[size_t(e)])) ++e;
        m_segments.push_back({f, e, f <= kStartTapEnd});
        f = e - 1;
    }
}

LevelFigures Forgiveness::measure() {
    LevelFigures out;
    out.level = m_level;
    const int64_t end = int64_t(m_inputs.size()) - 1;

    // The proven run, once, to read it frame by frame.
    std::vector<Frame> trace(size_t(end) + 1);
    {
        LevelRun run(m_level);
        Probe probe(run);
        trace[0] = probe.frame();
        for (int64_t f = 1; f <= end; ++f) {
            run.stepRaw(m_inputs[size_t(f)]);
            trace[size_t(f)] = probe.frame();
            if (run.deaths() > 0) throw std::runtime_error("the replay loses a life on frame " + std::to_string(f));
        }
    }
    int64_t victory = -1;
    for (int64_t f = 1; f <= end && victory < 0; ++f)
        if (trace[size_t(f)].victory) victory = f;
    if (victory < 0) throw std::runtime_error("the replay does not reach the flag");

    // Seconds of play between checkpoints (the dialogues and tutorial windows not counted).
    {
        int64_t played = 0;
        for (int64_t f = kStartTapEnd + 1; f <= victory; ++f) {
            if (!trace[size_t(f)].held) ++played;
            if (trace[size_t(f)].checkpoints != trace[size_t(f - 1)].checkpoints || f == victory) {
                out.stretches.push_back(double(played) / 60);
                played = 0;
            }
        }
    }

    // Presses the driver makes (or that a held run ignores), and the gestures of the others.
    for (Segment& s : m_segments)
        if (!s.driver && (trace[size_t(s.start - 1)].held || s.start > victory)) s.driver = true;
    std::vector<std::vector<size_t>> gestures;
    const Segment* last = nullptr;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const Segment& s = m_segments[i];
        if (s.driver) continue;
        bool followUp = last != nullptr;
        for (int64_t f = last ? last->start + 2 : 0; followUp && f <= s.start - 1; ++f)
            if (trace[size_t(f)].ground) followUp = false;
        if (followUp) gestures.back().push_back(i);
        else gestures.push_back({i});
        last = &s;
    }

    // What each gesture must reach: the next checkpoint the proven run touches after it, or the flag.
    struct Aim {
        uint64_t checkpoints;
        uint64_t stars;
        int64_t limit;
    };
    std::vector<Aim> aims;
    for (const auto& g : gestures) {
        const int64_t after = m_segments[g.back()].end;
        int64_t t = after;
        while (t < victory && trace[size_t(t)].checkpoints == trace[size_t(after - 1)].checkpoints) ++t;
        const uint64_t grown = trace[size_t(t)].checkpoints & ~trace[size_t(after - 1)].checkpoints;
        aims.push_back({t < victory ? grown : 0, trace[size_t(t)].stars, std::min(end, t + kLateFrames)});
    }

    // Shared with the copies: per gesture, the play without it, each shift either way, and the
    // bare play (without it and without any press after it) that finds the hazard it avoids.
    const size_t perGesture = 2 + 2 * size_t(m_reach);
    const size_t bareSlot = perGesture - 1;
    const size_t bytes = std::max<size_t>(1, gestures.size() * perGesture * sizeof(Outcome));
    void* mem = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) throw std::runtime_error("cannot map the outcomes");
    auto* outcomes = static_cast<Outcome*>(mem);
    std::fill(outcomes, outcomes + gestures.size() * perGesture, Outcome{});

    auto variant = [&](const std::vector<size_t>& g, int shift, bool drop) {
        std::vector<eng::InputState> v = m_inputs;
        for (size_t i : g)
            for (int64_t f = m_segments[i].start; f < m_segments[i].end; ++f) v[size_t(f)] = {};
        if (drop) return v;
        for (size_t i : g)
            for (int64_t f = m_segments[i].start; f < m_segments[i].end; ++f) {
                const int64_t to = f + shift;
                if (to >= 1 && to <= end) merge(v[size_t(to)], m_inputs[size_t(f)]);
            }
        return v;
    };

    {
        LevelRun run(m_level);
        Probe probe(run);
        int live = 0;
        for (size_t gi = 0; gi < gestures.size(); ++gi) {
            const std::vector<size_t>& g = gestures[gi];
            const int64_t fork = std::max<int64_t>(0, m_segments[g.front()].start - m_reach - 1);
            while (run.frame() < fork) run.stepRaw(m_inputs[size_t(run.frame() + 1)]);
            // Four copies: the play without the gesture, the shifts later and earlier, each
            // direction stopping at its first shift that does not survive, and the bare play.
            for (int task = 0; task < 4; ++task) {
                while (live >= m_jobs) reapOne(live);
                std::fflush(nullptr);
                const pid_t pid = ::fork();
                if (pid < 0) throw std::runtime_error("fork failed");
                if (pid > 0) {
                    ++live;
                    continue;
                }
                Outcome* slots = outcomes + gi * perGesture;
                const Aim& aim = aims[gi];
                if (task == 0) {
                    slots[0] = playOut(run, probe, trace, variant(g, 0, true), aim.checkpoints, aim.stars, aim.limit);
                    ::_exit(0);
                }
                if (task == 3) {
                    // The later presses stay on their frames in the play above, so a run that lost
                    // this gesture often dies where a later press, now mistimed, let it down; here
                    // it presses nothing more and meets what this gesture itself got it past.
                    slots[bareSlot] = playOut(run, probe, trace, m_inputs, aim.checkpoints, aim.stars, aim.limit,
                                              m_segments[g.front()].start);
                    ::_exit(0);
                }
                const int dir = task == 1 ? 1 : -1;
                for (int k = 1; k <= m_reach; ++k) {
                    Outcome* slot = slots + (dir > 0 ? k : m_reach + k);
                    std::fflush(nullptr);
                    const pid_t child = ::fork();
                    if (child == 0) {
                        *slot = playOut(run, probe, trace, variant(g, dir * k, false), aim.checkpoints, aim.stars, aim.limit);
                        ::_exit(0);
                    }
                    int status = 0;
                    if (child < 0 || ::waitpid(child, &status, 0) != child || !slot->filled || !slot->survived) break;
                }
                ::_exit(0);
            }
        }
        while (live > 0) reapOne(live);
    }

    const ForgivenessGoal goal = ForgivenessGoal::forLevel(m_level);
    for (size_t gi = 0; gi < gestures.size(); ++gi) {
        const std::vector<size_t>& g = gestures[gi];
        const Outcome* slots = outcomes + gi * perGesture;
        GestureFigures fig;
        fig.start = m_segments[g.front()].start;
        fig.end = m_segments[g.back()].end;
        fig.presses = int(g.size());
        fig.x = trace[size_t(fig.start - 1)].position.x;
        const Outcome& drop = slots[0];
        if (!drop.filled) throw std::runtime_error("a play did not report back");
        if (!drop.survived) {
            fig.need = GestureFigures::Need::Survival;
            // The hazard is where the bare play (no press from this gesture on) dies or stalls.
            // A run that went on past where the gesture lands (under the ledge it missed, down
            // the slope beside it) died of missing that landing: the landing is what must be seen,
            // not the later place where the lost run ran out of ground. So is a bare play that
            // reaches the target: nothing ahead kills the bunny for want of this gesture, only the
            // later presses mistimed without it, and the player must still see where it jumps to.
            const Outcome& bare = slots[bareSlot];
            if (!bare.filled) throw std::runtime_error("a play did not report back");
            int64_t land = m_segments[g.back()].start + 2;
            while (land < victory && !trace[size_t(land)].ground) ++land;
            const eng::Vec2 landing = trace[size_t(land)].position;
            const int8_t way = trace[size_t(fig.start - 1)].run;
            fig.hazard = bare.survived ? landing : eng::Vec2{bare.deathX, bare.deathY};
            if ((way > 0 && fig.hazard.x > landing.x) || (way < 0 && fig.hazard.x < landing.x)) fig.hazard = landing;
        } else if (!drop.stars) {
            fig.need = GestureFigures::Need::Star;
        }
        bool starsOn = true;
        for (int k = 1; k <= m_reach; ++k) {
            const Outcome& o = slots[k];
            if (!o.filled || !o.survived) break;
            fig.hi = k;
            starsOn = starsOn && o.stars;
            if (starsOn) fig.starHi = k;
        }
        starsOn = true;
        for (int k = 1; k <= m_reach; ++k) {
            const Outcome& o = slots[m_reach + k];
            if (!o.filled || !o.survived) break;
            fig.lo = -k;
            starsOn = starsOn && o.stars;
            if (starsOn) fig.starLo = -k;
        }
        if (fig.need == GestureFigures::Need::Survival) {
            // In view at some point from 2 s to 0.5 s before the earliest press that survives?
            // The earliest press the world's goal allows for (or the window's own start when narrower).
            const int64_t open = fig.start + std::max(fig.lo, -(goal.survival - 1) / 2);
            bool seen = false;
            for (int64_t f = std::max<int64_t>(1, open - kSeenFrom); f <= open - kSeenBefore && !seen; ++f) {
                const eng::Rect& v = trace[size_t(f)].view;
                seen = fig.hazard.x >= v.minX && fig.hazard.x <= v.maxX && fig.hazard.y >= v.minY - kBelowView &&
                       fig.hazard.y <= v.maxY;
            }
            fig.blind = !seen;
        }
        out.gestures.push_back(fig);
    }
    ::munmap(mem, bytes);
    return out;
}

int Forgiveness::jitteredWins(int runs, int spread, uint64_t seed, bool verbose) {
    // Which presses are the player's: the driver's need the proven run's windows and dialogues.
    const int64_t end = int64_t(m_inputs.size()) - 1;
    std::vector<bool> held(size_t(end) + 1, false);
    std::vector<float> provenX(size_t(end) + 1, 0.0f);
    {
        LevelRun run(m_level);
        for (int64_t f = 1; f <= end; ++f) {
            run.stepRaw(m_inputs[size_t(f)]);
            held[size_t(f)] = run.tutorialShown() || run.heldByCutscene();
            provenX[size_t(f)] = run.playerPosition().x;
        }
    }
    int wins = 0;
    for (int r = 0; r < runs; ++r) {
        std::mt19937_64 rng(seed * 1000003u + uint64_t(m_level) * 7919u + uint64_t(r));
        std::vector<eng::InputState> v(m_inputs.size());
        std::vector<std::pair<int64_t, int64_t>> shifts;  // (proven frame, shift) of the player's presses
        for (const Segment& s : m_segments) {
            const bool driver = s.driver || held[size_t(s.start - 1)];
            const int64_t shift = driver ? 0 : int64_t(rng() % uint64_t(2 * spread + 1)) - spread;
            if (!driver) shifts.emplace_back(s.start, shift);
            for (int64_t f = s.start; f < s.end; ++f) {
                const int64_t to = f + shift;
                if (to >= 1 && to <= end) merge(v[size_t(to)], m_inputs[size_t(f)]);
            }
        }
        LevelRun run(m_level);
        bool won = false;
        eng::Vec2 last{};
        int64_t lastFrame = 0, strayed = 0;
        float strayedX = 0.0f;
        for (int64_t f = 1; f <= end && run.deaths() == 0; ++f) {
            run.stepRaw(v[size_t(f)]);
            if (!strayed && std::abs(run.playerPosition().x - provenX[size_t(f)]) > 32.0f) {
                strayed = f;
                strayedX = run.playerPosition().x;
            }
            if (!run.dead()) {
                last = run.playerPosition();
                lastFrame = run.frame();
            }
            if (run.victory() && run.deaths() == 0) {
                won = true;
                break;
            }
        }
        wins += won;
        if (verbose && !won) {
            // Where the lost run ended, and the last presses before it with their shifts.
            std::printf("run %d: %s at frame %lld, x %.0f y %.0f; left the proven way at frame %lld, x %.0f; "
                        "presses before that (proven frame, shift):",
                        r, run.deaths() > 0 ? "died" : "ran out of input", (long long)lastFrame, double(last.x),
                        double(last.y), (long long)strayed, double(strayedX));
            const int64_t upTo = strayed ? strayed : lastFrame;
            size_t n = 0;
            for (size_t i = shifts.size(); i-- > 0 && n < 4;)
                if (shifts[i].first <= upTo) {
                    std::printf(" %lld%+lld", (long long)shifts[i].first, (long long)shifts[i].second);
                    ++n;
                }
            std::printf("\n");
            // The lost run's input, to watch with carrot-trail --input (and its --trace player).
            app::Replay lost;
            for (int64_t f = 1; f <= end; ++f) lost.record(f, v[size_t(f)]);
            lost.finish(end);
            const std::string file = (std::filesystem::temp_directory_path() / ("jitter_level_" + std::to_string(m_level) +
                                                                           "_run_" + std::to_string(r) + ".replay"))
                                         .string();
            if (FILE* out = std::fopen(file.c_str(), "w")) {
                const std::string text = lost.text();
                std::fwrite(text.data(), 1, text.size(), out);
                std::fclose(out);
            }
        }
    }
    return wins;
}

}  // namespace prover
