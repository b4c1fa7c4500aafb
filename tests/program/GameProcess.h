#pragma once
// The game as a separate program (CT_GAME_EXE), the way a player or a script
// starts it: arguments, its own environment additions, stdout and stderr kept
// in files, and a time limit after which the test ends it.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../progress/NoFileAccessOverride.h"

struct GameSetup {
    std::map<std::string, std::string> env;  // added to the test's environment
    bool withoutFileOverrides = false;       // root too must obey file permissions
};

class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const GameSetup& setup = {}) {
        static int count = 0;
        const std::string stem = "ct_program_" + std::to_string(::getpid()) + "_" + std::to_string(count++);
        m_out = std::filesystem::temp_directory_path() / (stem + ".out");
        m_err = std::filesystem::temp_directory_path() / (stem + ".err");
        m_pid = ::fork();
        if (m_pid != 0) return;
        const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv("LC_ALL", "C", 1);  // the save's number texts as the test reads them
        for (const auto& [name, value] : setup.env) ::setenv(name.c_str(), value.c_str(), 1);
        if (setup.withoutFileOverrides && !dropFileAccessOverride(true)) ::_exit(120);
        std::vector<char*> argv{const_cast<char*>(CT_GAME_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(CT_GAME_EXE, argv.data());
        ::_exit(127);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (m_pid > 0) stop();
        std::filesystem::remove(m_out);
        std::filesystem::remove(m_err);
    }

    pid_t pid() const { return m_pid; }

    // The exit code; -1 when it had to be ended after `seconds`.
    int wait(double seconds = 120) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (m_pid > 0) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > until) {
                stop();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return m_code;
    }
    // Ends it at once, as a crash or a killed session would.
    void stop() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
        m_code = -1;
    }

    std::string out() const { return read(m_out); }
    std::string err() const { return read(m_err); }

private:
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    pid_t m_pid = -1;
    int m_code = -1;
    std::filesystem::path m_out, m_err;
};

// Runs the game to its end and gives its exit code; the run's output stays readable.
struct GameRun {
    explicit GameRun(const std::vector<std::string>& args, const GameSetup& setup = {})
        : process(args, setup), code(process.wait()) {}
    GameProcess process;
    int code;
};
