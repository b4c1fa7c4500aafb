#pragma once
// The UI fonts config/fonts.json names, in the order to try them, and the size in
// pixels they are drawn at. Each back end opens the first of them it can load.
#include <filesystem>
#include <vector>

namespace eng {

struct FontList {
    std::vector<std::filesystem::path> files;  // a relative name is under the content folder
    int pixelSize = 16;

    // A missing or unreadable file gives what was read of it (logged): no fonts, or fewer.
    static FontList load();
};

}  // namespace eng
