// What a broken save file does to the game: random damage to a real record's
// file never crashes the load, the file either loads or is set aside, and the
// next save writes a good file. And a save killed at any moment leaves a file
// that loads as the old record or the new one. Only a file that was read and
// found damaged, or scrambled by another build, is set aside; one the game
// cannot read at all is left as it is and not saved over.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NoFileAccessOverride.h"
#include "SaveStoreFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "progress/BinarySerializer.h"
#include "progress/SavingScript.h"
#include "progress/Utf16.h"

namespace {

// The store as a full record leaves it: every key of the record plus the date.
DataState fullRecord(int carrots) {
    SaveSystem::reset();
    eng::World world;
    auto& record = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    record.carrots = carrots;
    for (size_t i = 0; i < record.bestTimes.size(); ++i) record.bestTimes[i] = 20.0f + float(i) * 1.37f;
    record.canSave = true;
    record.saveDateTime();
    record.save();
    DataState s = SaveSystem::data;
    SaveSystem::reset();
    return s;
}

// The same store as another build with another scramble key would have written it.
DataState scrambledWith(const DataState& s, char16_t key) {
    DataState out;
    for (const SaveData& item : s.items) {
        std::u16string units = Utf16::fromUtf8(SaveSystem::crypt(item.value));
        for (char16_t& u : units) u = char16_t(u ^ key);
        out.addItem(SaveData(item.key, Utf16::toUtf8(units)));
    }
    return out;
}

std::vector<uint8_t> mutate(std::vector<uint8_t> b, std::mt19937& rng) {
    const int kind = int(rng() % 5);
    auto at = [&] { return size_t(rng() % b.size()); };
    switch (kind) {
        case 0: b.resize(at()); break;                                      // truncated
        case 1: for (int i = 0; i < 1 + int(rng() % 4); ++i) b[at()] ^= uint8_t(1u << (rng() % 8)); break;  // bit flips
        case 2: b[at()] = uint8_t(rng()); break;                            // one byte replaced
        case 3: {                                                           // a length or count made huge
            const size_t p = at();
            for (size_t i = p; i < std::min(b.size(), p + 4); ++i) b[i] = i + 1 == p + 4 ? 0x7f : 0xff;
            break;
        }
        default: b.insert(b.begin() + long(at()), uint8_t(rng())); break;  // a byte slipped in
    }
    return b;
}

}  // namespace

using DamagedFileTest = SaveStoreFixture;

TEST_F(DamagedFileTest, DamagedFilesLoadOrAreSetAsideAndTheNextSaveIsGood) {
    const std::vector<uint8_t> good = BinarySerializer::encode(fullRecord(7));
    std::mt19937 rng(5);
    int setAside = 0;
    for (int round = 0; round < 400; ++round) {
        for (auto& f : filesInDir()) std::filesystem::remove(m_dir / f);
        writeBytes(profile(), mutate(good, rng));
        SaveSystem::reset();
        SaveSystem::initialize("Profile.bin");
        const bool aside = !std::filesystem::exists(profile());
        if (aside) {
            ++setAside;
            EXPECT_TRUE(SaveSystem::data.items.empty());
            EXPECT_EQ(filesInDir().size(), 1u);
        }
        SaveSystem::setInt("A1", round);
        SaveSystem::saveToDisk();
        const DataState back = BinarySerializer::loadBinary(profile().string());
        ASSERT_FALSE(back.items.empty());
        EXPECT_EQ(SaveSystem::getInt("A1"), round);
    }
    // Most damage is caught; a flipped bit inside a value text is just a different value.
    EXPECT_GT(setAside, 200);
}

TEST_F(DamagedFileTest, ForeignFilesAreSetAside) {
    const std::vector<std::vector<uint8_t>> foreign = {
        {},                                                   // empty
        {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0},  // another kind of file
        BinarySerializer::encodeGrid(IntGrid(2, 2)),        // a graph whose root is not a DataState
    };
    for (const auto& bytes : foreign) {
        for (auto& f : filesInDir()) std::filesystem::remove(m_dir / f);
        writeBytes(profile(), bytes);
        SaveSystem::reset();
        eng::Log::clearRecent();
        SaveSystem::initialize("Profile.bin");
        EXPECT_FALSE(std::filesystem::exists(profile()));
        EXPECT_TRUE(eng::Log::contains("starting with an empty store"));
    }
}

