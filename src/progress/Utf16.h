#pragma once
// Texts are UTF-8 in the game and UTF-16 in the save file's world: the value
// scrambling works on UTF-16 code units, and a damaged or foreign file may hold
// byte runs that are not UTF-8 at all. Invalid input becomes U+FFFD, the way
// the other side's decoder treats it.
#include <string>
#include <string_view>

class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string toUtf8(std::u16string_view text);
    static std::string sanitize(std::string_view bytes) { return toUtf8(fromUtf8(bytes)); }
    static void appendUtf8(std::string& out, char32_t codePoint);
};
