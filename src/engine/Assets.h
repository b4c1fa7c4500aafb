#pragma once
// Where the game's content lives. The root is the `assets` folder found next to
// the executable, in the source tree, or set explicitly (tests, the command line).
//
// Content is read through readFile: only a regular file, and no more of it than a
// file of its kind can sensibly hold, so a folder, a device or a runaway file in
// the content's place is one clear error instead of a hang or an exhausted memory.
// Content found broken while the game runs (a sheet or a controller an object
// asks for) is noted here; the program stops with those lines after the frame.
// Content the game can do without is noted as a warning and the run goes on.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Assets {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path path(std::string_view relative);

    // The most a content file may hold unless its reader says otherwise.
    static constexpr size_t kMaxFileBytes = size_t(64) << 20;
    // The whole file. Throws ContentError "<shown>: <why>" naming `what` ("map",
    // "replay") when it is missing, not a regular file, unreadable or too large.
    static std::string readFile(const std::filesystem::path& file, std::string_view what, std::string_view shown = {},
                                size_t maxBytes = kMaxFileBytes);

    // A JSON content file: readFile, then parsed, with nesting no deeper than
    // kMaxJsonDepth (deeper data would exhaust the stack of whoever copies it).
    static constexpr int kMaxJsonDepth = 64;
    static nlohmann::json readJson(const std::filesystem::path& file, std::string_view what, std::string_view shown = {},
                                   size_t maxBytes = kMaxFileBytes);
    static nlohmann::json parseJson(const std::string& text, const std::string& shown);

    // Broken content met at run time, one line each ("file: what"); each line is kept once.
    static void noteBroken(const std::string& line);
    static std::vector<std::string> takeBroken();
    static bool anyBroken();

    // Content the game logs and plays on without (a missing sound, a dangling object
    // reference, a settings file it replaces with its built-in values), one line each
    // ("file: what"), kept once each so that --check-content can list them as warnings.
    // The caller logs the line as it always has; a run is not stopped by these.
    static void noteWarning(const std::string& line);
    static std::vector<std::string> takeWarnings();
};

}  // namespace eng
