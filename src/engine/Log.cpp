/*
 * Sends each line to stderr, an optional file and a bounded list in memory. Both ways in run the
 * same output step first and then append to the list, one by copying and the other by moving. All
 * of them share one state object, built on first use.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>

namespace eng {
namespace {

constexpr size_t kRecentLimit = 512;

struct LogState {
    // The recent lines' list has its full room from the first line on: a line
    // logged mid-level never grows it.
    LogState() { recent.reserve(kRecentLimit); }
    std::ofstream file;
    bool quiet = false;
    std::vector<std::string> recent;
};

LogState& state() {
    static LogState s;
    return s;
}

void print(LogState& s, std::string_view prefix, std::string_view line) {
    if (!s.quiet) std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(line.size()), line.data());
    if (s.file.is_open()) s.file << prefix << line << '\n' << std::flush;
    // Makes room before the caller appends: at 512 lines the oldest 256 go, so the list never
    // outgrows its reserve.
    if (s.recent.size() >= kRecentLimit) s.recent.erase(s.recent.begin(), s.recent.begin() + kRecentLimit / 2);
}

void write(std::string_view prefix, std::string_view line) {
    auto& s = state();
    print(s, prefix, line);
    s.recent.emplace_back(std::string(prefix) + std::string(line));
}

}  // namespace

void Log::info(std::string_view line) { write("", line); }

void Log::info(std::string&& line) {
    auto& s = state();
    // Must come before the move, which gives the text away.
    print(s, "", line);
    s.recent.push_back(std::move(line));
}

void Log::warning(std::string_view line) { write("warning: ", line); }

void Log::setFile(const std::filesystem::path& file) {
    auto& s = state();
    s.file.close();
    // An empty path just ends file logging; otherwise new lines go after the file's existing
    // content.
    if (!file.empty()) s.file.open(file, std::ios::app);
}

void Log::setQuiet(bool quiet) { state().quiet = quiet; }
const std::vector<std::string>& Log::recent() { return state().recent; }
void Log::clearRecent() { state().recent.clear(); }

bool Log::contains(std::string_view fragment) {
    for (const auto& l : state().recent)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
