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

// Names stand unscrambled in the items, unlike values, so they can be compared directly. The order
// is the stored order.
std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (auto& e : SaveSystem::data.items) out.push_back(e.key);
    return out;
}

}  // namespace

using SaveSystemTest = SaveStoreFixture;

TEST_F(SaveSystemTest, WritesReplaceInPlaceAndNewKeysGoLast) {
    SaveSystem::initialize("Profile.bin");
    SaveSystem::setInt("A1", 5);
    SaveSystem::setInt("A2", 6);
    SaveSystem::setInt("A1", 7);
    SaveSystem::setString("A3", "x");
    EXPECT_EQ(keys(), (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(SaveSystem::getInt("A1"), 7);
    // Four writes but three appends: the second write to A1 took over the first entry, so A1 also
    // keeps its place at the front.
    EXPECT_EQ(SaveSystem::data.version(), 3);  // a replacement is not an append
}

TEST_F(SaveSystemTest, EmptyNamesAndMissingOrUnparsableValues) {
    // A write under an empty name is dropped, and a read under one counts as missing: getInt gives
    // 0 or the caller's default, getColor gives opaque white.
    SaveSystem::setInt("", 5);
    SaveSystem::setString("", "x");
    EXPECT_TRUE(SaveSystem::data.items.empty());
    EXPECT_EQ(SaveSystem::getInt(""), 0);
    EXPECT_EQ(SaveSystem::getInt("", 7), 7);
    EXPECT_FALSE(SaveSystem::hasKey(""));
    EXPECT_EQ(SaveSystem::getColor(""), (eng::Color{1, 1, 1, 1}));

    SaveSystem::setString("S", "abc");
    EXPECT_EQ(SaveSystem::iInt("S", 9), 0);     // found but not a number: 0, not the default
    EXPECT_EQ(SaveSystem::iInt("none", 9), 9);  // missing: the default
    EXPECT_EQ(SaveSystem::iFloat("S", 2.5f), 0.0f);
    EXPECT_EQ(SaveSystem::getString("none"), "");
    // Each part of a vector is read on its own: "1.5" gives x, the unparsable "x" gives 0 for y,
    // and the absent third part gives 0 for z.
    SaveSystem::setString("V", "1.5|x");
    EXPECT_EQ(SaveSystem::getVector3("V"), (eng::Vec3{1.5f, 0, 0}));
}

TEST_F(SaveSystemTest, TypedValuesComeBack) {
    // The smallest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would not be an int constant.
    SaveSystem::setInt("i", -2147483647 - 1);
    SaveSystem::setFloat("f", 0.1f);
    SaveSystem::setBool("b", true);
    SaveSystem::setVector2("v2", {1.5f, -2});
    SaveSystem::setColor("c", {0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(SaveSystem::getInt("i"), -2147483647 - 1);
    // Exact equality holds because the text "0.1" parses back to the very same float.
    EXPECT_EQ(SaveSystem::getFloat("f"), 0.1f);
    EXPECT_TRUE(SaveSystem::getBool("b"));
    EXPECT_EQ(SaveSystem::getVector2("v2"), (eng::Vec2{1.5f, -2}));
    EXPECT_EQ(SaveSystem::getColor("c"), (eng::Color{0.25f, 0.5f, 0.75f, 1}));
    // Index 3 is the fourth write, "v2". Its two numbers are joined by a bar into one text, and
    // crypt turns the stored value back into that text.
    EXPECT_EQ(SaveSystem::crypt(SaveSystem::data.items[3].value), "1.5|-2");
}

TEST_F(SaveSystemTest, CryptIsItsOwnInverseAndKeepsLength) {
    // The samples cover the empty text, a character that takes two UTF-16 units and a leading NUL,
    // which the explicit length of 2 keeps in the string.
    for (std::string t : std::vector<std::string>{"", "A1", "-8584036346278789508", "0,5|1", "äöü €𝄞", std::string("\0z", 2)}) {
        const std::string once = SaveSystem::crypt(t);
        EXPECT_EQ(SaveSystem::crypt(once), t);
        // Length is counted in UTF-16 units, not in UTF-8 bytes.
        EXPECT_EQ(Utf16::fromUtf8(once).size(), Utf16::fromUtf8(t).size());
        // An empty text has nothing to scramble and stays equal to itself.
        if (!t.empty()) {
            EXPECT_NE(once, t);
        }
    }
    // The key is the shipped setting: changing it would make every player's file unreadable.
    EXPECT_EQ(SaveFileSettings::scrambleKey(), 0x5A);
    // Worked by hand: '-' is 0x2D and 0x2D ^ 0x5A is 0x77, 'w'; '1' is 0x31 and 0x31 ^ 0x5A is
    // 0x6B, 'k'.
    EXPECT_EQ(SaveSystem::crypt("-1"), "wk");
}

// A storage that keeps the folder later (a browser's copy to IndexedDB): the game
// says "saved" only when it answers that the file lasts, and never when it fails.
TEST_F(SaveSystemTest, SavedIsSaidOnlyOnceTheStorageKeptTheFile) {
    // Holds each callback instead of answering it, so the test decides when the storage answers
    // and what it says.
    struct Later : eng::Storage {
        std::vector<Kept> asked;
        void keep(Kept kept) override { asked.push_back(std::move(kept)); }
    };
    auto owned = std::make_unique<Later>();
    // The reference is taken before the pointer moves into install, as the test still has to reach
    // the captured callbacks afterwards.
    Later& later = *owned;
    eng::Storage::install(std::move(owned));
    // A failed ASSERT_EQ returns from the test at once, so a destructor takes the storage out
    // again on every way out.
    struct Disk {
        ~Disk() { eng::Storage::install(nullptr); }
    } disk;
    SaveSystem::initialize("Profile.bin");
    const std::string saved = "[SaveGame] --> Save game data: " + profile().string();
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        // Without this the "saved" line of the first round would still be in the log and spoil the
        // check of the second.
        eng::Log::clearRecent();
        SaveSystem::setInt("A1", kept ? 1 : 2);
        SaveSystem::saveToDisk();
        ASSERT_EQ(later.asked.size(), 1u);
        EXPECT_FALSE(eng::Log::contains("Save game data")) << "said before the storage answered";
        EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // written whole already
        // The answer comes only here. The file is already in place, so the message that follows
        // depends on this flag alone.
        later.asked.front()(kept);
        // Emptied so that the next round again expects exactly one request.
        later.asked.clear();
        // Exactly one of the two messages appears: the first for true, the second for false.
        EXPECT_EQ(eng::Log::contains(saved), kept);
        EXPECT_EQ(eng::Log::contains("Not saved: the file was written but the storage"), !kept);
    }
}

TEST_F(SaveSystemTest, NoFileForAnEmptyStore) {
    SaveSystem::initialize("Profile.bin");
    SaveSystem::saveToDisk();
    EXPECT_TRUE(filesInDir().empty());
}

TEST_F(SaveSystemTest, SavedFileLoadsInTheNextRun) {
    SaveSystem::initialize("Profile.bin");
    SaveSystem::setInt("A1", 12);
    SaveSystem::setFloat("A15", 0.75f);
    SaveSystem::saveToDisk();
    EXPECT_TRUE(eng::Log::contains("[SaveGame] --> Save game data: " + profile().string()));
    EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // no temporary left behind

    // Dropping the memory copy forces the values below to come from the file.
    SaveSystem::reset();
    SaveSystem::initialize("Profile.bin");
    EXPECT_TRUE(eng::Log::contains("[SaveGame] --> Loading the save file: " + profile().string()));
    EXPECT_EQ(SaveSystem::getInt("A1"), 12);
    EXPECT_EQ(SaveSystem::getFloat("A15"), 0.75f);
    SaveSystem::initialize("Other.bin");  // a second setup changes nothing
    EXPECT_EQ(SaveSystem::file, "Profile.bin");
}

TEST_F(SaveSystemTest, UnreadableFileIsMovedAsideAndTheGameStartsEmpty) {
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    writeBytes(profile(), junk);
    SaveSystem::initialize("Profile.bin");
    EXPECT_TRUE(SaveSystem::data.items.empty());
    EXPECT_TRUE(eng::Log::contains("could not be read"));
    const auto files = filesInDir();
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the name
    // begins with this prefix. The rest of the name is left open.
    EXPECT_EQ(files[0].string().rfind("Profile.bin.damaged-", 0), 0u);
    EXPECT_EQ(readBytes(m_dir / files[0]), junk);  // kept as it was

    // With the damaged file moved away its name is free again, so the next save writes a readable
    // file holding just this one item.
    SaveSystem::setInt("A1", 3);
    SaveSystem::saveToDisk();
    EXPECT_EQ(BinarySerializer::loadBinary(profile().string()).items.size(), 1u);
}

TEST_F(SaveSystemTest, AFailedWriteKeepsThePreviousFile) {
    SaveSystem::initialize("Profile.bin");
    SaveSystem::setInt("A1", 1);
    SaveSystem::saveToDisk();
    // The bytes on disk before the failing save, which must still be there after it.
    const auto before = readBytes(profile());
    // A file size limit below the file's size makes the write fail before the rename
    // (also for root, whom permissions do not stop); the save runs in a child that has it.
    const pid_t child = ::fork();
    // The child has to leave through _exit. Returning from here would run TearDown, which deletes
    // the folder the parent still has to check, and then carry on with the remaining tests a
    // second time.
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which kills the process by default. Ignored, it
        // lets the write fail with an error that the save code can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 16 bytes.
        const rlimit small{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // This changes the child's copy of the store only; the parent shares nothing with it but
        // the files.
        SaveSystem::setInt("A1", 2);
        eng::Log::clearRecent();
        SaveSystem::saveToDisk();
        ::_exit(eng::Log::contains("Could not write the save file") && !eng::Log::contains("Save game data") ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 0 means the failure was logged and no "saved" line was. A child killed by a signal
    // fails WIFEXITED, so a crash does not pass for a reported error.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was not reported";
    EXPECT_EQ(readBytes(profile()), before);
    EXPECT_EQ(filesInDir(), (std::vector<std::filesystem::path>{"Profile.bin"}));  // the temporary went too
}

TEST_F(SaveSystemTest, SetupComponentOpensTheStoreAndWritesAtQuit) {
    eng::World world;
    auto& obj = eng::GameObject::create("SaveSystem");
    obj.addComponent<SaveSystemSetup>();
    // The test never calls initialize itself: the component does it during this frame, with its
    // own file name.
    world.step();
    EXPECT_TRUE(SaveSystem::loaded);
    EXPECT_EQ(SaveSystem::file, "Profile.bin");
    SaveSystem::setInt("A1", 4);
    world.quitApp();
    // Read straight from the disk rather than through the store, which would still hold the value
    // had quitting written nothing.
    EXPECT_EQ(BinarySerializer::loadBinary(profile().string()).items.size(), 1u);
}

TEST(NumberText, FormatsLikeTheRuntimeTheFileComesFrom) {
    // Expected texts captured from that runtime's float.ToString() and double.ToString("R").
    const Culture inv = Culture::invariant();
    // Floats keep at most 7 significant digits, so 1234567 stays plain while 12345678 becomes
    // 1.234568E+07. Exponents start at 1E+07 and below 0.0001, with at least two digits. 10000005
    // is an exact tie at the seventh digit and rounds away from zero to 1.000001E+07; rounding
    // ties to even would give 1E+07. Negative zero loses its sign.
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"},          {-1.0f, "-1"},        {0.1f, "0.1"},          {1e7f, "1E+07"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {1e-5f, "1E-05"}, {1e-4f, "0.0001"},
        {-0.0f, "0"},           {10000005.0f, "1.000001E+07"}, {3.4028235e38f, "3.402823E+38"},
        {1.4e-45f, "1.401298E-45"}, {16777215.0f, "1.677722E+07"}, {0.3f, "0.3"}, {123.456f, "123.456"},
        {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}, {NAN, "NaN"}};
    for (auto [v, text] : floats) EXPECT_EQ(NumberText::formatFloat(v, inv), text) << text;
    // Doubles use 15 digits when those read back as the same value and 17 otherwise: 0.1 stays
    // short, while 0.1 + 0.2 and 1.0 / 3 need all 17. Plain notation ends at 1E+15.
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
    // 2147483648 is one above the largest int32 and is refused, not wrapped. "1,000" fails because
    // integers take no group separators, unlike floats.
    for (const char* bad : {"", "-", "1.0", "12a", "2147483648", "1,000", "0x10"})
        EXPECT_FALSE(NumberText::parseInt(bad, inv)) << bad;
    EXPECT_EQ(NumberText::parseFloat("1,234.5", inv), 1234.5f);  // group separators are allowed
    EXPECT_EQ(NumberText::parseFloat("1.5E+03", inv), 1500.0f);
    EXPECT_EQ(NumberText::parseFloat(".5", inv), 0.5f);
    // Too small for a float reads as 0, while "1e39" below, too large for one, is refused.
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
        // Inside the test's own folder, so the base TearDown removes the compiled locale as well.
        const auto locales = m_dir / "locales";
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        std::filesystem::create_directories(locales);
        // Where localedef is absent or fails, the flag stays false and the test still runs, in the
        // locale the process already has.
        if (std::system(cmd.c_str()) == 0) {
            ::setenv("LOCPATH", locales.c_str(), 1);
            m_realLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        }
        // Puts the locale actually used into the test report, since a pass without the real one
        // proves less.
        RecordProperty("process_locale", m_realLocale ? "de_DE.UTF-8" : "C (no de_DE locale sources)");
    }
    void TearDown() override {
        // The process locale is global state, so it is put back before the folder holding its
        // files is deleted and before another test runs.
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        SaveSystem::reset();
        SaveStoreFixture::TearDown();
    }
    // True only when the locale was both compiled and accepted by setlocale.
    bool m_realLocale = false;
};

TEST_F(CommaLocale, NumbersAreWrittenAlikeInEveryLocaleAndReadInTheFormTheirTextShows) {
    if (m_realLocale) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    SaveSystem::setFloat("f", 30.78304f);
    SaveSystem::setFloat("g", 1.5e-7f);
    SaveSystem::setVector2("v", {0.5f, -2.25f});
    EXPECT_EQ(SaveSystem::crypt(SaveSystem::data.items[0].value), "30.78304");
    EXPECT_EQ(SaveSystem::crypt(SaveSystem::data.items[1].value), "1.5E-07");
    EXPECT_EQ(SaveSystem::crypt(SaveSystem::data.items[2].value), "0.5|-2.25");
    EXPECT_EQ(SaveSystem::getFloat("f"), 30.78304f);
    EXPECT_EQ(SaveSystem::getFloat("g"), 1.5e-7f);
    EXPECT_EQ(SaveSystem::getVector2("v"), (eng::Vec2{0.5f, -2.25f}));
    // Texts as the older program wrote them in one culture or another, read in this one.
    const std::pair<const char*, float> texts[] = {
        {"30,78304", 30.78304f}, {"30.78304", 30.78304f}, {"1,5E-07", 1.5e-7f}, {"-0,25", -0.25f},
        {"2.500,25", 2500.25f},  {"2,500.25", 2500.25f},  {"1234567", 1234567.0f},
        // A time once read with the wrong separator and saved again: no way to tell, so no guess.
        {"3078304", 3078304.0f}};
    // A lone comma or point is the decimal separator. When both occur, the later one is:
    // "2.500,25" and "2,500.25" both give 2500.25.
    for (auto [text, value] : texts) {
        SaveSystem::setString("h", text);
        EXPECT_EQ(SaveSystem::getFloat("h"), value) << text;
    }
    // Here the comma is the decimal sign and only the bar parts the two numbers.
    SaveSystem::setString("w", "0,5|1,75");
    EXPECT_EQ(SaveSystem::getVector2("w"), (eng::Vec2{0.5f, 1.75f}));
    SaveSystem::setInt("i", -1234567);
    // "i" is a new key, so it is the last item. Its digits carry no group separators even under a
    // locale that has them.
    EXPECT_EQ(SaveSystem::crypt(SaveSystem::data.items.back().value), "-1234567");
    EXPECT_EQ(SaveSystem::getInt("i"), -1234567);
}
