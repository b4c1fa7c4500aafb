#pragma once
// carrot-trail --check-content: loads every map, tileset, sprite sheet, picture,
// animation controller, sound, config file and term table of the game the way the
// game loads them, and lists every error, one line each naming the file and the
// object. Exit code 2 when there is any, else 0 with a one-line summary.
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

private:
    ContentCheck() = default;
    void check();
    void scenes();
    void file(const std::string& relative);
    void configFile(const std::string& relative);
    void add(const std::string& line);
    void collect();

    std::vector<std::string> m_errors;
    std::set<std::string> m_seen;
};

}  // namespace app
