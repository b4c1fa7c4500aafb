// Term table loading, language switching and the fallbacks for missing texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/services/Localization.h"

using eng::Language;
using eng::Localization;
namespace fs = std::filesystem;

namespace {

// Feeds term tables to Localization and checks the texts, fallbacks, change events and log lines
// that come out. The class is used through static calls, so its state outlives a test and the
// fixture resets it on both sides. Small tables are written to a temporary folder; the last two
// tests instead load the real assets from the source tree and check that their texts exist in both
// languages. Problems are observed through the recent log, which therefore has to be empty when a
// test begins.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::reset();
        // Quiet does not stop recording: the tests still find their messages in the recent lines.
        eng::Log::setQuiet(true);
        eng::Log::clearRecent();
        // The process id keeps test processes that run at the same time out of each other's
        // tables.
        m_dir = fs::temp_directory_path() / ("ct_terms_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        Localization::reset();
        eng::Log::setQuiet(false);
        fs::remove_all(m_dir);
    }
    fs::path write(const std::string& body) {
        const fs::path p = m_dir / "terms.tsv";
        // Binary mode keeps the line ends and the invalid bytes exactly as given. The temporary
        // stream closes at the end of this statement, so the table is complete before anyone loads
        // it.
        std::ofstream(p, std::ios::binary) << body;
        return p;
    }
    fs::path m_dir;
};

TEST_F(LocalizationTest, ReadsTheTableWithItsQuirksAndSkipsBadLines) {
    ASSERT_TRUE(Localization::load(write(
        "\xEF\xBB\xBF# comment line\r\n"
        "key\ten\tzh\r\n"
        "set\tWear\t\xE7\xA9\xBF\xE4\xB8\x8A\r\n"
        "\n"
        "two_lines\tFirst\\nSecond \\\\ end\t\xE7\xAC\xAC\xE4\xB8\x80\\n\xE7\xAC\xAC\xE4\xBA\x8C\n"
        "level\tLevel \t\n"
        "only_en\tJust English\n"
        "no tabs here\n"
        "broken\tbad \xC3\x28 byte\tx\n"
        "odd_escape\tsee \\q\tx\n"
        "set\tPut on\t\xE7\xA9\xBF\xE4\xB8\x8A\n")));
    EXPECT_EQ(Localization::get("set"), "Put on");  // the later line counts
    EXPECT_EQ(Localization::get("two_lines"), "First\nSecond \\ end");
    EXPECT_EQ(Localization::get("level"), "Level ");  // trailing space kept
    EXPECT_FALSE(Localization::has("no tabs here"));
    EXPECT_FALSE(Localization::has("broken"));
    EXPECT_FALSE(Localization::has("odd_escape"));
    EXPECT_TRUE(eng::Log::contains("terms.tsv:8:"));
    EXPECT_TRUE(eng::Log::contains("terms.tsv:9: not UTF-8"));
    EXPECT_TRUE(eng::Log::contains("terms.tsv:10: unknown escape"));
    EXPECT_TRUE(eng::Log::contains("terms.tsv:11: term \"set\" given again"));

    Localization::setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(Localization::get("two_lines"), "\xE7\xAC\xAC\xE4\xB8\x80\n\xE7\xAC\xAC\xE4\xBA\x8C");
}

