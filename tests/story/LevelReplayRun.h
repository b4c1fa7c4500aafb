#pragma once
// Plays a level in the real program on its committed replay, or on the replay cut
// short, and reads the run's report: the castle runs' shared harness.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace level_run {

// The committed replay of `level`, its presses from `cut` on dropped (every button let go there).
inline std::string replayUpTo(int level, long cut) {
    char path[64];
    std::snprintf(path, sizeof path, "/assets/levels/level_%02d.replay", level);
    std::ifstream in(std::string(CT_SOURCE_DIR) + path);
    std::string out;
    for (std::string s; std::getline(in, s);) {
        if (s.empty() || s[0] == '#') continue;
        if (cut > 0 && std::stol(s) >= cut) break;
        out += s + "\n";
    }
    if (cut > 0) out += std::to_string(cut) + "\n";
    return out;
}

// Plays `replay` in `level` (for `frames` frames, or to its end) in a fresh data folder;
// `more` is added to the command line as it is (e.g. "--ads scripted:FILE").
inline nlohmann::json play(int level, const std::string& replay, const std::string& name, int frames = 0,
                           const std::string& more = "") {
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() /
                          ("ct_level_run_" + std::to_string(level) + "_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "run.replay") << replay;
    std::string cmd = std::string(CT_GAME_EXE) + " --headless --level " + std::to_string(level) + " --input " +
                      (work / "run.replay").string() + " --report " + (work / "report.json").string() +
                      " --data-dir " + (work / "data").string();
    if (frames > 0) cmd += " --frames " + std::to_string(frames);
    if (!more.empty()) cmd += " " + more;
    cmd += " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(work / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(work);
    return report;
}

inline bool hasPanel(const nlohmann::json& r, const char* name) {
    for (const auto& p : r.value("panels", nlohmann::json::array()))
        if (p == name) return true;
    return false;
}

}  // namespace level_run
