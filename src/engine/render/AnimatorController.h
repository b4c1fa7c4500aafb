#pragma once
// A sprite animation state machine as data (assets/anim/NAME.anim.json):
//
//   { "sheet": "sprites/coin.json",            (optional for property-only machines)
//     "default": "coll_coin_idle",
//     "unscaledTime": false,                    (true: runs while the game is paused)
//     "params": { "Start": "trigger", "fly": "bool", "LadderSpeed": "float", "n": "int" },
//     "states": {
//       "coll_coin_idle":    { "clip": "idle", "speed": 1.0, "loop": true },
//       "coll_coin_collect": { "clip": "collect", "loop": false, "next": "Gone",
//                              "events": [ { "frame": 3, "name": "PlayerBackToNormalState" } ] },
//       "StoreShow": { "duration": 0.25, "loop": false,
//                      "tracks": { "scale": [[0, 0.6, 0.6], [0.15, 1.1, 1.1], [0.25, 1, 1]],
//                                  "alpha": [[0, 0], [0.25, 1]],
//                                  "position": [[0, 0, -40], [0.25, 0, 0]] } } },
//     "transitions": [
//       { "from": "*", "to": "Play", "when": [ { "param": "Start" } ] },
//       { "from": "Idle", "to": "Fly", "when": [ { "param": "fly", "value": false } ] },
//       { "from": "Run", "to": "Idle", "when": [ { "param": "speed", "op": "<", "value": 0.1 } ] },
//       { "from": "Hit", "to": "Idle", "exitTime": 1.0 } ] }
//
// A clip is a frame tag of the sheet; frame durations come from the sheet and are
// divided by the state's speed. A state that does not loop goes on to `next` at
// its end, or holds its last frame. Tracks are keyframes [time, values...] on the
// object's scale, its alpha (canvas group, image or sprite renderer) and its
// anchored position (UI) or local position. Conditions: a trigger is consumed by
// the transition it fires; a bool compares with "value" (default true); floats and
// ints compare with "op" (">", "<", ">=", "<=", "==", "!=") against "value".
// "exitTime" (a fraction of the state's length) makes a transition wait for it.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SpriteSheet;

enum class AnimParamType { Trigger, Bool, Float, Int };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
};

struct AnimCondition {
    enum class Op { True, False, Greater, Less, GreaterEqual, LessEqual, Equal, NotEqual };
    int param = -1;  // index into params
    Op op = Op::True;
    float value = 0;
};

struct AnimTransition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<AnimCondition> when;
    float exitTime = -1;  // < 0: no wait
};

struct AnimKey {
    float time = 0;
    float v[2] = {0, 0};
};

struct AnimTrack {
    enum class Target { Scale, Alpha, Position };
    Target target = Target::Scale;
    std::vector<AnimKey> keys;
};

struct AnimEvent {
    int frame = 0;  // frame within the clip
    std::string name;
};

struct AnimState {
    std::string name;
    int clip = -1;  // clip index in the sheet, -1 for property-only states
    float speed = 1;
    bool loop = true;
    int next = -1;
    float duration = 0;  // seconds at speed 1 (clip length or the tracks' length)
    std::vector<float> frameEnds;  // per clip frame: when it ends, from the state's start
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

class AnimatorController {
public:
    // `relativePath` is relative to assets/ ("anim/coin.anim.json"). Loaded once; a
    // missing or broken file gives nullptr and is noted as broken content.
    static const AnimatorController* load(std::string_view relativePath);
    // Parses a controller from text (tests); throws ContentError naming `where`.
    static AnimatorController parse(std::string_view json, std::string_view where);

    const std::string& file() const { return m_file; }
    const SpriteSheet* sheet() const { return m_sheet; }
    int defaultState() const { return m_default; }
    bool unscaledTime() const { return m_unscaled; }
    const std::vector<AnimParam>& params() const { return m_params; }
    const std::vector<AnimState>& states() const { return m_states; }
    const std::vector<AnimTransition>& transitions() const { return m_transitions; }
    int stateIndex(std::string_view name) const;
    int paramIndex(std::string_view name) const;

private:
    std::string m_file;
    const SpriteSheet* m_sheet = nullptr;
    int m_default = 0;
    bool m_unscaled = false;
    std::vector<AnimParam> m_params;
    std::vector<AnimState> m_states;
    std::vector<AnimTransition> m_transitions;
};

}  // namespace eng
