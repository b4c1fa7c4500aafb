/*
 * Reads the audio settings into four tables and answers lookups from them. get() parses the file
 * on its first call and keeps the result for the rest of the run. parse() checks every entry and
 * throws at the first bad one, so a file is taken whole or not at all. The lookups give the
 * caller's fallback, or 0 for a voice limit, when a table has no entry.
 */
#include "audio/AudioSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Log.h"

namespace {
constexpr int kMaxLevels = 1000;
constexpr int kMaxVoices = 16;

// Slashes are refused because the name is later appended to the sound folder's path. A missing
// value arrives here as null and fails the string test.
std::string clipName(const nlohmann::json& v, const std::string& shown, const std::string& where) {
    if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().find_first_of("/\\") != std::string::npos)
        throw eng::ContentError(shown + ": " + where + " must be a clip name (a file name in Audio/ without extension)");
    return v.get<std::string>();
}
}  // namespace

AudioSettings AudioSettings::parse(const std::string& text, const std::string& shown) {
    const nlohmann::json j = eng::Assets::parseJson(text, shown);
    if (!j.is_object()) throw eng::ContentError(shown + ": the settings must be an object");
    AudioSettings s;
    if (auto it = j.find("music"); it != j.end()) {
        if (!it->is_object()) throw eng::ContentError(shown + ": \"music\" must be an object");
        for (auto& [key, v] : it->items()) s.music[key] = clipName(v, shown, "music." + key);
    }
    if (auto it = j.find("levels"); it != j.end()) {
        if (!it->is_array()) throw eng::ContentError(shown + ": \"levels\" must be a list");
        for (const auto& range : *it) {
            // The null default makes a missing "from" or "to" fail the same test as one of the
            // wrong type.
            if (!range.is_object() || !range.value("from", nlohmann::json()).is_number_integer() ||
                !range.value("to", nlohmann::json()).is_number_integer())
                throw eng::ContentError(shown + ": each of \"levels\" needs whole numbers \"from\" and \"to\"");
            const int from = range["from"].get<int>(), to = range["to"].get<int>();
            // Single levels are allowed, as "from" may equal "to". The upper bound also keeps the
            // table at 1000 entries or fewer.
            if (from < 0 || to < from || to >= kMaxLevels)
                throw eng::ContentError(shown + ": levels " + std::to_string(from) + " to " + std::to_string(to) +
                                        " is not a range of levels");
            const std::string clip = clipName(range.value("clip", nlohmann::json()), shown, "a range's \"clip\"");
            // The table only grows, so earlier ranges survive: a first range of 3 to 5 makes six
            // entries and leaves 0 to 2 empty, which levelMusic answers with the fallback. Where
            // ranges overlap, the later one wins.
            if (int(s.levels.size()) <= to) s.levels.resize(size_t(to) + 1);
            for (int l = from; l <= to; ++l) s.levels[size_t(l)] = clip;
        }
    }
    if (auto it = j.find("fights"); it != j.end()) {
        if (!it->is_object()) throw eng::ContentError(shown + ": \"fights\" must be an object");
        for (auto& [key, v] : it->items()) {
            size_t used = 0;
            // Stays -1 when stoi throws, which the check below refuses. This matters for an empty
            // key, where used and the key's size are both 0.
            int level = -1;
            try {
                level = std::stoi(key, &used);
            } catch (const std::exception&) {
            }
            // stoi stops at the first character that is no digit, so "24x" gives 24 with used at 2
            // of 3 and is refused.
            if (used != key.size() || level < 0 || level >= kMaxLevels)
                throw eng::ContentError(shown + ": fights: \"" + key + "\" is not a level number");
            s.fights[level] = clipName(v, shown, "fights." + key);
        }
    }
    if (auto it = j.find("voices"); it != j.end()) {
        if (!it->is_object()) throw eng::ContentError(shown + ": \"voices\" must be an object");
        for (auto& [key, v] : it->items()) {
            // The minimum of 1 keeps 0 free for voiceLimit's "no limit".
            if (!v.is_number_integer() || v.get<int>() < 1 || v.get<int>() > kMaxVoices)
                throw eng::ContentError(shown + ": voices." + key + " must be a whole number from 1 to " +
                                        std::to_string(kMaxVoices));
            s.voices[key] = v.get<int>();
        }
    }
    return s;
}

const AudioSettings& AudioSettings::get() {
    // The static is set up once, so a failed read is reported once and not tried again.
    static const AudioSettings settings = [] {
        try {
            return parse(eng::Assets::readFile(eng::Assets::path("config/audio.json"), "audio settings", "config/audio.json"),
                         "config/audio.json");
        } catch (const eng::ContentError& e) {
            eng::Log::warning(std::string(e.what()) + "; every scene plays its own default music");
            eng::Assets::noteWarning(std::string(e.what()) + "; every scene plays its own default music");
            return AudioSettings{};
        }
    }();
    return settings;
}

std::string AudioSettings::sceneMusic(const std::string& key, const std::string& fallback) const {
    auto it = music.find(key);
    return it == music.end() ? fallback : it->second;
}

std::string AudioSettings::levelMusic(int level, const std::string& fallback) const {
    if (level < 0 || level >= int(levels.size()) || levels[size_t(level)].empty()) return fallback;
    return levels[size_t(level)];
}

std::string AudioSettings::fightMusic(int level, const std::string& fallback) const {
    auto it = fights.find(level);
    return it == fights.end() ? fallback : it->second;
}

int AudioSettings::voiceLimit(const std::string& clip) const {
    auto it = voices.find(clip);
    return it == voices.end() ? 0 : it->second;
}
