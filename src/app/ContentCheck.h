#pragma once
// carrot-trail --check-content: loads every map, tileset, sprite sheet, picture,
// animation controller, sound, config file and term table of the game the way the
// game loads them, and lists every error, one line each naming the file and the
// object. Exit code 2 when there is any, else 0 with a one-line summary.
//
// What the game meets, logs and plays on without (a missing sound, a dangling object
// reference, a font entry that is no font, unreadable input bindings) is listed too, as
// "warning: FILE: what" lines; warnings alone leave the exit code 0. Pictures and the
// font, which only a window loads, are checked here the way the window would load them.
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

class ContentCheck {
public:
    static int run(const Options& options, std::ostream& out, std::ostream& err);
    // The error lines, in the order they were found; none when the content is whole.
    static std::vector<std::string> errors(const Options& options);
    struct Findings {
        std::vector<std::string> errors, warnings;
    };
    static Findings findings(const Options& options);
    // The window's reader of config/input.json, which lists what it cannot use (set by a
    // program that has a window; without it the file is only read as JSON).
    static inline std::function<std::vector<std::string>(const std::filesystem::path&)> inputCheck;

private:
    ContentCheck() = default;
    void check();
    void scenes();
    void file(const std::string& relative);
    void configFile(const std::string& relative);
    void fonts(const std::string& relative);
    void add(const std::string& line);
    void warn(const std::string& line);
    void collect();

    std::vector<std::string> m_errors, m_warnings;
    std::set<std::string> m_seen, m_seenWarnings;
};

}  // namespace app
