/*
 * Looks programs up on PATH and runs one to its end, reducing the outcome to one number. run()
 * blocks its caller until the child has finished, and a child ended by a signal gives -1 just as a
 * failed start does.
 */
#include "services/CommandRunner.h"

#include <cstdlib>
#include <fcntl.h>
#ifndef __EMSCRIPTEN__
#include <spawn.h>
#endif
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool CommandRunner::exists(const std::string& program) const {
    // A name with a slash would bypass the PATH search, so it is turned down.
    if (program.empty() || program.find('/') != std::string::npos) return false;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

int CommandRunner::run(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
#ifdef __EMSCRIPTEN__
    // A page starts no programs: the browser build opens addresses through the page itself.
    return -1;
#else
    // These pointers borrow the strings of argv, which outlive the call; the null added last marks
    // the end of the list for the new program.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its output is not ours to show.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}
