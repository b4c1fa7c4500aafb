#pragma once
// The game as a separate process, the way a player or a script starts it.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct GameRun {
    int code;
    std::string out, err;
};

// Runs the game with `args` (a shell command line) under a time limit, so a run
// that never ends fails its test instead of hanging it; stdout and stderr apart.
inline GameRun game(const std::string& args) {
    static int n = 0;
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("ct_app_err_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    const std::string cmd = "timeout 120 " + std::string(CT_GAME_EXE) + " " + args + " 2>" + errFile.string();
    GameRun r{};
    FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    for (size_t got; (got = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), got);
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errFile);
    std::stringstream ss;
    ss << e.rdbuf();
    r.err = ss.str();
    std::filesystem::remove(errFile);
    return r;
}