TEST_F(LocalizationTest, MissingTextFallsBackToEnglishThenToTheKeyLoggedOnce) {
    Localization::load(write("key\ten\tzh\nset\tWear\t\xE7\xA9\xBF\xE4\xB8\x8A\nonly_en\tJust English\nempty_zh\tHello\t\n"));
    Localization::setLanguage(Language::SimplifiedChinese);
    EXPECT_EQ(Localization::get("set"), "\xE7\xA9\xBF\xE4\xB8\x8A");
    EXPECT_EQ(Localization::get("only_en"), "Just English");
    // An empty column counts as no text, just like a column that is not there.
    EXPECT_EQ(Localization::get("empty_zh"), "Hello");
    EXPECT_TRUE(eng::Log::contains("no zh text for term \"only_en\""));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Localization::get("cutscene_nowhere"), "cutscene_nowhere");
    int lines = 0;
    // Each match adds 1, so three lookups of the same unknown key must leave a single log line.
    for (auto& l : eng::Log::recent()) lines += l.find("\"cutscene_nowhere\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(LocalizationTest, LanguageSwitchRaisesTheEventOnlyOnARealChange) {
    int changes = 0;
    const auto id = Localization::languageChanged().add([&] { ++changes; });
    // English is already current after the reset: the call succeeds but raises nothing.
    EXPECT_TRUE(Localization::setLanguage("en"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Localization::setLanguage("zh"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::languageCode(), "zh");
    EXPECT_EQ(Localization::languageName(), "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87");
    // An unknown code is refused and the current language stays, rather than falling back to
    // English.
    EXPECT_FALSE(Localization::setLanguage("fr"));
    EXPECT_EQ(Localization::language(), Language::SimplifiedChinese);
    EXPECT_EQ(changes, 1);
    // The listener holds a reference to the local counter, so it must be gone before this function
    // returns.
    Localization::languageChanged().remove(id);
}

TEST_F(LocalizationTest, UnreadableTableLeavesKeysShowing) {
    EXPECT_FALSE(Localization::load(m_dir / "missing.tsv"));
    EXPECT_TRUE(eng::Log::contains("cannot read the term table"));
    EXPECT_EQ(Localization::get("set"), "set");
}

TEST_F(LocalizationTest, ShippedTableHasEveryTermInBothLanguages) {
    // An absolute root makes the test independent of the directory it is started from.
    eng::Assets::setRoot(fs::path(CT_SOURCE_DIR) / "assets");
    ASSERT_TRUE(Localization::loadDefault());
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(eng::Log::recent().empty()) << eng::Log::recent().front();
    std::vector<std::string> keys = {"Level", "level", "set", "unlock", "Buy now", "no_chicks", "cant_sel_lvl",
                                     "cant_sel_lvl_desc", "chicks_village_info", "chicks_village_info_desc",
                                     "lock_cant_title", "you_need", "lock_cant_desc", "house_not_available",
                                     "house_not_available_desc"};
    for (int i = 0; i <= 8; ++i) keys.push_back("cutscene_intro_" + std::to_string(i));
    // Pairs of castle number and line count, with lines numbered from 0: {2, 2} gives
    // cutscene_boss_2_0 and cutscene_boss_2_1.
    for (auto [castle, lines] : {std::pair{1, 4}, {2, 2}, {3, 4}, {4, 4}})
        for (int i = 0; i < lines; ++i) keys.push_back("cutscene_boss_" + std::to_string(castle) + "_" + std::to_string(i));
    for (auto lang : {Language::English, Language::SimplifiedChinese}) {
        Localization::setLanguage(lang);
        // A term without Chinese text would pass here, because get() hands back the English one;
        // the empty log checked after the loop rules that out.
        for (auto& k : keys) EXPECT_TRUE(Localization::has(k) && !Localization::get(k).empty()) << k;
    }
    EXPECT_TRUE(eng::Log::recent().empty()) << eng::Log::recent().front();  // no fallbacks were needed
}

// Every tutorial window placed in a level names its title and text by terms the
// table has in both languages, so a level never shows English in the Chinese game.
TEST_F(LocalizationTest, EveryLevelTutorialIsInBothLanguages) {
    eng::Assets::setRoot(fs::path(CT_SOURCE_DIR) / "assets");
    ASSERT_TRUE(Localization::loadDefault());
    int windows = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(CT_SOURCE_DIR) / "assets" / "levels")) {
        if (entry.path().extension() != ".tmj") continue;
        std::ifstream in(entry.path());
        const auto map = nlohmann::json::parse(in);
        for (const auto& layer : map["layers"])
            for (const auto& o : layer.value("objects", nlohmann::json::array())) {
                // The object's kind may stand under "type" or, when that key is absent, under
                // "class".
                if (o.value("type", o.value("class", std::string())) != "TutorialWindow") continue;
                ++windows;
                for (const auto& p : o.value("properties", nlohmann::json::array())) {
                    // Properties can also hold numbers or booleans, on which get<std::string>()
                    // would throw, so those read as an empty string.
                    const std::string text = p["value"].is_string() ? p["value"].get<std::string>() : "";
                    if (p["name"] != "title" && p["name"] != "text") continue;
                    Localization::setLanguage(Language::SimplifiedChinese);
                    // Kept as a copy, since the next lines switch the language and look up the
                    // same term again.
                    const std::string zh = Localization::get(text);
                    Localization::setLanguage(Language::English);
                    // A term without Chinese text falls back to English, which makes both lookups
                    // equal. The price is that a term written the same in both languages fails
                    // too.
                    EXPECT_TRUE(Localization::has(text) && zh != Localization::get(text))
                        << entry.path().filename() << ": \"" << text << "\" has no Chinese text";
                }
            }
    }
    // Without this the test would pass when no window is found at all, for instance after a change
    // in the map format.
    EXPECT_GT(windows, 0);
}

}  // namespace
