/*
 * Tells which paths belong to the save and clears abandoned temporaries. SafeFile both makes and
 * recognises the temporary names, so the two keep to one pattern. isReserved compares resolved
 * names first, which also covers files that do not exist yet, and then file identity, which
 * catches hard links under other names.
 */
#include "progress/SaveFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/SafeFile.h"
#include "services/GamesService.h"

namespace fs = std::filesystem;

namespace {

// Links are followed in the part of the path that exists, so a file not made yet still compares;
// if that fails, the normalised spelling decides.
fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    if (ec) abs = p;
    fs::path out = fs::weakly_canonical(abs, ec);
    return ec ? abs.lexically_normal() : out;
}

// Both stat calls must succeed, so a missing file matches nothing.
bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

fs::path SaveFolder::temporaryFor(const fs::path& saveFile) { return eng::SafeFile::temporaryFor(saveFile); }

bool SaveFolder::isTemporaryOf(const std::string& name, const std::string& saveName) {
    return eng::SafeFile::isTemporaryOf(name, saveName);
}

bool SaveFolder::isReserved(const fs::path& path, const fs::path& dir) {
    const fs::path target = resolved(path);
    const fs::path folder = resolved(dir);
    const std::string name = target.filename().string();
    if (target.parent_path() == folder &&
        (name == kSaveFile || name == kLockFile || name == GamesService::kFileName ||
         isTemporaryOf(name, kSaveFile) || isTemporaryOf(name, GamesService::kFileName)))
        return true;
    // A hard link to the save, the games file or the lock writes into it just the same.
    return sameFile(path, dir / kSaveFile) || sameFile(path, dir / kLockFile) ||
           sameFile(path, dir / GamesService::kFileName);
}

void SaveFolder::removeLeftoverTemporaries(const fs::path& dir) {
    eng::SafeFile::removeTemporaries(dir, kSaveFile);
    eng::SafeFile::removeTemporaries(dir, GamesService::kFileName);
}
