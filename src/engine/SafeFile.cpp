/*
 * Writes whole files through POSIX calls and reports failures as text from the system. The careful
 * path, replace, runs in a fixed order: create a fresh temporary, write, sync, close, rename, then
 * sync the folder; each step runs only if those before it succeeded, apart from the close.
 * writeOver skips the temporary and truncates the target itself. The other functions deal in the
 * names that temporaries and set-aside copies carry.
 */
#include "engine/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

namespace {

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // One call may take fewer bytes than offered, so the loop moves on by what was taken; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// A rename is a change to the folder, so the folder needs its own sync to outlast a power cut.
// Failure is ignored: the new file is already in place.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

fs::path SafeFile::temporaryFor(const fs::path& file) {
    // The process id separates running programs, the atomic counter separates threads and calls
    // within one.
    static std::atomic<unsigned> next{0};
    return file.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(next++);
}

bool SafeFile::isTemporaryOf(const std::string& name, const std::string& fileName) {
    return name.rfind(fileName + ".tmp", 0) == 0;
}

bool SafeFile::replace(const fs::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // A name of its own, created here and now: a second writer never truncates this
    // one's file, and a link left under the name is never followed out of the folder.
    fs::path temp;
    int fd = -1;
    // O_EXCL refuses a name that exists, perhaps left by a dead process with the same id; the next
    // number is then tried. Any other error ends the search.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = temporaryFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    bool ok = fd >= 0;
    // errno is copied at once, because the later close and unlink may overwrite it.
    int why = ok ? 0 : errno;
    // The data is synced before the rename, so the final name never points at contents still on
    // their way to the disk.
    if (ok && !(writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0)) ok = false, why = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, why = errno;
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) ok = false, why = errno;
    if (!ok) {
        // Only a file this call created is removed.
        if (fd >= 0) ::unlink(temp.c_str());
        error = std::strerror(why);
        return false;
    }
    syncDirectory(file.parent_path());
    return true;
}

bool SafeFile::writeOver(const fs::path& file, std::string_view bytes, std::string& error) {
    // Not waited on: a pipe nobody reads must not hold the end of the run.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    int why = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) ok = false, why = errno;
    if (!ok) error = std::strerror(why);
    return ok;
}

void SafeFile::removeTemporaries(const fs::path& dir, const std::string& fileName) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (isTemporaryOf(it->path().filename().string(), fileName) &&
            it->symlink_status(ec).type() != fs::file_type::directory) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

fs::path SafeFile::moveAside(const fs::path& file, const std::string& kind, std::string& error) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string base = file.string() + "." + kind + "-" + std::to_string(stamp);
    std::string aside = base;
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link to nothing counts as a taken name.
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return aside;
}

}  // namespace eng
