#include "BeamSearch.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "DistanceField.h"
#include "LevelRun.h"
#include "engine/Assets.h"

namespace prover {

namespace {

constexpr size_t kMaxRequired = 256;
constexpr float kPerItem = 1000;    // an item still to take weighs more than any distance
constexpr float kDeathCost = 3;     // tiles: a line that ends in a death within the look-ahead
constexpr float kExtraBonus = 0.25f;  // tiles per pick-up that is not asked for

struct Action {
    Press kind;
    int16_t hold;
};

// What one forked play reports back, in memory shared with the searching process.
struct Outcome {
    uint8_t filled;
    uint8_t dead;
    uint8_t goal;        // at the flag with everything asked for, no death
    uint8_t pad;
    int32_t lastFrame;   // the last frame played
    int32_t victoryFrame;
    float best;          // lowest objective seen
    float x, y, vx, vy;  // where the play ended
    int32_t extras;      // pick-ups taken that were not asked for
    int32_t from;        // the first frame the node's next press may start on
    uint64_t taken[kMaxRequired / 64];
};

struct Node {
    Timeline timeline;
    float score = 0;
};

class Objective {
public:
    Objective(const LevelRun& run, const LevelGrid& grid, const SearchOptions& o) : m_flag(grid, run.flagPosition()) {
        const auto& items = run.items();
        m_items = items;
        for (size_t i = 0; i < items.size(); ++i) {
            const ItemKind k = items[i].kind;
            const bool wanted = k == ItemKind::Star || (k == ItemKind::Carrot && o.carrots) ||
                                (k == ItemKind::Coin && o.coins) || (k == ItemKind::Cage && o.cage) ||
                                (k == ItemKind::Crown && o.crowns);
            (wanted ? m_required : m_extra).push_back(i);
        }
        if (m_required.size() > kMaxRequired) throw std::runtime_error("too many pick-ups asked for");
        // Targets in the order the run meets them: furthest from the flag first.
        std::sort(m_required.begin(), m_required.end(), [&](size_t a, size_t b) {
            const float da = m_flag.at(items[a].position), db = m_flag.at(items[b].position);
            return da != db ? da > db : a < b;
        });
        for (size_t i : m_required) m_fields.emplace_back(grid, items[i].position);
        m_bossHits = run.hasBoss() ? size_t(run.bossHealth()) : 0;
    }

    size_t required() const { return m_required.size(); }
    size_t bossHits() const { return m_bossHits; }

    // Which target a score is stuck on, for the level's designer.
    std::string describe(float score) const {
        const size_t remaining = size_t(score / kPerItem + 0.5f);
        char text[160];
        // While items are left the boss still has all its hits, so a count at or
        // under them is the boss alone.
        if (remaining > 0 && remaining <= m_bossHits) {
            std::snprintf(text, sizeof text, "the boss not beaten (%zu hits left, best %.1f tiles away)", remaining,
                          score - float(remaining) * kPerItem);
            return text;
        }
        if (remaining == 0) {
            std::snprintf(text, sizeof text, "the flag not reached (best %.1f tiles away)", score);
            return text;
        }
        const size_t itemsLeft = std::min(remaining - m_bossHits, m_required.size());
        const Item& it = m_items[m_required[m_required.size() - itemsLeft]];
        static const char* names[] = {"star", "carrot", "coin", "crown", "cage"};
        std::snprintf(text, sizeof text, "%s at tile (%d, %d) not taken (best %.1f tiles away), %zu of %zu items left",
                      names[int(it.kind)], int(it.position.x / 16), int(it.position.y / 16),
                      score - float(remaining) * kPerItem, itemsLeft, m_required.size());
        return text;
    }

