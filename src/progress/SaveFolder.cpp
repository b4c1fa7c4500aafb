/*
 * Decides which names in the data folder belong to the save, makes new temporary names and clears
 * out old ones. The name rule in isTemporaryOf is shared by the check and the cleanup, so names
 * from temporaryFor must keep matching it.
 */
#include "progress/SaveFolder.h"

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// weakly_canonical follows links in the part of the path that exists and accepts a rest that does
// not, so a file still to be created can be compared too.
fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) abs = p;
    fs::path out = fs::weakly_canonical(abs, ec);
    return ec ? abs.lexically_normal() : out;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

fs::path SaveFolder::temporaryFor(const fs::path& saveFile) {
    // The process id separates running games, the atomic counter separates saves within one.
    static std::atomic<unsigned> next{0};
    return saveFile.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(next++);
}

bool SaveFolder::isTemporaryOf(const std::string& name, const std::string& saveName) {
    return name.rfind(saveName + ".tmp", 0) == 0;
}

bool SaveFolder::isReserved(const fs::path& path, const fs::path& dir) {
    const fs::path target = resolved(path);
    const fs::path folder = resolved(dir);
    const std::string name = target.filename().string();
    if (target.parent_path() == folder &&
        (name == kSaveFile || name == kLockFile || isTemporaryOf(name, kSaveFile)))
        return true;
    // A hard link to the save or the lock writes into it just the same.
    return sameFile(path, dir / kSaveFile) || sameFile(path, dir / kLockFile);
}

void SaveFolder::removeLeftoverTemporaries(const fs::path& dir) {
    std::error_code ec;
    // A folder that cannot be opened sets ec and the loop does not run; a temporary that cannot be
    // removed is passed over.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A leftover is never followed: removing a link removes the link.
        if (isTemporaryOf(it->path().filename().string(), kSaveFile) &&
            it->symlink_status(ec).type() != fs::file_type::directory) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}
