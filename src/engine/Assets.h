#pragma once
// Where the game's content lives. The root is the `assets` folder found next to
// the executable, in the source tree, or set explicitly (tests, the command line).
#include <filesystem>
#include <string_view>

namespace eng {

class Assets {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path path(std::string_view relative);
};

}  // namespace eng
