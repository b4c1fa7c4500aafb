#pragma once
// The program's options. Anything wrong is one line for the user and exit code 2.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool headless = false;
    std::optional<int> scene;  // build index
    std::string sceneName;     // a named scene ("sandbox", "gym")
    std::optional<int> level;  // level number 0..51, scene level + 3
    std::optional<int64_t> frames;
    std::string input, record, screenshot, dataDir, trace, report;
    std::string assets;         // the content folder, when not the one next to the program
    bool checkContent = false;  // load every piece of content, list what is broken
    std::optional<uint64_t> seed;
    std::string lang;  // empty: the saved choice, else English
    std::string renderer;  // software or gl; empty: chosen for the machine
    std::string ads;   // rewarded videos: off, house or scripted:FILE; empty: config/store.json
    bool stateHash = false;
    // --clock START,RATE: the game's clock reads START (UTC, seconds since 1970 or
    // YYYY-MM-DDTHH:MM:SS) plus RATE clock seconds per second of play.
    std::optional<int64_t> clockStart;
    double clockRate = 1;
    int width = 1280, height = 720;
    bool help = false;
    bool version = false;
};

class CommandLine {
public:
    static Options parse(const std::vector<std::string>& args);
    // Refuses outputs (--record, --screenshot, --report) that would write over the
    // save file, its temporaries or the lock in the data folder `dataDir`.
    static void checkOutputs(const Options& options, const std::filesystem::path& dataDir);
    static const std::string& usage();  // what --help prints
    // `text` as the terminal may show it: control characters, escape sequences and
    // bytes that are not UTF-8 come out as \xNN, so bad input cannot act on the terminal.
    static std::string printable(std::string_view text);
};

}  // namespace app
