/*
 * Turns one constant table of command-line options into two texts, the plain help and a roff
 * manual page. Both walk the table from top to bottom, so the order of its rows is the order the
 * reader sees, and a new row shows up in both. The help copies the strings as they are, while the
 * manual page sends them through an escaping helper first. The fixed roff around them is already
 * escaped by hand and must stay so when it is edited.
 */
#include "app/OptionTable.h"

#include <array>

namespace app {
namespace {

// The array's size is deduced from the rows. The strings are literals, so the views stay valid for
// the whole run. An empty second field marks a switch, and both writers then leave out the
// argument and the space before it.
constexpr std::array kOptions{
    OptionInfo{"--headless", "", "Run with no window and no sound device (needs --frames or --input)."},
    OptionInfo{"--scene", "N|NAME", "Start in a scene, by build index or by name (sandbox, gym, windows, intro, village, room...)."},
    OptionInfo{"--level", "N", "Start in level N (0 to 51)."},
    OptionInfo{"--frames", "N", "Stop after N frames of 1/60 s."},
    OptionInfo{"--input", "FILE", "Replay the input recorded in FILE."},
    OptionInfo{"--record", "FILE", "Record the input of this run to FILE."},
    OptionInfo{"--screenshot", "FILE", "Write a PNG of the last frame to FILE (works headless)."},
    OptionInfo{"--size", "WxH", "Window size in pixels (default 1280x720)."},
    OptionInfo{"--data-dir", "DIR", "Keep the saved game in DIR instead of the per-user data folder."},
    OptionInfo{"--seed", "N", "Random seed (headless runs default to 0)."},
    OptionInfo{"--lang", "en|zh", "Language of the texts (default: the one chosen in the settings, else English)."},
    OptionInfo{"--state-hash", "", "Print a hash of the final state (the same replay gives the same hash)."},
    OptionInfo{"--trace", "player", "Print one CSV row per frame of the player's state."},
    OptionInfo{"--report", "FILE", "Write a JSON summary of the run to FILE at exit."},
    OptionInfo{"--clock", "START,RATE", "Run the game's clock from START (UTC, YYYY-MM-DDTHH:MM:SS or seconds since 1970) at RATE clock seconds per second of play."},
    OptionInfo{"--assets", "DIR", "Play from another content folder (default: the one installed with the program)."},
    OptionInfo{"--renderer", "software|gl", "Draw the window with SDL's software renderer or through GL (default: GL, unless the GL driver itself draws on the processor)."},
    OptionInfo{"--ads", "off|house|scripted:FILE", "Rewarded videos: none, the game's own reward break, or a script for tests."},
    OptionInfo{"--check-content", "", "Load every piece of content and list what is broken (exit code 2 if anything is)."},
    OptionInfo{"--version", "", "Print the game's version and exit."},
    OptionInfo{"--help", "", "Print this help and exit."},
};

// Gives "[--frames N]" for an option with an argument and "[--headless]" for a switch.
std::string synopsisItem(const OptionInfo& o) {
    std::string s = "[" + std::string(o.name);
    if (!o.argument.empty()) s += " " + std::string(o.argument);
    return s + "]";
}

// roff treats a leading '.' or '\'' as a request and '\' as an escape, and a bare
// '-' as a hyphen: each is escaped so that the page shows the option as typed.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        // "--data-dir" becomes "\-\-data\-dir".
        if (c == '-') out += "\\-";
        else if (c == '\\') out += "\\e";
        else out += c;
    }
    // Done after the loop, since only the first character of the result matters. The "\&" prints
    // nothing, but it keeps the dot or quote from standing first on the line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::span<const OptionInfo> OptionTable::all() { return kOptions; }

std::string OptionTable::helpText() {
    std::string text = "usage: carrot-trail [options]\n       carrot-trail --check-content [--assets DIR]\n\n";
    for (const auto& o : kOptions) {
        std::string head = "  " + std::string(o.name);
        if (!o.argument.empty()) head += " " + std::string(o.argument);
        // Descriptions start 32 characters in. "  --frames N" has 12 and gets 20 spaces; the --ads
        // head has 31 and gets one. A head of 32 or more would leave no gap, so its description
        // moves to a line of its own.
        if (head.size() < 32) head.resize(32, ' ');
        else head += "\n" + std::string(32, ' ');
        text += head + std::string(o.text) + "\n";
    }
    text += "\nBad arguments or content: one line naming the file and object, exit code 2, nothing saved.\n";
    return text;
}

std::string OptionTable::manPage(std::string_view version, std::string_view date) {
    std::string page;
    page += ".TH CARROT\\-TRAIL 6 \"" + std::string(date) + "\" \"carrot\\-trail " + std::string(version) +
            "\" \"Games\"\n";
    page += ".SH NAME\ncarrot\\-trail \\- pixel\\-art platformer where a bunny runs and you jump\n";
    page += ".SH SYNOPSIS\n.B carrot\\-trail\n";
    // .B covers only its own line, so the options follow in plain type. Roff fills them into one
    // paragraph, whatever the line breaks here.
    for (const auto& o : kOptions) page += roff(synopsisItem(o)) + "\n";
    page += ".SH DESCRIPTION\n"
            "Carrot Trail is a pixel\\-art auto\\-runner: the bunny runs by itself and the player jumps, "
            "double\\-jumps, wall\\-jumps, ducks and climbs through 52 levels in seven worlds, frees chicks "
            "from cages and grows their village between levels.\n"
            ".PP\n"
            "Without options the game opens in a window. Space or a tap jumps; Up and Down climb ladders; "
            "Escape is the back key; "
            "F11 toggles full screen. The options below are mostly for work without a person: tests, "
            "replays and screenshots.\n";
    page += ".SH OPTIONS\n";
    for (const auto& o : kOptions) {
        // .TP takes the next line as the tag and what follows as its indented text, so name and
        // argument must share one line. \fI sets the argument in italics and \fR ends them.
        page += ".TP\n.B " + roff(o.name);
        if (!o.argument.empty()) page += " \\fI" + roff(o.argument) + "\\fR";
        page += "\n" + roff(o.text) + "\n";
    }
    page += ".SH FILES\n"
            ".TP\n.I ~/.local/share/carrot\\-trail/\n"
            "The saved game (Profile.bin), its lock and the log, unless \\fB\\-\\-data\\-dir\\fR says otherwise.\n"
            ".TP\n.I /usr/share/games/carrot\\-trail/\n"
            "The game's content: levels, pictures, sound and texts.\n";
    page += ".SH EXIT STATUS\n"
            "0 when the run ended normally; 2 for a bad argument, broken content, a data folder the game "
            "cannot use, or a second game on the same data folder.\n";
    return page;
}

}  // namespace app
