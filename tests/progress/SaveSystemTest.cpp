// The save store: its key/value semantics, number texts, scrambling and file.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>

#include "SaveStoreFixture.h"
#include "engine/GameObject.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "progress/BinarySerializer.h"
#include "progress/NumberText.h"
#include "progress/SaveFileSettings.h"
#include "progress/SaveSystemSetup.h"
#include "progress/Utf16.h"

namespace {

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (auto& e : SaveSystem::data.items) out.push_back(e.Key);
    return out;
}

}  // namespace

using SaveSystemTest = SaveStoreFixture;

TEST_F(SaveSystemTest, WritesReplaceInPlaceAndNewKeysGoLast) {
    SaveSystem::Initialize("Profile.bin");
    SaveSystem::SetInt("A1", 5);
    SaveSystem::SetInt("A2", 6);
    SaveSystem::SetInt("A1", 7);
    SaveSystem::SetString("A3", "x");
    EXPECT_EQ(keys(), (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(SaveSystem::GetInt("A1"), 7);
    EXPECT_EQ(SaveSystem::data.version(), 3);  // a replacement is not an append
}

TEST_F(SaveSystemTest, EmptyNamesAndMissingOrUnparsableValues) {
    SaveSystem::SetInt("", 5);
    SaveSystem::SetString("", "x");
    EXPECT_TRUE(SaveSystem::data.items.empty());
    EXPECT_EQ(SaveSystem::GetInt(""), 0);
    EXPECT_EQ(SaveSystem::GetInt("", 7), 7);
    EXPECT_FALSE(SaveSystem::HasKey(""));
    EXPECT_EQ(SaveSystem::GetColor(""), (eng::Color{1, 1, 1, 1}));

    SaveSystem::SetString("S", "abc");
    EXPECT_EQ(SaveSystem::iInt("S", 9), 0);     // found but not a number: 0, not the default
    EXPECT_EQ(SaveSystem::iInt("none", 9), 9);  // missing: the default
    EXPECT_EQ(SaveSystem::iFloat("S", 2.5f), 0.0f);
    EXPECT_EQ(SaveSystem::GetString("none"), "");
    SaveSystem::SetString("V", "1.5|x");
    EXPECT_EQ(SaveSystem::GetVector3("V"), (eng::Vec3{1.5f, 0, 0}));
}

TEST_F(SaveSystemTest, TypedValuesComeBack) {
    SaveSystem::SetInt("i", -2147483647 - 1);
    SaveSystem::SetFloat("f", 0.1f);
    SaveSystem::SetBool("b", true);
    SaveSystem::SetVector2("v2", {1.5f, -2});
    SaveSystem::SetColor("c", {0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(SaveSystem::GetInt("i"), -2147483647 - 1);
    EXPECT_EQ(SaveSystem::GetFloat("f"), 0.1f);
    EXPECT_TRUE(SaveSystem::GetBool("b"));
    EXPECT_EQ(SaveSystem::GetVector2("v2"), (eng::Vec2{1.5f, -2}));
    EXPECT_EQ(SaveSystem::GetColor("c"), (eng::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(SaveSystem::Crypt(SaveSystem::data.items[3].Value), "1.5|-2");
}

TEST_F(SaveSystemTest, CryptIsItsOwnInverseAndKeepsLength) {
    for (std::string t : std::vector<std::string>{"", "A1", "-8584036346278789508", "0,5|1", "äöü €𝄞", std::string("\0z", 2)}) {
        const std::string once = SaveSystem::Crypt(t);
        EXPECT_EQ(SaveSystem::Crypt(once), t);
        EXPECT_EQ(Utf16::fromUtf8(once).size(), Utf16::fromUtf8(t).size());
        if (!t.empty()) {
            EXPECT_NE(once, t);
        }
    }
    // The key is the shipped setting: changing it would make every player's file unreadable.
    EXPECT_EQ(SaveFileSettings::scrambleKey(), 0x5A);
    EXPECT_EQ(SaveSystem::Crypt("-1"), "wk");
}

// A storage that keeps the folder later (a browser's copy to IndexedDB): the game
// says "saved" only when it answers that the file lasts, and never when it fails.
TEST_F(SaveSystemTest, SavedIsSaidOnlyOnceTheStorageKeptTheFile) {
    struct Later : eng::Storage {
        std::vector<Kept> asked;
        void keep(Kept kept) override { asked.push_back(std::move(kept)); }
    };
    auto owned = std::make_unique<Later>();
    Later& later = *owned;
    eng::Storage::install(std::move(owned));
    struct Disk {
        ~Disk() { eng::Storage::install(nullptr); }
    } disk;
    SaveSystem::Initialize("Profile.bin");
    const std::string saved = "[SaveGame] --> Save game data: " + profile().string();
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        eng::Log::clearRecent();
        SaveSystem::SetInt("A1", kept ? 1 : 2);
        SaveSystem::SaveToDisk();
        ASSERT_EQ(later.asked.size(), 1u);
        EXPECT_FALSE(eng::Log::contains("Save game data")) << "said before the storage answered";
        EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // written whole already
        later.asked.front()(kept);
        later.asked.clear();
        EXPECT_EQ(eng::Log::contains(saved), kept);
        EXPECT_EQ(eng::Log::contains("Not saved: the file was written but the storage"), !kept);
    }
}

TEST_F(SaveSystemTest, NoFileForAnEmptyStore) {
    SaveSystem::Initialize("Profile.bin");
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(SaveSystemTest, SavedFileLoadsInTheNextRun) {
    SaveSystem::Initialize("Profile.bin");
    SaveSystem::SetInt("A1", 12);
    SaveSystem::SetFloat("A15", 0.75f);
    SaveSystem::SaveToDisk();
    EXPECT_TRUE(eng::Log::contains("[SaveGame] --> Save game data: " + profile().string()));
    EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // no temporary left behind

    SaveSystem::reset();
    SaveSystem::Initialize("Profile.bin");
    EXPECT_TRUE(eng::Log::contains("[SaveGame] --> Loading the save file: " + profile().string()));
    EXPECT_EQ(SaveSystem::GetInt("A1"), 12);
    EXPECT_EQ(SaveSystem::GetFloat("A15"), 0.75f);
    SaveSystem::Initialize("Other.bin");  // a second setup changes nothing
    EXPECT_EQ(SaveSystem::file, "Profile.bin");
}

TEST_F(SaveSystemTest, UnreadableFileIsMovedAsideAndTheGameStartsEmpty) {
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    writeBytes(profile(), junk);
    SaveSystem::Initialize("Profile.bin");
    EXPECT_TRUE(SaveSystem::data.items.empty());
    EXPECT_TRUE(eng::Log::contains("could not be read"));
    const auto files = filesInDir();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].string().rfind("Profile.bin.damaged-", 0), 0u);
    EXPECT_EQ(readBytes(dir / files[0]), junk);  // kept as it was

    SaveSystem::SetInt("A1", 3);
    SaveSystem::SaveToDisk();
    EXPECT_EQ(BinarySerializer::LoadBinary(profile().string()).items.size(), 1u);
}

TEST_F(SaveSystemTest, AFailedWriteKeepsThePreviousFile) {
    SaveSystem::Initialize("Profile.bin");
    SaveSystem::SetInt("A1", 1);
    SaveSystem::SaveToDisk();
    const auto before = readBytes(profile());
    // A file size limit below the file's size makes the write fail before the rename
    // (also for root, whom permissions do not stop); the save runs in a child that has it.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &small);
        SaveSystem::SetInt("A1", 2);
        eng::Log::clearRecent();
        SaveSystem::SaveToDisk();
        ::_exit(eng::Log::contains("Could not write the save file") && !eng::Log::contains("Save game data") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was not reported";
    EXPECT_EQ(readBytes(profile()), before);
    EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // the temporary went too
}

TEST_F(SaveSystemTest, SetupComponentOpensTheStoreAndWritesAtQuit) {
    eng::World world;
    auto& obj = eng::GameObject::create("SaveSystem");
    obj.addComponent<SaveSystemSetup>();
    world.step();
    EXPECT_TRUE(SaveSystem::loaded);
    EXPECT_EQ(SaveSystem::file, "Profile.bin");
    SaveSystem::SetInt("A1", 4);
    world.quitApp();
    EXPECT_EQ(BinarySerializer::LoadBinary(profile().string()).items.size(), 1u);
}

TEST(NumberText, FormatsLikeTheRuntimeTheFileComesFrom) {
    // Expected texts captured from that runtime's float.ToString() and double.ToString("R").
    const Culture inv = Culture::invariant();
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"},          {-1.0f, "-1"},        {0.1f, "0.1"},          {1e7f, "1E+07"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {1e-5f, "1E-05"}, {1e-4f, "0.0001"},
        {-0.0f, "0"},           {10000005.0f, "1.000001E+07"}, {3.4028235e38f, "3.402823E+38"},
        {1.4e-45f, "1.401298E-45"}, {16777215.0f, "1.677722E+07"}, {0.3f, "0.3"}, {123.456f, "123.456"},
        {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (auto [v, text] : floats) EXPECT_EQ(NumberText::formatFloat(v, inv), text) << text;
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {1e15, "1E+15"}, {1e16, "1E+16"},
        {123456789012345680.0, "1.2345678901234568E+17"}, {5e-324, "4.94065645841247E-324"},
        {-0.0, "0"}, {1.0 / 3, "0.33333333333333331"}, {1e-5, "1E-05"}};
    for (auto [v, text] : doubles) EXPECT_EQ(NumberText::formatDouble(v, inv), text) << text;
}

TEST(NumberText, ParsesWhatTheDefaultParseAccepts) {
    const Culture inv = Culture::invariant();
    EXPECT_EQ(NumberText::parseInt(" -12 ", inv), -12);
    EXPECT_EQ(NumberText::parseInt("+7", inv), 7);
    for (const char* bad : {"", "-", "1.0", "12a", "2147483648", "1,000", "0x10"})
        EXPECT_FALSE(NumberText::parseInt(bad, inv)) << bad;
    EXPECT_EQ(NumberText::parseFloat("1,234.5", inv), 1234.5f);  // group separators are allowed
    EXPECT_EQ(NumberText::parseFloat("1.5E+03", inv), 1500.0f);
    EXPECT_EQ(NumberText::parseFloat(".5", inv), 0.5f);
    EXPECT_EQ(NumberText::parseFloat("1e-60", inv), 0.0f);
    EXPECT_TRUE(std::isinf(*NumberText::parseFloat("-Infinity", inv)));
    for (const char* bad : {"", ".", "e5", "1e", "1e+", "1..2", ",5", "1e39", "abc"})
        EXPECT_FALSE(NumberText::parseFloat(bad, inv)) << bad;
    // Every float's text reads back as the same float to 7 digits.
    for (float v : {0.1f, 3.14159274f, -2.5e-7f, 9.999999e9f})
        EXPECT_EQ(NumberText::formatFloat(*NumberText::parseFloat(NumberText::formatFloat(v, inv), inv), inv),
                  NumberText::formatFloat(v, inv));
}

// A real comma-decimal process locale, compiled into a private folder when the
// system has the locale sources: the store neither writes nor reads by it.
class CommaLocale : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        const auto locales = dir / "locales";
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        std::filesystem::create_directories(locales);
        if (std::system(cmd.c_str()) == 0) {
            ::setenv("LOCPATH", locales.c_str(), 1);
            realLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        }
        RecordProperty("process_locale", realLocale ? "de_DE.UTF-8" : "C (no de_DE locale sources)");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        SaveSystem::reset();
        SaveStoreFixture::TearDown();
    }
    bool realLocale = false;
};

TEST_F(CommaLocale, NumbersAreWrittenAlikeInEveryLocaleAndReadInTheFormTheirTextShows) {
    if (realLocale) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    SaveSystem::SetFloat("f", 30.78304f);
    SaveSystem::SetFloat("g", 1.5e-7f);
    SaveSystem::SetVector2("v", {0.5f, -2.25f});
    EXPECT_EQ(SaveSystem::Crypt(SaveSystem::data.items[0].Value), "30.78304");
    EXPECT_EQ(SaveSystem::Crypt(SaveSystem::data.items[1].Value), "1.5E-07");
    EXPECT_EQ(SaveSystem::Crypt(SaveSystem::data.items[2].Value), "0.5|-2.25");
    EXPECT_EQ(SaveSystem::GetFloat("f"), 30.78304f);
    EXPECT_EQ(SaveSystem::GetFloat("g"), 1.5e-7f);
    EXPECT_EQ(SaveSystem::GetVector2("v"), (eng::Vec2{0.5f, -2.25f}));
    // Texts as the older program wrote them in one culture or another, read in this one.
    const std::pair<const char*, float> texts[] = {
        {"30,78304", 30.78304f}, {"30.78304", 30.78304f}, {"1,5E-07", 1.5e-7f}, {"-0,25", -0.25f},
        {"2.500,25", 2500.25f},  {"2,500.25", 2500.25f},  {"1234567", 1234567.0f},
        // A time once read with the wrong separator and saved again: no way to tell, so no guess.
        {"3078304", 3078304.0f}};
    for (auto [text, value] : texts) {
        SaveSystem::SetString("h", text);
        EXPECT_EQ(SaveSystem::GetFloat("h"), value) << text;
    }
    SaveSystem::SetString("w", "0,5|1,75");
    EXPECT_EQ(SaveSystem::GetVector2("w"), (eng::Vec2{0.5f, 1.75f}));
    SaveSystem::SetInt("i", -1234567);
    EXPECT_EQ(SaveSystem::Crypt(SaveSystem::data.items.back().Value), "-1234567");
    EXPECT_EQ(SaveSystem::GetInt("i"), -1234567);
}
