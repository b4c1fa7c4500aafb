#include "story/Typewriter.h"

#include <string_view>

#include "engine/ui/Text.h"

namespace story {
namespace {
// In UTF-8 every byte after the first of a character has the form 10xxxxxx.
bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int characterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += continuationByte(c) ? 0 : 1;
    return n;
}

namespace {
// Bytes of the first n characters of a UTF-8 line.
size_t prefixBytes(const std::string& utf8, int n) {
    size_t i = 0;
    for (int seen = 0; i < utf8.size(); ++i) {
        if (continuationByte(static_cast<unsigned char>(utf8[i]))) continue;
        if (seen++ == n) break;
    }
    return i;
}
}  // namespace

std::string firstCharacters(const std::string& utf8, int n) { return utf8.substr(0, prefixBytes(utf8, n)); }

eng::Routine typeKeepingLayout(eng::Text& target, std::string line, float secondsPerChar) {
    target.setText(line);
    // Counted in glyphs of the layout, the unit being revealed; -1 at the end lifts the limit.
    const int count = int(target.layout().glyphs().size());
    for (int n = 0; n <= count; ++n) {
        target.maxVisibleCharacters = n;
        co_await eng::wait(secondsPerChar);
    }
    target.maxVisibleCharacters = -1;
}

eng::Routine typePrefix(eng::Text& target, std::string line, float secondsPerChar) {
    const int count = characterCount(line);
    // The text is given the whole line first, in the same step as its first prefix, so it
    // has room for every prefix: typing then allocates nothing, a character a frame.
    target.setText(line);
    for (int n = 0; n <= count; ++n) {
        target.setText(std::string_view(line).substr(0, prefixBytes(line, n)));
        co_await eng::wait(secondsPerChar);
    }
}

}  // namespace story
