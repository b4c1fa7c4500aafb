#pragma once
// Files of the data folder written so that nothing is ever half there: the whole
// text goes to a temporary of its own (created on the spot, never through a link
// planted under its name), is synced, and is renamed over the file; a crash
// leaves the old file or the new one. A file found damaged is moved aside under
// a name of its own, next to any copy set aside before. Outputs the player names
// (a report, a replay, a picture) are written in place, every error reported.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class SafeFile {
public:
    // A name no other writer uses at the same time: "<file>.tmp.<process>.<n>".
    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
    // Whether a file name is one of the temporaries of the file named `fileName`
    // (also the older forms "<file>.tmp" and "<file>.tmp.<process>").
    static bool isTemporaryOf(const std::string& name, const std::string& fileName);
    // Writes `bytes` in place of `file`. On failure the old file is kept, no
    // temporary is left, and `error` says why.
    static bool replace(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Writes `bytes` to `file` as named (a device or a link is written to as it
    // is): false with `error` set when any part of it, closing too, fails.
    static bool writeOver(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Removes the temporaries of `fileName` in `dir` that a killed writer left
    // (a link is removed, never followed). Only the game that holds the folder's
    // lock may call this.
    static void removeTemporaries(const std::filesystem::path& dir, const std::string& fileName);
    // Renames `file` to "<file>.<kind>-<seconds since 1970>", with "-<n>" added
    // where an earlier copy has that name. The new name, or empty with `error` set.
    static std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& kind,
                                           std::string& error);
};

}  // namespace eng
