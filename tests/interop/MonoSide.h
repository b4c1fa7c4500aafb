#pragma once
// Runs the interop program (SaveInterop.cs) under mono. It is compiled once per
// test run into a private folder, as an assembly named like our library record
// so the type names in our files resolve there.
#include <optional>
#include <string>
#include <vector>

class MonoSide {
public:
    // Null when mcs or mono is missing (the caller skips) ; throws when the program does not compile.
    static MonoSide* get();

    struct Result {
        int status = -1;
        std::string out;
        std::string err;
    };
    Result run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) const;
    // run() that fails the current test on a non-zero exit; returns stdout.
    std::string call(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) const;

    const std::string& dir() const { return m_dir; }
    const std::string& exe() const { return m_exe; }

private:
    std::string m_dir;
    std::string m_exe;
};
