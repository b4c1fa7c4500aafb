#pragma once
// The story files of assets/story/ as the content check reads them: each names
// in its "for" the component that plays it, whose words it must keep to.
#include <optional>
#include <string>
#include <vector>

#include "story/Timeline.h"

namespace story {

// The words of the player a story file names; none for a name the game has no player of.
std::optional<Vocabulary> vocabularyFor(const std::string& player);
// Every fault of a story file ("story/intro.json"), one line each naming the file and the step.
std::vector<std::string> storyFileProblems(const std::string& file);

}  // namespace story
