#pragma once
// One game per data folder: the game holds an exclusive lock on the folder's
// lock file for as long as it runs. Two games on one folder would each write
// their own progress over the other's; the second one is told so and stops.
// The lock goes with the process, however it ends.
#include <filesystem>
#include <string>

class SaveFolderLock {
public:
    enum class Result {
        Taken,          // this game holds the folder
        HeldElsewhere,  // another game holds it
        Unavailable,    // the lock file cannot be made or opened (a read-only folder or file, another owner)
        Refused,        // the lock file is a link or not a plain file
    };

    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    Result take(const std::filesystem::path& dir);
    void release();
    bool held() const { return m_fd >= 0; }
    // Why the last take did not give the lock, for the one line the player sees.
    const std::string& problem() const { return m_problem; }

private:
    int m_fd = -1;
    std::string m_problem;
};