    // Lower is better: items still to take, then tiles to the next target.
    float value(const LevelRun& run, Outcome& out) const {
        float result = -1;
        size_t remaining = 0;
        for (size_t k = 0; k < m_required.size(); ++k) {
            if (run.collected(m_required[k])) {
                out.taken[k / 64] |= uint64_t(1) << (k % 64);
                continue;
            }
            if (result < 0) result = m_fields[k].at(run.playerPosition());
            ++remaining;
        }
        // A boss to beat (castle 2's worm) comes after every item and before the
        // flag, whose way it bars: each hit it still takes weighs as an item, and
        // the bunny is drawn to it in a straight line (it walks; no field fits it).
        const int bossLeft = run.hasBoss() ? run.bossHealth() : 0;
        if (result < 0 && bossLeft > 0) result = (run.bossPosition() - run.playerPosition()).length() / 16;
        remaining += size_t(bossLeft);
        if (result < 0) result = m_flag.at(run.playerPosition());
        int extras = 0;
        for (size_t i : m_extra) extras += run.collected(i) ? 1 : 0;
        out.extras = extras;
        return float(remaining) * kPerItem + result - kExtraBonus * float(extras);
    }
    bool allTaken(const Outcome& out) const {
        for (size_t k = 0; k < m_required.size(); ++k)
            if (!(out.taken[k / 64] >> (k % 64) & 1)) return false;
        return true;
    }

private:
    DistanceField m_flag;
    std::vector<Item> m_items;
    std::vector<size_t> m_required, m_extra;
    std::vector<DistanceField> m_fields;
    size_t m_bossHits = 0;
};

// Plays on from the current state until the look-ahead ends, the bunny dies or the flag is reached.
// Frames a cutscene holds the bunny do not count against the look-ahead: it sees the run that follows.
void playOut(LevelRun& run, const Timeline& t, const Objective& obj, int64_t until, Outcome& out) {
    while (true) {
        run.step(t);
        if (run.heldByCutscene()) ++until;
        out.best = std::min(out.best, obj.value(run, out));
        if (run.deaths() > 0) {
            out.dead = 1;
            break;
        }
        if (run.victory()) {
            out.victoryFrame = int32_t(run.frame());
            out.goal = obj.allTaken(out) ? 1 : 0;
            if (!out.goal) out.dead = 1;  // the level is over without everything asked for
            break;
        }
        if (run.frame() >= until) break;
    }
    const eng::Vec2 p = run.playerPosition(), v = run.playerSpeed();
    out.lastFrame = int32_t(run.frame());
    out.x = p.x, out.y = p.y, out.vx = v.x, out.vy = v.y;
    out.filled = 1;
}

// The first frame a line's next press may start on (no press before the run has started).
int32_t nextPressFrom(const Timeline& t) { return std::max<int32_t>(t.freeFrom(), 12); }

// The frames every line of the beam plays alike: their inputs agree up to the
// first press where two lines differ, and no line's own search starts before it
// (a line plays on to the frame before its next press may start).
int64_t sharedFrames(const std::vector<Node>& beam) {
    const std::vector<Event>& first = beam.front().timeline.events;
    size_t same = first.size();
    for (const Node& n : beam) {
        const std::vector<Event>& e = n.timeline.events;
        size_t k = 0;
        while (k < same && k < e.size() && e[k].frame == first[k].frame && e[k].hold == first[k].hold &&
               e[k].kind == first[k].kind)
            ++k;
        same = k;
    }
    int64_t until = std::numeric_limits<int64_t>::max();
    for (const Node& n : beam) {
        const std::vector<Event>& e = n.timeline.events;
        if (e.size() > same) until = std::min<int64_t>(until, e[same].frame - 1);
        until = std::min<int64_t>(until, nextPressFrom(n.timeline) - 1);
    }
    return std::max<int64_t>(0, until);
}

void reap(int& running) {
    int status = 0;
    if (::wait(&status) > 0) --running;
}

}  // namespace

std::optional<SearchResult> search(const SearchOptions& o, std::string& why, Timeline* bestLine) {
    char name[32];
    std::snprintf(name, sizeof name, "levels/level_%02d.tmj", o.level);
    const LevelGrid grid = LevelGrid::load(eng::Assets::path(name));
    // The pristine level, loaded once; every play starts from a copy of it.
    auto pristine = std::make_unique<LevelRun>(o.level);
    const Objective objective(*pristine, grid, o);

    // What a press can be. Holds: a short hop, a middle jump, the full variable jump;
    // on levels with ladders a short and a long climb, with one-way floors a drop.
    std::vector<Action> actions{{Press::Tap, 2}, {Press::Tap, 6}, {Press::Tap, 13}};
    if (grid.hasLadders) {
        // Climbs are chained: the bunny stays on the ladder between two presses.
        actions.push_back({Press::Up, 12});
        actions.push_back({Press::Up, 40});
    }
    if (grid.hasOneWays) actions.push_back({Press::DownTap, 4});

    const int times = (o.window + o.stride - 1) / o.stride;
    const size_t perNode = size_t(times) * actions.size() + 1;  // + the node played on without a press
    const size_t slots = size_t(o.beam) * perNode;
    void* mem = ::mmap(nullptr, slots * sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mem == MAP_FAILED) {
        why = "no shared memory for the outcomes";
        return std::nullopt;
    }
    auto* outcomes = static_cast<Outcome*>(mem);
    const int jobs = o.jobs > 0 ? o.jobs : std::max(1, int(::sysconf(_SC_NPROCESSORS_ONLN)));

    std::vector<Node> beam{Node{}};
    SearchResult result;
    float bestEver = std::numeric_limits<float>::max();
    int improvedAt = 0;
    constexpr int kPatience = 30;  // generations without a better line: the target is out of reach
    for (int gen = 0; gen < o.maxGenerations; ++gen) {
        std::memset(static_cast<void*>(outcomes), 0, slots * sizeof(Outcome));
        // The lines of a beam mostly share a long start. One process plays that
        // shared start once, and the lines' processes are copies of it: each plays
        // only its own part, where every line used to play itself from the first frame.
        std::fflush(nullptr);
        const pid_t holder = ::fork();
        if (holder < 0) {
            why = "fork failed";
            return std::nullopt;
        }
        if (holder == 0) {
            LevelRun& run = *pristine;
            const int64_t shared = sharedFrames(beam);
            while (run.frame() < shared) run.step(beam.front().timeline);
            int running = 0;
            for (size_t n = 0; n < beam.size(); ++n) {
                while (running >= jobs) reap(running);
                std::fflush(nullptr);
                const pid_t pid = ::fork();
                if (pid < 0) {
                    while (running > 0) reap(running);
                    ::_exit(1);
                }
                if (pid > 0) {
                    ++running;
                    continue;
                }
                // The node's process: play its timeline up to where a next press may start.
                const Timeline& tl = beam[n].timeline;
                Outcome* mine = outcomes + n * perNode;
                int32_t from = nextPressFrom(tl);
                while (run.frame() < from - 1) run.step(tl);
                // A press while a castle's dialogue holds the bunny does nothing: the window opens when it runs again.
                while (run.heldByCutscene() && run.deaths() == 0) run.step(tl);
                from = std::max<int32_t>(from, int32_t(run.frame()) + 1);
                int inFlight = 0;
                Outcome walk{};
                walk.best = std::numeric_limits<float>::max();
                walk.from = from;
                for (int k = 0; k < times; ++k) {
                    const int32_t t = from + k * o.stride;
                    // Catch up to the frame before the press.
                    bool over = false;
                    while (run.frame() < t - 1) {
                        run.step(tl);
                        walk.best = std::min(walk.best, objective.value(run, walk));
                        if (run.deaths() > 0 || run.victory()) {
                            over = true;
                            break;
                        }
                    }
                    if (over) break;
                    for (size_t a = 0; a < actions.size(); ++a) {
                        std::fflush(nullptr);
                        const pid_t child = ::fork();
                        if (child == 0) {
                            Timeline mine2 = tl;
                            mine2.events.push_back({t, actions[a].hold, actions[a].kind});
                            Outcome& out = mine[size_t(k) * actions.size() + a];
                            Outcome local = walk;
                            playOut(run, mine2, objective, t + o.horizon, local);
                            out = local;
                            ::_exit(0);
                        }
                        // Two plays at a time per node keep every core busy with a small beam.
                        if (child > 0 && ++inFlight >= 2) {
                            int status = 0;
                            if (::wait(&status) > 0) --inFlight;
                        }
                    }
                }
                for (int status = 0; inFlight > 0 && ::wait(&status) > 0;) --inFlight;
                // The node itself, played on without a press: it may already reach the flag.
                Outcome& self = mine[perNode - 1];
                Outcome local = walk;
                local.from = from;
                if (run.deaths() == 0 && !run.victory()) playOut(run, tl, objective, run.frame() + o.horizon, local);
                else {
                    local.dead = run.deaths() > 0;
                    if (run.victory()) {
                        local.victoryFrame = int32_t(run.frame());
                        local.goal = objective.allTaken(local) && run.deaths() == 0;
                    }
                    local.filled = 1;
                }
                self = local;
                ::_exit(0);
            }
            while (running > 0) reap(running);
            ::_exit(0);
        }
        int status = 0;
        if (::waitpid(holder, &status, 0) != holder || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            why = WIFEXITED(status) && WEXITSTATUS(status) == 1 ? "fork failed"
                                                                 : "the start the beam's lines share did not play through";
            ::munmap(mem, slots * sizeof(Outcome));
            return std::nullopt;
        }

        // Gather: a goal ends the search (the earliest victory wins), else the best distinct lines go on.
        struct Cand {
            float score;
            int32_t victory;
            size_t node, slot;
            int32_t freeAt;  // the frame after the new press: of two equal lines, the one free sooner
        };
        std::vector<Cand> cands;
        std::optional<Cand> goal;
        for (size_t n = 0; n < beam.size(); ++n)
            for (size_t s = 0; s < perNode; ++s) {
                const Outcome& out = outcomes[n * perNode + s];
                if (!out.filled) continue;
                ++result.candidates;
                if (out.goal) {
                    Cand c{0, out.victoryFrame, n, s, 0};
                    if (!goal || c.victory < goal->victory) goal = c;
                    continue;
                }
                if (s == perNode - 1) continue;  // the node played on is the node itself
                if (out.dead && out.best >= kPerItem * float(objective.required() + objective.bossHits() + 1)) continue;
                const int32_t freeAt = out.from + int32_t(s / actions.size()) * o.stride + actions[s % actions.size()].hold;
                cands.push_back({out.best + (out.dead ? kDeathCost : 0), 0, n, s, freeAt});
            }
        auto lineOf = [&](const Cand& c) {
            Timeline t = beam[c.node].timeline;
            if (c.slot != perNode - 1) {
                const int k = int(c.slot / actions.size());
                const Action& a = actions[c.slot % actions.size()];
                const int32_t from = outcomes[c.node * perNode + c.slot].from;
                t.events.push_back({from + k * o.stride, a.hold, a.kind});
            }
            return t;
        };
        if (goal) {
            result.timeline = lineOf(*goal);
            result.victoryFrame = goal->victory;
            result.generations = gen + 1;
            ::munmap(mem, slots * sizeof(Outcome));
            return result;
        }
        // Of two equal lines the one free sooner keeps more choices open. In a boss
        // room, though, equal lines mostly mean none gets nearer: the bunny was
        // thrown away from the doors by the last stomp and must run to the far
        // wall to turn, and the line that waits longest before its press gets
        // there in the fewest generations (the sooner ones crept a few frames a press).
        const bool laterFirst = objective.bossHits() > 0;
        std::sort(cands.begin(), cands.end(), [laterFirst](const Cand& a, const Cand& b) {
            const int32_t fa = laterFirst ? -a.freeAt : a.freeAt, fb = laterFirst ? -b.freeAt : b.freeAt;
            return std::tie(a.score, fa, a.node, a.slot) < std::tie(b.score, fb, b.node, b.slot);
        });
        // Distinct lines only: the same place, speed and take is the same line.
        std::map<std::tuple<int, int, int, int, uint64_t>, bool> seen;
        std::vector<Node> next;
        for (const Cand& c : cands) {
            const Outcome& out = outcomes[c.node * perNode + c.slot];
            uint64_t h = 1469598103934665603ull;
            for (uint64_t w : out.taken) h = (h ^ w) * 1099511628211ull;
            h = (h ^ uint64_t(out.extras)) * 1099511628211ull ^ uint64_t(out.dead);
            const auto key = std::make_tuple(int(std::lround(out.x / 2)), int(std::lround(out.y / 2)),
                                             int(std::lround(out.vx / 10)), int(std::lround(out.vy / 10)), h);
            if (seen.count(key)) continue;
            seen[key] = true;
            next.push_back({lineOf(c), c.score});
            if (int(next.size()) >= o.beam) break;
        }
        if (next.empty()) {
            why = "every line ends in a death: " + objective.describe(bestEver);
            if (bestLine && !beam.empty()) *bestLine = beam.front().timeline;
            ::munmap(mem, slots * sizeof(Outcome));
            return std::nullopt;
        }
        if (next.front().score < bestEver - 0.01f) {
            bestEver = next.front().score;
            improvedAt = gen;
        } else if (gen - improvedAt > kPatience) {
            why = "stuck for " + std::to_string(kPatience) + " presses: " + objective.describe(bestEver);
            if (bestLine) *bestLine = next.front().timeline;
            ::munmap(mem, slots * sizeof(Outcome));
            return std::nullopt;
        }
        if (o.verbose) {
            const Outcome* top = nullptr;
            for (const Cand& c : cands)
                if (c.score == next.front().score) {
                    top = &outcomes[c.node * perNode + c.slot];
                    break;
                }
            std::fprintf(stderr, "gen %d: %zu lines, best %.2f at (%.0f, %.0f) frame %d, presses %zu\n", gen,
                         cands.size(), next.front().score, top ? top->x : 0, top ? top->y : 0,
                         top ? top->lastFrame : 0, next.front().timeline.events.size());
        }
        beam = std::move(next);
    }
    why = "no line reached the flag within " + std::to_string(o.maxGenerations) + " presses";
    ::munmap(mem, slots * sizeof(Outcome));
    return std::nullopt;
}

}  // namespace prover
