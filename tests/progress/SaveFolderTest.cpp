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

// A file that cannot be opened gives an empty string, so a lost target fails the comparison with
// "keep" just as a changed one does.
std::string text(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The seed sets the range of the values: 0 gives "0", "1" and so on, 1 gives "1000", "1001". With
// fewer than 1000 entries no value occurs in two records, so a mix of two saves equals neither.
DataState entries(int count, int seed) {
    DataState s;
    for (int i = 0; i < count; ++i) s.addItem(SaveData("K" + std::to_string(i), std::to_string(seed * 1000 + i)));
    return s;
}

}  // namespace

using SaveFolderTest = SaveStoreFixture;

TEST_F(SaveFolderTest, OneGameHoldsTheFolderAndPlantedLockFilesAreRefused) {
    SaveFolderLock first, second;
    ASSERT_EQ(first.take(m_dir), SaveFolderLock::Result::Taken);
    // Both locks live in one process here, so the lock has to tell holders apart and not just
    // processes.
    EXPECT_EQ(second.take(m_dir), SaveFolderLock::Result::HeldElsewhere);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child leaves through _exit, so the copy of first it inherited is not destroyed and
        // the rest of the tests do not run twice.
        SaveFolderLock other;
        ::_exit(other.take(m_dir) == SaveFolderLock::Result::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the lock";
    first.release();
    EXPECT_EQ(second.take(m_dir), SaveFolderLock::Result::Taken);
    second.release();

    // A link or a pipe under the lock's name is neither followed nor waited on.
    const fs::path lock = m_dir / SaveFolder::kLockFile, target = m_dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    fs::remove(lock);
    fs::create_symlink(target, lock);
    EXPECT_EQ(first.take(m_dir), SaveFolderLock::Result::Refused);
    EXPECT_NE(first.problem().find(lock.string()), std::string::npos) << first.problem();
    EXPECT_EQ(text(target), "keep");
    fs::remove(lock);
    // Opening a pipe for reading or writing alone normally waits for the other end, so a plain
    // open of the lock's name would hang here.
    ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
    EXPECT_EQ(first.take(m_dir), SaveFolderLock::Result::Refused);
    EXPECT_FALSE(first.held());
}

TEST_F(SaveFolderTest, LinksUnderTemporaryNamesAreNeverFollowed) {
    const fs::path target = m_dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    // The old fixed name, and the next names this process will pick.
    fs::create_symlink(target, m_dir / "Profile.bin.tmp");
    const std::string probe = SaveFolder::temporaryFor(profile()).string();
    const size_t dot = probe.rfind('.');
    // Asking for the probe name used up one number, so the next temporary ends in the number after
    // it. The ten links then stand where the save would put its first choices.
    const unsigned next = unsigned(std::stoul(probe.substr(dot + 1))) + 1;
    for (unsigned k = next; k < next + 10; ++k) fs::create_symlink(target, probe.substr(0, dot + 1) + std::to_string(k));

    SaveSystem::initialize("Profile.bin");
    SaveSystem::setInt("A1", 5);
    SaveSystem::saveToDisk();
    EXPECT_EQ(text(target), "keep");
    EXPECT_EQ(BinarySerializer::loadBinary(profile().string()).items.size(), 1u);
    // The 13 are Profile.bin, elsewhere.txt, the link with the fixed name and the ten numbered
    // ones.
    EXPECT_EQ(filesInDir().size(), 13u) << "the links stay as they were, and no temporary is left";

    // The game that holds the folder clears what killed saves left: links are removed, never followed.
    SaveFolder::removeLeftoverTemporaries(m_dir);
    EXPECT_EQ(filesInDir(), (std::vector<fs::path>{"Profile.bin", "elsewhere.txt"}));
    EXPECT_EQ(text(target), "keep");
}

TEST_F(SaveFolderTest, SavesAtTheSameTimeNeverLeaveAnEmptyOrPartFile) {
    std::vector<DataState> records;
    for (int i = 0; i < 6; ++i) records.push_back(entries(20 + 15 * i, i));
    ASSERT_TRUE(BinarySerializer::saveBinary(records[0], profile().string()));
    std::vector<pid_t> writers;
    for (size_t i = 0; i < records.size(); ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int n = 0; n < 150; ++n) BinarySerializer::saveBinary(records[i], profile().string());
            ::_exit(0);
        }
        writers.push_back(child);
    }
    int reads = 0, running = int(writers.size());
    std::string fault;
    while (running > 0 && fault.empty()) {
        try {
            const DataState back = BinarySerializer::loadBinary(profile().string());
            bool known = false;
            for (const DataState& r : records) known = known || back.items == r.items;
            if (!known) fault = "a mix of two saves";
        } catch (const std::exception& e) {
            fault = e.what();
        }
        ++reads;
        running = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs. A child that has ended is
        // reaped by that call and its entry set to 0, which keeps it from being waited for again
        // or killed below.
        for (pid_t& w : writers)
            if (w > 0 && ::waitpid(w, nullptr, WNOHANG) == 0) ++running;
            else w = 0;
    }
    for (pid_t w : writers)
        if (w > 0) ::kill(w, SIGKILL), ::waitpid(w, nullptr, 0);  // only after a fault
    EXPECT_EQ(fault, "") << "read " << reads;
    EXPECT_GT(reads, 0);
    EXPECT_EQ(filesInDir(), (std::vector<fs::path>{"Profile.bin"}));
}

TEST_F(SaveFolderTest, OutputsAimedAtTheSaveAreRecognised) {
    std::ofstream(profile()) << "save";
    std::ofstream(m_dir / SaveFolder::kLockFile) << "";
    fs::create_directory(m_dir / "sub");
    fs::create_symlink(profile(), m_dir / "sub" / "link");
    // A hard link has no target to resolve, so its path alone does not give it away; it has to be
    // matched as the same file on disk.
    fs::create_hard_link(profile(), m_dir / "sub" / "hard");
    const struct {
        fs::path path;
        bool reserved;
    } cases[] = {
        {profile(), true},
        {m_dir / "sub" / ".." / "Profile.bin", true},
        {m_dir / "." / "carrot-trail.lock", true},
        {m_dir / "Profile.bin.tmp", true},
        {m_dir / "Profile.bin.tmp.123.4", true},
        {m_dir / "sub" / "link", true},
        {m_dir / "sub" / "hard", true},
        {m_dir / "report.json", false},
        {m_dir / "carrot-trail.log", false},
        {m_dir / "Profile.bin.damaged-1", false},
        {m_dir / "sub" / "Profile.bin", false},
        {m_dir / "Profile.binx", false},
    };
    // The names are reserved only in the folder itself, so sub/Profile.bin is free, and a shared
    // beginning is not enough, as Profile.binx shows.
    for (const auto& c : cases) EXPECT_EQ(SaveFolder::isReserved(c.path, m_dir), c.reserved) << c.path;
    // A name relative to where the game was started.
    const fs::path cwd = fs::current_path();
    // From sub, the first path is the save and the second a name beside the links. Resolving them
    // against m_dir would turn both answers round.
    fs::current_path(m_dir / "sub");
    EXPECT_TRUE(SaveFolder::isReserved("../Profile.bin", m_dir));
    EXPECT_FALSE(SaveFolder::isReserved("Profile.bin", m_dir));
    // The working directory belongs to the whole process, so later tests would otherwise start in
    // sub.
    fs::current_path(cwd);
}
