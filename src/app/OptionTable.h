#pragma once
// Every option of the command line with its argument and a line that says what
// it does. `--help` and the manual page are both written from this one table,
// so the two never disagree.
#include <span>
#include <string>
#include <string_view>

namespace app {

struct OptionInfo {
    std::string_view name;      // "--frames"
    std::string_view argument;  // "N", empty for a switch
    std::string_view text;      // one sentence
};

class OptionTable {
public:
    static std::span<const OptionInfo> all();
    // What --help prints: the synopsis, then one line per option.
    static std::string helpText();
    // The manual page (section 6) in roff, for `version` of the game.
    static std::string manPage(std::string_view version, std::string_view date);
};

}  // namespace app
