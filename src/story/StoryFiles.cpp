/*
 * Checks a story file against the vocabulary of the component that plays it. The file's "for"
 * picks the vocabulary, Timeline tests the steps against it, and the intro's spoken lines are also
 * looked up among the localized terms.
 */
#include "story/StoryFiles.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/services/Localization.h"
#include "story/ChaseCastleDialogue.h"
#include "story/CutsceneIntro.h"
#include "story/LavaCastleDialogue.h"
#include "story/WormCastleDialogue.h"

namespace story {

std::optional<Vocabulary> vocabularyFor(const std::string& player) {
    for (Vocabulary v : {ChaseCastleDialogue::steps(), WormCastleDialogue::steps(), LavaCastleDialogue::steps(),
                         CutsceneIntro::steps()})
        if (v.player == player) return v;
    return std::nullopt;
}

std::vector<std::string> storyFileProblems(const std::string& file) {
    std::string player;
    try {
        const nlohmann::json j = eng::Assets::readJson(eng::Assets::path(file), "story", file);
        if (j.is_object() && j.contains("for") && j["for"].is_string()) player = j["for"].get<std::string>();
    } catch (const std::exception& e) {
        // A file that cannot be read or parsed becomes a fault like the others, so the caller gets
        // a list rather than an exception.
        return {e.what()};
    }
    const std::optional<Vocabulary> words = vocabularyFor(player);
    if (!words)
        return {file + ": \"for\" should name the story's player (ChaseCastleDialogue, WormCastleDialogue, "
                       "LavaCastleDialogue or CutsceneIntro)"};
    std::vector<std::string> faults = Timeline::problems(file, *words);
    // Steps are loaded below only once the file has no faults, and only for the intro, whose say
    // steps name whole terms.
    if (!faults.empty() || player != "CutsceneIntro") return faults;
    // The intro's lines are terms of their own; a castle's are its map's linePrefix and a number.
    for (const Step& s : Timeline::load(file, *words).steps)
        if (s.op == "say" && !eng::Localization::has(s.name))
            faults.push_back(file + ": step " + std::to_string(s.number) + " (say): no term '" + s.name + "'");
    return faults;
}

}  // namespace story
