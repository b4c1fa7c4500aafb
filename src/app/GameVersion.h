#pragma once
// The game's version and release date. Both are set in one place, the top of
// CMakeLists.txt, and reach --version, the report, the settings window, the
// package and its metadata from there.
#include <string_view>

namespace app {

class GameVersion {
public:
    static std::string_view number();  // "0.10.0"
    static std::string_view date();    // "2027-01-03", the release's date
};

}  // namespace app
