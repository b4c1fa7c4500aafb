#pragma once
// The story's typewriter: a line appears one character per step, `secondsPerChar`
// apart (with the default 0.001 s that is one character a frame).
#include <string>

#include "engine/Routine.h"

namespace eng {
class Text;
}

namespace story {

// The whole line is laid out at once and revealed a character at a time, so its
// words never jump to the next line while it is typed.
eng::Routine typeKeepingLayout(eng::Text& target, std::string line, float secondsPerChar);
// The text holds the first n characters for n = 0 .. length.
eng::Routine typePrefix(eng::Text& target, std::string line, float secondsPerChar);
// Characters (code points) of a UTF-8 line, and its first n of them.
int characterCount(const std::string& utf8);
std::string firstCharacters(const std::string& utf8, int n);

}  // namespace story
