/*
 * Turns the JSON of an animation state machine into a controller in which names have become
 * indices, and keeps one result per path. parse works in a fixed order because later parts look up
 * earlier ones: sheet, params, states with their clips, then `next`, the default and the
 * transitions. Names that are not found throw ContentError, so Animator can index with the stored
 * numbers once it has ruled out -1. load catches that error, notes it and returns null.
 */
#include "engine/render/AnimatorController.h"

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/render/SpriteSheet.h"

namespace eng {
namespace {

AnimCondition::Op opFrom(const std::string& op, const std::string& where) {
    if (op == ">") return AnimCondition::Op::Greater;
    if (op == "<") return AnimCondition::Op::Less;
    if (op == ">=") return AnimCondition::Op::GreaterEqual;
    if (op == "<=") return AnimCondition::Op::LessEqual;
    if (op == "==") return AnimCondition::Op::Equal;
    if (op == "!=") return AnimCondition::Op::NotEqual;
    throw ContentError(where + ": unknown condition operator '" + op + "'");
}

// Reads `values` numbers after each key's time; alpha has one, and its v[1] stays 0. A key with
// too few makes at() throw, which parse reports as a ContentError. Keys keep the file's order, and
// playback needs them ascending.
void readTrack(AnimState& st, AnimTrack::Target target, const nlohmann::json& keys, int values) {
    AnimTrack tr;
    tr.target = target;
    for (const auto& k : keys) {
        AnimKey key;
        key.time = k.at(0).get<float>();
        for (int i = 0; i < values; ++i) key.v[i] = k.at(size_t(i + 1)).get<float>();
        // The time test is negated so that NaN fails it too, as comparisons with NaN are false.
        if (!(key.time >= 0 && key.time <= 3600) || !std::isfinite(key.v[0]) || !std::isfinite(key.v[1]))
            throw ContentError("a key of a track is out of range");
        tr.keys.push_back(key);
        // A track can only lengthen the state: after a 0.3 s clip, a last key at 0.25 leaves 0.3.
        st.duration = std::max(st.duration, key.time);
    }
    // An empty track is dropped, because Animator's sample reads the first key without checking.
    if (!tr.keys.empty()) st.tracks.push_back(std::move(tr));
}

}  // namespace

AnimatorController AnimatorController::parse(std::string_view text, std::string_view whereView) {
    const std::string where(whereView);
    AnimatorController c;
    c.m_file = where;
    const nlohmann::json d = Assets::parseJson(std::string(text), where);
    try {
        if (!d.is_object()) throw ContentError(where + ": a controller is a JSON object");
        if (d.contains("sheet")) {
            const std::string sheet = d["sheet"].get<std::string>();
            c.m_sheet = SpriteSheet::load(sheet);
            if (!c.m_sheet) throw ContentError(where + ": sheet " + sheet + " is missing or broken");
        }
        c.m_unscaled = d.value("unscaledTime", false);
        // Held in a named variable because items() only refers to the object, and a temporary
        // would be gone before the loop ran.
        const nlohmann::json params = d.value("params", nlohmann::json::object());
        for (auto& [name, type] : params.items()) {
            const std::string t = type.get<std::string>();
            AnimParam p{name, AnimParamType::Trigger};
            if (t == "bool") p.type = AnimParamType::Bool;
            else if (t == "float") p.type = AnimParamType::Float;
            else if (t == "int") p.type = AnimParamType::Int;
            else if (t != "trigger") throw ContentError(where + ": param " + name + " has unknown type " + t);
            c.m_params.push_back(p);
        }
        const auto& states = d.at("states");
        // The JSON library's default object is sorted by key, so states are numbered in name
        // order, not by their place in the file.
        for (auto& [name, s] : states.items()) {
            AnimState st;
            st.name = name;
            st.speed = s.value("speed", 1.0f);
            if (!(st.speed > 0 && st.speed <= 1000)) throw ContentError(where + ": state " + name + " needs a speed from 0 to 1000");
            st.loop = s.value("loop", true);
            if (s.contains("clip")) {
                const std::string clip = s["clip"].get<std::string>();
                // The test also assigns st.clip, and a controller without a sheet fails before the
                // lookup.
                if (!c.m_sheet || (st.clip = c.m_sheet->clipIndex(clip)) < 0)
                    throw ContentError(where + ": state " + name + " plays missing clip " + clip);
                const SpriteClip& sc = c.m_sheet->clips()[size_t(st.clip)];
                // `to` is inclusive. frameEnds takes the running sum, so durations 0.1, 0.1 and
                // 0.2 give 0.1, 0.2 and 0.4, the ascending list that frameAt searches.
                for (int f = sc.from; f <= sc.to; ++f) {
                    st.duration += c.m_sheet->frames()[size_t(f)].duration;
                    st.frameEnds.push_back(st.duration);
                }
            }
            if (s.contains("tracks")) {
                const auto& t = s["tracks"];
                if (t.contains("scale")) readTrack(st, AnimTrack::Target::Scale, t["scale"], 2);
                if (t.contains("alpha")) readTrack(st, AnimTrack::Target::Alpha, t["alpha"], 1);
                if (t.contains("position")) readTrack(st, AnimTrack::Target::Position, t["position"], 2);
            }
            // An explicit duration replaces the length from clip and tracks but leaves frameEnds
            // alone: a shorter one cuts off the last frames, a longer one holds the last frame
            // until the state ends.
            if (s.contains("duration")) st.duration = s["duration"].get<float>();
            if (!(st.duration >= 0 && st.duration <= 3600))
                throw ContentError(where + ": state " + name + " lasts " + std::to_string(st.duration) + " s; 0 to 3600 s it may be");
            for (const auto& e : s.value("events", nlohmann::json::array())) {
                const int frame = e.at("frame").get<int>();
                const int frames = st.clip >= 0 ? c.m_sheet->clips()[size_t(st.clip)].frameCount() : 1;
                if (frame < 0 || frame >= frames)
                    throw ContentError(where + ": state " + name + " has an event at frame " + std::to_string(frame) +
                                       ", outside its clip");
                st.events.push_back({frame, e.at("name").get<std::string>()});
            }
            c.m_states.push_back(std::move(st));
        }
        // `next` names another state; resolved once all are known.
        size_t i = 0;
        // Walks the same object in the same order as the loop that filled m_states, so i is the
        // index of this state.
        for (auto& [name, s] : states.items()) {
            if (s.contains("next")) {
                const std::string next = s["next"].get<std::string>();
                c.m_states[i].next = c.stateIndex(next);
                if (c.m_states[i].next < 0) throw ContentError(where + ": state " + name + " goes on to missing " + next);
            }
            ++i;
        }
        // Without "default" the first state in name order is used. With no states the lookup fails
        // and parse throws, so a parsed controller has a valid default that Animator can enter
        // directly.
        const std::string def = d.value("default", c.m_states.empty() ? std::string() : c.m_states[0].name);
        c.m_default = c.stateIndex(def);
        if (c.m_default < 0) throw ContentError(where + ": default state " + def + " missing");
        // An array keeps the file's order, which becomes the priority in takeTransition.
        const nlohmann::json transitions = d.value("transitions", nlohmann::json::array());
        for (const auto& t : transitions) {
            AnimTransition tr;
            const std::string from = t.at("from").get<std::string>(), to = t.at("to").get<std::string>();
            tr.from = from == "*" ? -1 : c.stateIndex(from);
            tr.to = c.stateIndex(to);
            // -1 in tr.from means both any state and a name not found, so `from` itself is tested
            // to tell them apart.
            if ((from != "*" && tr.from < 0) || tr.to < 0)
                throw ContentError(where + ": transition " + from + " -> " + to + " names a missing state");
            tr.exitTime = t.value("exitTime", -1.0f);
            for (const auto& w : t.value("when", nlohmann::json::array())) {
                AnimCondition cond;
                const std::string pname = w.at("param").get<std::string>();
                cond.param = c.paramIndex(pname);
                if (cond.param < 0) throw ContentError(where + ": transition uses undeclared param " + pname);
                // A trigger condition keeps its default op and value, which conditionsHold does
                // not read.
                const AnimParamType type = c.m_params[size_t(cond.param)].type;
                if (type == AnimParamType::Bool) {
                    cond.op = w.value("value", true) ? AnimCondition::Op::True : AnimCondition::Op::False;
                } else if (type == AnimParamType::Float || type == AnimParamType::Int) {
                    cond.op = opFrom(w.value("op", std::string("==")), where);
                    cond.value = w.value("value", 0.0f);
                }
                tr.when.push_back(cond);
            }
            c.m_transitions.push_back(std::move(tr));
        }
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        // Errors of the JSON library, such as a missing key or a wrong type, become the one type
        // that load catches.
        throw ContentError(where + ": " + e.what());
    }
    return c;
}

const AnimatorController* AnimatorController::load(std::string_view relativePath) {
    // Entries are not removed and each controller has its own allocation, so returned pointers
    // stay valid as the map grows. A failed path is stored as null, so it is read and noted only
    // once.
    static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> cache;
    auto it = cache.find(relativePath);
    if (it != cache.end()) return it->second.get();
    std::string key(relativePath);
    std::unique_ptr<AnimatorController> c;
    try {
        c = std::make_unique<AnimatorController>(parse(Assets::readFile(Assets::path(key), "animation controller", key), key));
    } catch (const ContentError& e) {
        Assets::noteBroken(e.what());
    }
    // Taken before the move below empties c.
    const AnimatorController* out = c.get();
    cache.emplace(std::move(key), std::move(c));
    return out;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::paramIndex(std::string_view name) const {
    for (size_t i = 0; i < m_params.size(); ++i)
        if (m_params[i].name == name) return int(i);
    return -1;
}

}  // namespace eng
