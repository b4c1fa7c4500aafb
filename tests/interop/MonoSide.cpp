/*
 * Finds the mono tools, compiles the interop program and runs it as a child process for the tests.
 * MonoSide::get() does the search and the compile on its first call and keeps the outcome for the
 * process. After that run() and call() start mono with the compiled program, and both they and the
 * compile go through spawn(), which collects exit status, stdout and stderr. Callers must handle a
 * null result from get() before they use the other methods.
 */
#include "MonoSide.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Assets.h"
#include "progress/SaveFileSettings.h"

namespace {

// Walks the colon-separated entries: "/usr/bin:/bin" gives starts 0 and 9, then 14, which is past
// the size of 13 and ends the loop. An empty entry leaves the bare tool name, which means the
// current directory.
bool onPath(const char* tool) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        const std::filesystem::path candidate = std::filesystem::path(p.substr(start, end - start)) / tool;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// fork/exec without a shell: every argument reaches the program as it is.
MonoSide::Result spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int out[2], err[2];
    // Close-on-exec drops the child's original pipe ends when the program starts. The copies that
    // dup2 puts on 1 and 2 do not inherit the flag and stay open.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::setenv("LANG", "C", 1);
        ::setenv("LC_ALL", "C", 1);
        // putenv keeps the pointer instead of copying, which works because the strings live until
        // exec replaces the process. Coming after the locale settings, the caller's values win.
        for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    MonoSide::Result r;
    // Both pipes are watched together. Reading one to its end first could hang, with the child
    // blocked on the other full pipe.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (auto& f : fds) {
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(f.fd, buf, sizeof buf);
            if (n <= 0) {
                ::close(f.fd);
                // poll ignores negative descriptors, so a finished pipe drops out while the other
                // is still read.
                f.fd = -1;
                --open;
            } else {
                (f.fd == out[0] ? r.out : r.err).append(buf, size_t(n));
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1. A program that could not
    // be started gives 127.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

MonoSide* MonoSide::get() {
    static std::optional<MonoSide> side;
    static bool tried = false;
    if (tried) return side ? &*side : nullptr;
    // Set before the work, so the search and the compile are tried once per process whatever their
    // outcome.
    tried = true;
    if (!onPath("mcs") || !onPath("mono")) return nullptr;
    MonoSide m;
    m.m_dir = (std::filesystem::temp_directory_path() / ("ct-interop-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(m.m_dir);
    m.m_exe = m.m_dir + "/" + SaveFileSettings::libraryName() + ".exe";
    const auto r = spawn({"mcs", "-nologo", "-out:" + m.m_exe, std::string(CT_SOURCE_DIR) + "/tests/interop/SaveInterop.cs"}, {});
    if (r.status != 0) throw std::runtime_error("SaveInterop.cs does not compile: " + r.out + r.err);
    side = std::move(m);
    return &*side;
}

MonoSide::Result MonoSide::run(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    std::vector<std::string> argv{"mono", m_exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return spawn(argv, env);
}

std::string MonoSide::call(const std::vector<std::string>& args, const std::vector<std::string>& env) const {
    const Result r = run(args, env);
    // A failed expectation does not stop the test, so the output is still returned. The message
    // reads args[0], so args must not be empty.
    EXPECT_EQ(r.status, 0) << "mono " << args[0] << ": " << r.err;
    return r.out;
}
