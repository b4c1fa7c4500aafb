#pragma once
// Real time away, read from the one clock of the game (eng::Device::now, which
// --clock sets for runs and tests). A clock that went backwards (the player
// moved the date) counts as no time away, never as negative time.
#include <cstdint>
#include <string>

class AwayTime {
public:
    // The moment now in the save file's date form (the decimal text of the binary date).
    static std::string nowText();
    // Whole seconds from a stored moment to now; 0 when the text is no date or lies in the future.
    static int32_t secondsSince(const std::string& storedText);
};
