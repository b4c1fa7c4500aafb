// What a broken save file does to the game: random damage to a real record's
// file never crashes the load, the file either loads or is set aside, and the
// next save writes a good file. And a save killed at any moment leaves a file
// that loads as the old record or the new one.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveStoreFixture.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "progress/BinarySerializer.h"
#include "progress/SavingScript.h"

namespace {

// The store as a full record leaves it: every key of the record plus the date.
DataState fullRecord(int carrots) {
    SaveSystem::reset();
    eng::World world;
    auto& record = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
    record.carrots = carrots;
    for (size_t i = 0; i < record.best_Times.size(); ++i) record.best_Times[i] = 20.0f + float(i) * 1.37f;
    record.canSave = true;
    record.SaveDateTime();
    record.Save();
    DataState s = SaveSystem::data;
    SaveSystem::reset();
    return s;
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
        for (auto& f : filesInDir()) std::filesystem::remove(dir / f);
        writeBytes(profile(), mutate(good, rng));
        SaveSystem::reset();
        SaveSystem::Initialize("Profile.bin");
        const bool aside = !std::filesystem::exists(profile());
        if (aside) {
            ++setAside;
            EXPECT_TRUE(SaveSystem::data.items.empty());
            EXPECT_EQ(filesInDir().size(), 1u);
        }
        SaveSystem::SetInt("A1", round);
        SaveSystem::SaveToDisk();
        const DataState back = BinarySerializer::LoadBinary(profile().string());
        ASSERT_FALSE(back.items.empty());
        EXPECT_EQ(SaveSystem::GetInt("A1"), round);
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
        for (auto& f : filesInDir()) std::filesystem::remove(dir / f);
        writeBytes(profile(), bytes);
        SaveSystem::reset();
        eng::Log::clearRecent();
        SaveSystem::Initialize("Profile.bin");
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
        ASSERT_TRUE(BinarySerializer::SaveBinary(oldRecord, profile().string()));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(3);
            for (;;) BinarySerializer::SaveBinary(newRecord, profile().string());
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(useconds_t(rng() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const DataState back = BinarySerializer::LoadBinary(profile().string());
        const bool isOld = back.items == oldRecord.items;
        const bool isNew = back.items == newRecord.items;
        ASSERT_TRUE(isOld || isNew) << "round " << round;
        sawNew += isNew;
    }
    EXPECT_GT(sawNew, 0);
}