TEST_F(DamagedFileTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    const DataState oldRecord = fullRecord(100);
    const DataState newRecord = fullRecord(200);
    ASSERT_NE(BinarySerializer::encode(oldRecord), BinarySerializer::encode(newRecord));
    std::mt19937 rng(11);
    int sawNew = 0;
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(BinarySerializer::saveBinary(oldRecord, profile().string()));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(3);
            for (;;) BinarySerializer::saveBinary(newRecord, profile().string());
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(useconds_t(rng() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const DataState back = BinarySerializer::loadBinary(profile().string());
        const bool isOld = back.items == oldRecord.items;
        const bool isNew = back.items == newRecord.items;
        ASSERT_TRUE(isOld || isNew) << "round " << round;
        sawNew += isNew;
    }
    EXPECT_GT(sawNew, 0);
}

TEST_F(DamagedFileTest, OnlyAFileReadAndFoundDamagedOrForeignIsSetAside) {
    const std::vector<uint8_t> good = BinarySerializer::encode(fullRecord(7));
    auto write = [&](const std::vector<uint8_t>& bytes) { return [&, bytes] { writeBytes(profile(), bytes); }; };
    const struct {
        const char* name;
        std::function<void()> make;
        const char* logged;
        const char* asideAs;  // null: the file stays as it is and nothing is saved over it
    } cases[] = {
        {"may not be opened", [&] { writeBytes(profile(), good), ::chmod(profile().c_str(), 0); },
         "cannot be opened (Permission denied)", nullptr},
        {"a pipe", [&] { ::mkfifo(profile().c_str(), 0644); }, "cannot be opened (not a plain file)", nullptr},
        {"a folder", [&] { std::filesystem::create_directory(profile()); }, "cannot be opened (not a plain file)",
         nullptr},
        {"damaged", write({'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}), "could not be read", "damaged-"},
        {"another key", write(BinarySerializer::encode(scrambledWith(fullRecord(7), 0x7A))), "another key",
         "foreign-"},
        {"a key one bit away (digits stay digits)", write(BinarySerializer::encode(scrambledWith(fullRecord(7), 0x5B))),
         "another key", "foreign-"},
        {"a key beyond ASCII", write(BinarySerializer::encode(scrambledWith(fullRecord(7), 0xA5))), "another key",
         "foreign-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& f : filesInDir()) std::filesystem::remove_all(m_dir / f);
        c.make();
        struct stat before {};
        ::lstat(profile().c_str(), &before);
        const std::vector<uint8_t> bytes = S_ISREG(before.st_mode) ? readBytes(profile()) : std::vector<uint8_t>{};
        // The start and a save, in a child that file permissions apply to and that a pipe could not hold up.
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(20);
            if (!dropFileAccessOverride(false)) ::_exit(9);
            SaveSystem::reset();
            eng::Log::clearRecent();
            SaveSystem::initialize("Profile.bin");
            const bool empty = SaveSystem::data.items.empty(), logged = eng::Log::contains(c.logged);
            SaveSystem::setInt("A1", 99);
            SaveSystem::saveToDisk();
            ::_exit((empty ? 0 : 1) | (logged ? 0 : 2) | (SaveSystem::fileKept == !c.asideAs ? 0 : 4));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "the start did not end";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the store was not empty, 2: nothing said '" << c.logged
                                          << "', 4: kept or not kept wrongly, 9: no test without file overrides";
        ::chmod(profile().c_str(), 0644);
        if (!c.asideAs) {
            struct stat after {};
            ::lstat(profile().c_str(), &after);
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            if (S_ISREG(after.st_mode)) {
                EXPECT_EQ(readBytes(profile()), bytes) << "saved over";
            }
            EXPECT_EQ(filesInDir().size(), 1u) << "nothing is set aside";
            continue;
        }
        std::filesystem::path aside;
        for (auto& f : filesInDir())
            if (f.string().rfind(std::string("Profile.bin.") + c.asideAs, 0) == 0) aside = m_dir / f;
        ASSERT_FALSE(aside.empty()) << "not set aside as " << c.asideAs;
        EXPECT_EQ(readBytes(aside), bytes) << "kept as it was";
        SaveSystem::reset();
        SaveSystem::initialize("Profile.bin");
        EXPECT_EQ(SaveSystem::getInt("A1"), 99) << "the next save writes a good file";
    }
}
