#pragma once
// Runs a program with an argument vector, never through a shell, so no text
// in an argument can change what runs. Tests put a recorder in its place.
#include <string>
#include <vector>

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // Whether `program` is an executable on PATH.
    virtual bool exists(const std::string& program) const;
    // Starts argv[0] with the rest as its arguments and waits for it; its exit code, or -1.
    virtual int run(const std::vector<std::string>& argv);
};
