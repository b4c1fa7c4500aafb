// The data folder: one game holds it at a time, saves write temporaries of their
// own that nothing planted can redirect, saves running at once never leave a
// partial file, and outputs aimed at the save are recognised however they are named.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveStoreFixture.h"
#include "progress/BinarySerializer.h"
#include "progress/SaveFolder.h"
#include "progress/SaveFolderLock.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so comparing with "keep" also fails if the
// file has gone.
std::string text(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Records share their keys but not their values: item 3 is "2003" for seed 2 and "3003" for seed
// 3. With fewer than 1000 entries no value occurs under two seeds, so a mix of two saves equals
// neither.
DataState entries(int count, int seed) {
    DataState s;
    for (int i = 0; i < count; ++i) s.AddItem(SaveData("K" + std::to_string(i), std::to_string(seed * 1000 + i)));
    return s;
}

}  // namespace

using SaveFolderTest = SaveStoreFixture;

TEST_F(SaveFolderTest, OneGameHoldsTheFolderAndPlantedLockFilesAreRefused) {
    // Two locks in one process must exclude each other too, not just locks in different processes.
    SaveFolderLock first, second;
    ASSERT_EQ(first.take(dir), SaveFolderLock::Result::Taken);
    EXPECT_EQ(second.take(dir), SaveFolderLock::Result::HeldElsewhere);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child reports through its exit code and leaves with _exit, so it never runs the
        // fixture's cleanup on the folder the parent is still using.
        SaveFolderLock other;
        ::_exit(other.take(dir) == SaveFolderLock::Result::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the lock";
    first.release();
    EXPECT_EQ(second.take(dir), SaveFolderLock::Result::Taken);
    second.release();

    // A link or a pipe under the lock's name is neither followed nor waited on.
    const fs::path lock = dir / SaveFolder::kLockFile, target = dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    // Creating the link fails if the name is taken, so any lock file left after the release has to
    // go first.
    fs::remove(lock);
    fs::create_symlink(target, lock);
    EXPECT_EQ(first.take(dir), SaveFolderLock::Result::Refused);
    EXPECT_NE(first.problem().find(lock.string()), std::string::npos) << first.problem();
    EXPECT_EQ(text(target), "keep");
    fs::remove(lock);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
    // Opening a pipe can wait for its other end, and nobody opens this one. The call must come
    // back with a refusal instead of hanging.
    EXPECT_EQ(first.take(dir), SaveFolderLock::Result::Refused);
    EXPECT_FALSE(first.held());
}

TEST_F(SaveFolderTest, LinksUnderTemporaryNamesAreNeverFollowed) {
    const fs::path target = dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    // The old fixed name, and the next names this process will pick.
    fs::create_symlink(target, dir / "Profile.bin.tmp");
    // Asking for a name uses up one number, so the next save starts one higher. If the probe ends
    // in .4, the links cover .5 to .14 and the save has to get past all ten.
    const std::string probe = SaveFolder::temporaryFor(profile()).string();
    const size_t dot = probe.rfind('.');
    const unsigned next = unsigned(std::stoul(probe.substr(dot + 1))) + 1;
    for (unsigned k = next; k < next + 10; ++k) fs::create_symlink(target, probe.substr(0, dot + 1) + std::to_string(k));

    SaveSystem::Initialize("Profile.bin");
    SaveSystem::SetInt("A1", 5);
    SaveSystem::SaveToDisk();
    EXPECT_EQ(text(target), "keep");
    EXPECT_EQ(BinarySerializer::LoadBinary(profile().string()).items.size(), 1u);
    // The save, the target, the link under the fixed name and the ten numbered links make 13.
    EXPECT_EQ(filesInDir().size(), 13u) << "the links stay as they were, and no temporary is left";

    // The game that holds the folder clears what killed saves left: links are removed, never followed.
    SaveFolder::removeLeftoverTemporaries(dir);
    EXPECT_EQ(filesInDir(), (std::vector<fs::path>{"Profile.bin", "elsewhere.txt"}));
    EXPECT_EQ(text(target), "keep");
}

TEST_F(SaveFolderTest, SavesAtTheSameTimeNeverLeaveAnEmptyOrPartFile) {
    std::vector<DataState> records;
    for (int i = 0; i < 6; ++i) records.push_back(entries(20 + 15 * i, i));
    // Saved before any writer starts, so the reader finds a whole file from its first read.
    ASSERT_TRUE(BinarySerializer::SaveBinary(records[0], profile().string()));
    std::vector<pid_t> writers;
    for (size_t i = 0; i < records.size(); ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int n = 0; n < 150; ++n) BinarySerializer::SaveBinary(records[i], profile().string());
            ::_exit(0);
        }
        writers.push_back(child);
    }
    int reads = 0, running = int(writers.size());
    std::string fault;
    // The parent keeps reading while the writers run. Problems are stored in fault instead of
    // failing at once, so the writers are always stopped and collected before the checks below.
    while (running > 0 && fault.empty()) {
        try {
            const DataState back = BinarySerializer::LoadBinary(profile().string());
            bool known = false;
            for (const DataState& r : records) known = known || back.items == r.items;
            if (!known) fault = "a mix of two saves";
        } catch (const std::exception& e) {
            fault = e.what();
        }
        ++reads;
        running = 0;
        // A result of 0 means the writer is still running. One that has ended is set to 0, because
        // waiting on pid 0 would mean any child of the process group.
        for (pid_t& w : writers)
            if (w > 0 && ::waitpid(w, nullptr, WNOHANG) == 0) ++running;
            else w = 0;
    }
    for (pid_t w : writers)
        if (w > 0) ::kill(w, SIGKILL), ::waitpid(w, nullptr, 0);  // only after a fault
    EXPECT_EQ(fault, "") << "read " << reads;
    EXPECT_GT(reads, 0);
    // Every writer used temporaries in this folder, and none may remain once they have finished.
    EXPECT_EQ(filesInDir(), (std::vector<fs::path>{"Profile.bin"}));
}

TEST_F(SaveFolderTest, OutputsAimedAtTheSaveAreRecognised) {
    std::ofstream(profile()) << "save";
    std::ofstream(dir / SaveFolder::kLockFile) << "";
    fs::create_directory(dir / "sub");
    fs::create_symlink(profile(), dir / "sub" / "link");
    // A hard link has no target path to resolve, so it can be recognised only as being the same
    // file as the save.
    fs::create_hard_link(profile(), dir / "sub" / "hard");
    const struct {
        fs::path path;
        bool reserved;
    } cases[] = {
        {profile(), true},
        {dir / "sub" / ".." / "Profile.bin", true},
        {dir / "." / "carrot-trail.lock", true},
        {dir / "Profile.bin.tmp", true},
        {dir / "Profile.bin.tmp.123.4", true},
        {dir / "sub" / "link", true},
        {dir / "sub" / "hard", true},
        {dir / "report.json", false},
        {dir / "carrot-trail.log", false},
        {dir / "Profile.bin.damaged-1", false},
        {dir / "sub" / "Profile.bin", false},
        {dir / "Profile.binx", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveFolder::isReserved(c.path, dir), c.reserved) << c.path;
    // A name relative to where the game was started.
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below for the tests
    // that follow. From here "../Profile.bin" is the save, while plain "Profile.bin" would be a
    // different file inside sub.
    fs::current_path(dir / "sub");
    EXPECT_TRUE(SaveFolder::isReserved("../Profile.bin", dir));
    EXPECT_FALSE(SaveFolder::isReserved("Profile.bin", dir));
    fs::current_path(cwd);
}
