/*
 * Turns a story's JSON file into an ordered list of steps, checking every step against the
 * player's vocabulary. A single reader does the work and collects faults instead of stopping at
 * the first; load throws the first one, while problems returns them all. A step with a bad value
 * or key is still added to the list, so the steps may be used only when no fault was found.
 */
#include "story/Timeline.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"

namespace story {
namespace {

using nlohmann::json;

// The longest a single wait may be: a story beat, not a pause of an hour.
constexpr double kLongestWait = 60;

// Reads `v` as `want`; the empty string when it fits, else why not.
std::string readValue(const json& v, const StepValue& want, std::string& text, float& seconds, int& whole) {
    // The type is tested before the value is fetched, since asking the JSON library for a number
    // from a string would throw. `text` is filled for every kind that fits, because further keys
    // are kept as text alone.
    switch (want.kind) {
    case StepValue::Seconds:
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > kLongestWait)
            return "should be a number of seconds from 0 to 60";
        seconds = float(v.get<double>());
        text = v.dump();
        return {};
    case StepValue::Whole:
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 999)
            return "should be a whole number from 0 to 999";
        whole = v.get<int>();
        text = std::to_string(whole);
        return {};
    case StepValue::Name:
        if (!v.is_string() || v.get<std::string>().empty()) return "should be a name";
        text = v.get<std::string>();
        // An empty list of names allows any non-empty name.
        if (!want.names.empty() && !want.names.count(text)) {
            std::string known;
            for (const std::string& n : want.names) known += (known.empty() ? "" : ", ") + n;
            return "'" + text + "' is none of " + known;
        }
        return {};
    }
    return "cannot be read";
}

}  // namespace

// An absent key counts as 0. Text that does not begin with a number makes std::stoi throw, so ask
// only for keys the vocabulary declares as Whole.
int Step::wholeWith(const std::string& key) const {
    const auto it = with.find(key);
    return it == with.end() ? 0 : std::stoi(it->second);
}

Timeline Timeline::read(const std::string& file, const Vocabulary& words, std::vector<std::string>& faults) {
    Timeline t;
    t.file = file;
    json j;
    try {
        j = eng::Assets::readJson(eng::Assets::path(file), "story", file);
    } catch (const std::exception& e) {
        faults.push_back(e.what());
        return t;
    }
    if (!j.is_object() || !j.contains("steps") || !j["steps"].is_array()) {
        faults.push_back(file + ": a story is an object with its \"for\" and a list of \"steps\"");
        return t;
    }
    // A missing or non-text "for" reads as empty and is reported as a mismatch. Reading goes on,
    // so the faults of the steps are listed as well.
    const std::string player = j.value("for", json()).is_string() ? j["for"].get<std::string>() : "";
    if (player != words.player) faults.push_back(file + ": \"for\" should be \"" + words.player + "\"");
    int number = 0;
    for (const json& s : j["steps"]) {
        // Counted before any check can skip the step, so the numbers in messages match the places
        // in the file.
        ++number;
        const std::string at = file + ": step " + std::to_string(number);
        if (!s.is_object() || s.empty()) {
            faults.push_back(at + ": a step is an object such as {\"wait\": 1.2}");
            continue;
        }
        // The step's word is its one key the vocabulary knows; the others are its further keys.
        Step step;
        step.number = number;
        const StepWord* word = nullptr;
        bool twoWords = false;
        for (const auto& [key, value] : s.items()) {
            // "wait" is tried before the vocabulary, so a player cannot give it another meaning.
            static const StepWord waitWord{{StepValue::Seconds, {}}, {}};
            const auto known = words.words.find(key);
            const StepWord* w = key == "wait" ? &waitWord : known != words.words.end() ? &known->second : nullptr;
            if (!w) continue;
            // Any second known word is refused, so a further key must not share its name with a
            // step word of the same vocabulary. The flag is needed because the break leaves only
            // the inner loop.
            if (word) {
                faults.push_back(at + ": both '" + step.op + "' and '" + key + "' in one step");
                twoWords = true;
                break;
            }
            word = w;
            step.op = key;
        }
        if (twoWords) continue;
        if (!word) {
            faults.push_back(at + ": no step a " + words.player + " knows (" + s.dump() + ")");
            continue;
        }
        const std::string where = at + " (" + step.op + ")";
        // The kind decides which field is filled: {"wait": 1.2} sets seconds to 1.2 and leaves the
        // text "1.2" in name.
        std::string fault = readValue(s[step.op], word->value, step.name, step.seconds, step.whole);
        if (!fault.empty()) faults.push_back(where + ": the value " + fault);
        for (const auto& [key, want] : word->with) {
            if (!s.contains(key)) {
                faults.push_back(where + ": needs its '" + key + "'");
                continue;
            }
            std::string text;
            float unusedSeconds = 0;
            int unusedWhole = 0;
            const std::string bad = readValue(s[key], want, text, unusedSeconds, unusedWhole);
            if (!bad.empty()) faults.push_back(where + ": '" + key + "' " + bad);
            step.with[key] = text;
        }
        // A misspelt further key is reported here instead of being silently ignored.
        for (const auto& [key, value] : s.items())
            if (key != step.op && !word->with.count(key)) faults.push_back(where + ": '" + key + "' means nothing here");
        t.steps.push_back(std::move(step));
    }
    return t;
}

Timeline Timeline::load(const std::string& file, const Vocabulary& words) {
    std::vector<std::string> faults;
    Timeline t = read(file, words, faults);
    if (!faults.empty()) throw eng::ContentError(faults.front());
    return t;
}

std::vector<std::string> Timeline::problems(const std::string& file, const Vocabulary& words) {
    std::vector<std::string> faults;
    read(file, words, faults);
    return faults;
}

}  // namespace story
