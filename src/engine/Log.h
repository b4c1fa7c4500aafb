#pragma once
// The engine log: plain information lines and one warning level, written to
// stderr and, once a file is set, to the log file. Tests read the recent lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    static void info(std::string_view line);
    static void info(const char* line) { info(std::string_view(line)); }
    // Takes the line's memory for the recent lines instead of copying it: a
    // caller that built the line beforehand logs it without allocating.
    static void info(std::string&& line);
    static void warning(std::string_view line);

    static void setFile(const std::filesystem::path& file);
    // Quiet mode keeps lines off stderr (the log file and recent lines still get them).
    static void setQuiet(bool quiet);

    static const std::vector<std::string>& recent();
    static void clearRecent();
    static bool contains(std::string_view fragment);
};

}  // namespace eng
