#pragma once
// The game's own content seen through a folder of links with one level's map
// left out, for the tests of a level that cannot be built: they hold however
// many of the levels have been made.
#include <filesystem>
#include <string>

class AssetsWithoutMap {
public:
    // Builds `where`/assets; the caller owns `where` and removes it (links only).
    AssetsWithoutMap(const std::filesystem::path& where, const std::string& mapName) : root(where / "assets") {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(CT_SOURCE_DIR) / "assets";
        fs::create_directories(root / "levels");
        for (const fs::directory_entry& e : fs::directory_iterator(source))
            if (e.path().filename() != "levels") fs::create_symlink(e.path(), root / e.path().filename());
        for (const fs::directory_entry& e : fs::directory_iterator(source / "levels"))
            if (e.path().filename() != mapName) fs::create_symlink(e.path(), root / "levels" / e.path().filename());
    }

    std::filesystem::path root;
};
