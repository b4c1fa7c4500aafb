#include "engine/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

#ifndef CT_SOURCE_ASSETS
#define CT_SOURCE_ASSETS "assets"
#endif

namespace eng {
namespace {

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::filesystem::path& rootSlot() {
    static std::filesystem::path root;
    return root;
}

std::vector<std::string>& broken() {
    static std::vector<std::string> lines;
    return lines;
}

// The content is looked for from the program's own folder upwards: a build or a
// checkout keeps it in an `assets` folder next to (or above) the program; an
// installed game (program in <prefix>/games) in <prefix>/share/games/carrot-trail,
// wherever the package was unpacked.
std::filesystem::path findRoot() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
            const auto installed = dir / "share" / "games" / "carrot-trail";
            if (std::filesystem::is_regular_file(installed / "config" / "progress.json", ec)) return installed;
        }
    }
    return CT_SOURCE_ASSETS;
}

std::string megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

const std::filesystem::path& Assets::root() {
    auto& r = rootSlot();
    // The search runs only while no root is set, so a setRoot made beforehand avoids it, and
    // setting an empty path brings it back.
    if (r.empty()) r = findRoot();
    return r;
}

void Assets::setRoot(std::filesystem::path root) { rootSlot() = std::move(root); }

std::filesystem::path Assets::path(std::string_view relative) { return root() / std::filesystem::path(relative); }

std::string Assets::readFile(const std::filesystem::path& file, std::string_view what, std::string_view shown,
                             size_t maxBytes) {
    const std::string name = shown.empty() ? file.string() : std::string(shown);
    auto fail = [&](const std::string& why) -> ContentError { return ContentError(name + ": " + why); };
    // O_NONBLOCK: a FIFO in a file's place must not hold the game at open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw fail("cannot open the " + std::string(what) + " (" + std::strerror(errno) + ")");
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw fail("cannot read the " + std::string(what) + " (" + std::strerror(errno) + ")");
    if (S_ISDIR(st.st_mode)) throw fail("is a folder, not a " + std::string(what) + " file");
    if (!S_ISREG(st.st_mode)) throw fail("is not a regular file, so it cannot be a " + std::string(what));
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (uint64_t(st.st_size) > maxBytes)
        throw fail("the " + std::string(what) + " is larger than " + megabytes(maxBytes) + ", the most one may be");
    std::string text(size_t(st.st_size), '\0');
    size_t got = 0;
    // A file that grows while it is read is cut at the size it had when opened.
    while (got < text.size()) {
        // A read may deliver less than asked, so the loop goes on from what it has got. A signal's
        // interruption is retried, and an early end means the file shrank.
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fail("cannot read the " + std::string(what) + " (" + std::strerror(errno) + ")");
        if (n == 0) break;
        got += size_t(n);
    }
    // Drops the zero bytes left over when the file turned out shorter than its recorded size.
    text.resize(got);
    return text;
}

nlohmann::json Assets::readJson(const std::filesystem::path& file, std::string_view what, std::string_view shown,
                                size_t maxBytes) {
    return parseJson(readFile(file, what, shown, maxBytes), shown.empty() ? file.string() : std::string(shown));
}

nlohmann::json Assets::parseJson(const std::string& text, const std::string& shown) {
    // The depth is bounded while parsing, before any tree exists to copy.
    int depth = 0;
    bool tooDeep = false;
    auto limit = [&](int d, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using E = nlohmann::json::parse_event_t;
        // The parser counts the outermost container as 0, so d + 1 is the number of open levels:
        // [[1]] gives 2.
        if (event == E::object_start || event == E::array_start) depth = std::max(depth, d + 1);
        if (depth > kMaxJsonDepth) tooDeep = true;
        // Returning false discards the value but raises no error, which is why tooDeep is tested
        // again after a parse that succeeds.
        return !tooDeep;
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text, limit);
    } catch (const nlohmann::json::parse_error& e) {
        // Excess depth takes precedence over a syntax error found later in the same text.
        if (tooDeep) throw ContentError(shown + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its tag.
        std::string what = e.what();
        if (auto tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
        throw ContentError(shown + ": not valid JSON: " + what);
    }
    if (tooDeep) throw ContentError(shown + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return j;
}

void Assets::noteBroken(const std::string& line) {
    auto& lines = broken();
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

// Hands over the lines and leaves the list empty, so each is reported once per take.
std::vector<std::string> Assets::takeBroken() { return std::exchange(broken(), {}); }

bool Assets::anyBroken() { return !broken().empty(); }

namespace {
// A game that plays on for hours asks for the same missing sound again and again: each line is
// kept once, and no more lines than any content can sensibly have.
constexpr size_t kMaxWarnings = 4096;
std::vector<std::string>& warnings() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

void Assets::noteWarning(const std::string& line) {
    auto& lines = warnings();
    if (lines.size() < kMaxWarnings && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

std::vector<std::string> Assets::takeWarnings() { return std::exchange(warnings(), {}); }

}  // namespace eng
