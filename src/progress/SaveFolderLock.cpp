/*
 * Holds an flock on the data folder's lock file through an open descriptor. m_fd is set only once
 * the lock is won, so it doubles as the held flag.
 */
#include "progress/SaveFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "progress/SaveFolder.h"

SaveFolderLock::~SaveFolderLock() { release(); }

void SaveFolderLock::release() {
    // Closing the descriptor gives up the lock; the lock file itself stays on disk.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

SaveFolderLock::Result SaveFolderLock::take(const std::filesystem::path& dir) {
    // A second descriptor would conflict with the lock this object already holds, and the game
    // would be told that another one has the folder.
    release();
    m_problem.clear();
    const std::filesystem::path file = dir / SaveFolder::kLockFile;
    // Never followed and never waited on: a link or a pipe planted under the
    // lock's name must neither redirect the file nor hold the game up.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        m_problem = file.string() + ": " + std::strerror(error);
        return error == ELOOP ? Result::Refused : Result::Unavailable;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m_problem = file.string() + ": not a plain file";
        return Result::Refused;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved at once, because close and the string work may change errno.
        const int error = errno;
        ::close(fd);
        m_problem = file.string() + ": " + std::strerror(error);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Taken;
}
