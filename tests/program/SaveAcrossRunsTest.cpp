// The save as a player meets it over several starts of the program on one data
// folder: a won level survives plain starts, a second game on the folder is
// turned away, a save the game may not open is left alone, and outputs aimed at
// the save are refused before anything runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/Log.h"
#include "progress/BinarySerializer.h"
#include "progress/SaveSystem.h"

namespace fs = std::filesystem;

namespace {

class SaveAcrossRuns : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setQuiet(true);
        m_dir = fs::temp_directory_path() / ("ct-program-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        ::chmod(profile().c_str(), 0644);
        fs::remove_all(m_dir);
        SaveSystem::reset();
    }

    fs::path profile() const { return m_dir / "Profile.bin"; }
    std::string data() const { return m_dir.string(); }

    static std::vector<std::string> plain(int frames, const fs::path& folder) {
        return {"--headless", "--frames", std::to_string(frames), "--data-dir", folder.string()};
    }
    static std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // Level 0 won with its committed replay; the report of that run.
    nlohmann::json winLevelZero() {
        const fs::path report = m_dir / "won.json";
        GameRun won({"--level", "0", "--input", CT_SOURCE_DIR "/assets/levels/level_00.replay", "--data-dir", data(),
                     "--headless", "--report", report.string()});
        EXPECT_EQ(won.code, 0) << won.process.err();
        // A plain run, signed in with nothing earned yet: no line calls itself an error.
        EXPECT_EQ(won.process.err().find("Error"), std::string::npos) << won.process.err();
        return readJson(report);
    }
    static nlohmann::json readJson(const fs::path& p) {
        std::ifstream in(p);
        return nlohmann::json::parse(in, nullptr, false);
    }
    static std::vector<uint8_t> bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // What the game's own reader finds in the save file.
    void readSave() {
        SaveSystem::reset();
        SaveSystem::data = BinarySerializer::loadBinary(profile().string());
    }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(m_dir))
            if (e.path().filename().string().rfind("Profile.bin.", 0) == 0) out.push_back(e.path().filename());
        return out;
    }
    static int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

    fs::path m_dir;
};

// Whether process `pid` holds an flock, as the kernel lists it (looking takes nothing away).
bool holdsAnFlock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string n, kind, advisory, mode;
        pid_t holder = 0;
        // A held lock reads as number, kind, advisory, mode and process id. A waiting one has an
        // arrow after the number, which shifts the columns, so its id fails to parse and it isn't
        // counted as a holder.
        if (in >> n >> kind >> advisory >> mode >> holder && kind == "FLOCK" && holder == pid) return true;
    }
    return false;
}

}  // namespace

TEST_F(SaveAcrossRuns, AWonLevelSurvivesPlainStarts) {
    const nlohmann::json won = winLevelZero();
    const int carrots = won["record"]["carrots"];
    const double best = won["record"]["best_Times"][0];
    ASSERT_GT(carrots, 0);
    ASSERT_GT(best, 0);

    GameRun first(with(plain(30, m_dir), {"--report", (m_dir / "first.json").string()}));
    ASSERT_EQ(first.code, 0) << first.process.err();
    EXPECT_EQ(readJson(m_dir / "first.json")["record"]["carrots"], carrots) << "the record is loaded at start-up";
    GameRun second(plain(400, m_dir));
    ASSERT_EQ(second.code, 0) << second.process.err();

    readSave();
    EXPECT_EQ(SaveSystem::getInt("A1"), carrots);
    EXPECT_NEAR(SaveSystem::getFloat("A30_0"), best, 1e-3);
    EXPECT_EQ(SaveSystem::getInt("A3"), won["record"]["coins"].get<int>());

    GameRun last(with(plain(5, m_dir), {"--report", (m_dir / "last.json").string()}));
    ASSERT_EQ(last.code, 0) << last.process.err();
    const nlohmann::json report = readJson(m_dir / "last.json");
    EXPECT_EQ(report["record"]["carrots"], carrots);
    EXPECT_NEAR(report["record"]["best_Times"][0].get<double>(), best, 1e-3);
}

TEST_F(SaveAcrossRuns, ASecondGameOnTheFolderSaysSoAndStops) {
    ASSERT_EQ(GameRun(plain(30, m_dir)).code, 0);
    const auto saved = bytes(profile());

    GameProcess first(plain(100'000'000, m_dir));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holdsAnFlock(first.pid()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(holdsAnFlock(first.pid())) << first.err();

    GameRun second(plain(30, m_dir));
    EXPECT_EQ(second.code, 2);
    EXPECT_EQ(second.process.err(), "carrot-trail: another game is already running on the data folder " + data() + "\n");
    EXPECT_EQ(bytes(profile()), saved);
    // A run with a data folder of its own is not held up.
    GameRun elsewhere(plain(30, m_dir / "other"));
    EXPECT_EQ(elsewhere.code, 0) << elsewhere.process.err();

    first.stop();  // the lock goes with the process, however it ends
    GameRun after(plain(30, m_dir));
    EXPECT_EQ(after.code, 0) << after.process.err();
}

TEST_F(SaveAcrossRuns, ASaveTheGameCannotOpenIsLeftAloneAndNotSavedOver) {
    const int carrots = winLevelZero()["record"]["carrots"];
    const auto saved = bytes(profile());
    ASSERT_EQ(::chmod(profile().c_str(), 0), 0);
    GameRun locked(plain(400, m_dir), {.withoutFileOverrides = true});
    EXPECT_EQ(locked.code, 0) << locked.process.err();
    EXPECT_NE(locked.process.err().find("The save file cannot be opened (Permission denied)"), std::string::npos)
        << locked.process.err();
    ::chmod(profile().c_str(), 0644);
    EXPECT_EQ(bytes(profile()), saved);
    EXPECT_TRUE(setAside().empty());
    GameRun next(with(plain(5, m_dir), {"--report", (m_dir / "next.json").string()}));
    EXPECT_EQ(readJson(m_dir / "next.json")["record"]["carrots"], carrots);

    // A pipe under the save's name neither holds the start up nor is replaced.
    fs::remove(profile());
    ASSERT_EQ(::mkfifo(profile().c_str(), 0644), 0);
    GameProcess piped(plain(30, m_dir));
    EXPECT_EQ(piped.wait(60), 0) << piped.err();
    EXPECT_NE(piped.err().find("cannot be opened (not a plain file)"), std::string::npos) << piped.err();
    EXPECT_TRUE(fs::is_fifo(profile()));
}

TEST_F(SaveAcrossRuns, OutputsAimedAtTheSaveAreRefusedBeforeTheRun) {
    ASSERT_EQ(GameRun(plain(30, m_dir)).code, 0);
    const auto saved = bytes(profile());
    std::ofstream(m_dir / "games.json") << R"({"achievements": {}, "leaderboards": {}})";
    const auto games = bytes(m_dir / "games.json");
    fs::create_directory(m_dir / "sub");
    fs::create_symlink(profile(), m_dir / "sub" / "link.json");
    const fs::path home = m_dir / "home", homeSave = home / ".local/share/carrot-trail/Profile.bin";
    fs::create_directories(homeSave.parent_path());
    fs::copy_file(profile(), homeSave);

    const std::string targets[] = {profile().string(), data() + "/carrot-trail.lock", data() + "/Profile.bin.tmp.1.1",
                                   data() + "/sub/../Profile.bin", data() + "/sub/link.json", data() + "/games.json",
                                   data() + "/games.json.tmp.1.1"};
    for (const char* option : {"--report", "--record", "--screenshot"}) {
        for (const std::string& target : targets) {
            SCOPED_TRACE(std::string(option) + " " + target);
            GameRun r(with(plain(30, m_dir), {option, target}));
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(lines(r.process.err()), 1) << r.process.err();
            EXPECT_NE(r.process.err().find("would write over the saved game"), std::string::npos) << r.process.err();
            EXPECT_EQ(bytes(profile()), saved);
            EXPECT_EQ(bytes(m_dir / "games.json"), games);
        }
        // The default data folder too.
        GameRun r({"--headless", "--frames", "30", option, homeSave.string()}, {.env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}}});
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_EQ(bytes(homeSave), saved);
    }
    EXPECT_EQ(fs::file_size(m_dir / "carrot-trail.lock"), 0u);
    EXPECT_FALSE(fs::exists(m_dir / "Profile.bin.tmp.1.1"));
    GameRun fine(with(plain(30, m_dir), {"--report", (m_dir / "sub" / "report.json").string()}));
    EXPECT_EQ(fine.code, 0) << fine.process.err();
}

TEST_F(SaveAcrossRuns, ADataFolderThatCannotBeOneIsOneLineAndExitTwo) {
    std::ofstream(m_dir / "file") << "x";
    for (const fs::path& folder : {m_dir / "file", m_dir / "file" / "below"}) {
        GameRun r(plain(30, folder));
        EXPECT_EQ(r.code, 2) << folder;
        EXPECT_EQ(lines(r.process.err()), 1) << r.process.err();
        EXPECT_NE(r.process.err().find("cannot be used as a folder"), std::string::npos) << r.process.err();
    }
}

// The player's locale changes between runs (a desktop in German, a shell with
// LANG=C): the best time is the same number in every run, whichever came first.
TEST_F(SaveAcrossRuns, ABestTimeSurvivesALocaleChangeBetweenRuns) {
    const fs::path locales = m_dir / "locales";
    fs::create_directories(locales);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        GTEST_SKIP() << "de_DE.UTF-8 cannot be made here (localedef and the Debian package locales are needed)";
    const GameSetup german{.env = {{"LC_ALL", "de_DE.UTF-8"}, {"LOCPATH", locales.string()}}};
    const GameSetup plainC{.env = {{"LC_ALL", "C"}}};
    const fs::path report = m_dir / "report.json";
    const auto bestAfter = [&](const GameSetup& setup) {
        GameRun r(with(plain(5, m_dir), {"--report", report.string()}), setup);
        EXPECT_EQ(r.code, 0) << r.process.err();
        return readJson(report)["record"]["best_Times"][0].get<double>();
    };
    for (const bool germanFirst : {true, false}) {
        SCOPED_TRACE(germanFirst ? "won in de_DE, then C" : "won in C, then de_DE");
        fs::remove(profile());
        const GameSetup& first = germanFirst ? german : plainC;
        const GameSetup& second = germanFirst ? plainC : german;
        GameRun win({"--level", "0", "--input", CT_SOURCE_DIR "/assets/levels/level_00.replay", "--data-dir", data(),
                     "--headless", "--report", report.string()},
                    first);
        ASSERT_EQ(win.code, 0) << win.process.err();
        const double won = readJson(report)["record"]["best_Times"][0].get<double>();
        ASSERT_GT(won, 0);
        // The save holds a float to seven digits: what it reads back as is the time from then on.
        const double best = bestAfter(first);
        EXPECT_NEAR(best, won, 1e-4);
        EXPECT_EQ(bestAfter(second), best);
        EXPECT_EQ(bestAfter(first), best);
        EXPECT_EQ(bestAfter(second), best);
    }
}

// A lock that cannot be taken keeps no second game out: the run stops before it
// plays, in one line, and the save is as it was.
TEST_F(SaveAcrossRuns, AFolderWhoseLockCannotBeTakenIsRefused) {
    const fs::path lock = m_dir / "carrot-trail.lock";
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"the lock is a folder", [&] { fs::remove(lock), fs::create_directory(lock); }},
        {"the lock is read-only", [&] { ::chmod(lock.c_str(), 0444); }},
        {"the lock is another user's", [&] { ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0); }},
        {"the folder is read-only", [&] { fs::remove(lock), ::chmod(m_dir.c_str(), 0555); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun fresh(plain(30, m_dir));
        ASSERT_EQ(fresh.code, 0) << fresh.process.err();
        const auto saved = bytes(profile());
        const bool rootCanChown = ::geteuid() == 0;
        if (std::string(c.what) == "the lock is another user's" && !rootCanChown) continue;  // only root gives files away
        c.damage();
        // Root included: it must obey the file's permissions as a player's account does.
        GameRun r(plain(400, m_dir), {.withoutFileOverrides = true});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(lines(r.process.err()), 1) << r.process.err();
        EXPECT_NE(r.process.err().find("cannot lock the data folder"), std::string::npos) << r.process.err();
        ::chmod(m_dir.c_str(), 0755);
        EXPECT_EQ(bytes(profile()), saved);
        for (auto& e : fs::directory_iterator(m_dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        fs::remove_all(lock);
    }
}

// An output whose writing fails (a full disk) ends the run with exit 2 and the
// reason in its last line, never a silent exit 0.
TEST_F(SaveAcrossRuns, AnOutputThatCannotBeWrittenIsReported) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here to stand for a full disk";
    const std::pair<const char*, const char*> cases[] = {
        {"--record", "/dev/full: cannot write the replay (No space left on device)"},
        {"--report", "/dev/full: cannot write the report (No space left on device)"},
        {"--screenshot", "carrot-trail: no screenshot written to /dev/full: the picture could not be saved"},
    };
    for (const auto& [option, message] : cases) {
        SCOPED_TRACE(option);
        GameRun r(with(plain(30, m_dir), {option, "/dev/full"}));
        EXPECT_EQ(r.code, 2);
        const std::string err = r.process.err();
        const std::string last = err.substr(err.rfind('\n', err.size() - 2) + 1);
        EXPECT_EQ(last.rfind(message, 0), 0u) << err;
    }
}

// The games file is kept as the save is: a start clears what killed writes left
// (links removed, never followed), and one the game may not open is left as it
// was, neither set aside nor written over when a level is won.
TEST_F(SaveAcrossRuns, TheGamesFileIsKeptAsTheSaveIs) {
    const fs::path games = m_dir / "games.json", target = m_dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    std::ofstream(m_dir / "games.json.tmp.77") << "half";
    std::ofstream(m_dir / "games.json.tmp.77.3") << "half";
    fs::create_symlink(target, m_dir / "games.json.tmp.78");
    GameRun start(plain(30, m_dir));
    ASSERT_EQ(start.code, 0) << start.process.err();
    for (auto& e : fs::directory_iterator(m_dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_EQ(bytes(target), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));

    std::ofstream(games) << R"({"achievements": {}, "leaderboards": {"x": [{"ms": 5}]}})";
    const auto before = bytes(games);
    ASSERT_EQ(::chmod(games.c_str(), 0), 0);
    GameRun won({"--level", "0", "--input", CT_SOURCE_DIR "/assets/levels/level_00.replay", "--data-dir", data(),
                 "--headless"},
                {.withoutFileOverrides = true});
    EXPECT_EQ(won.code, 0) << won.process.err();
    EXPECT_NE(won.process.err().find("games.json: cannot open the games file (Permission denied); it is left as it is"),
              std::string::npos)
        << won.process.err();
    struct stat st {};
    ASSERT_EQ(::stat(games.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    ::chmod(games.c_str(), 0644);
    EXPECT_EQ(bytes(games), before);
    for (auto& e : fs::directory_iterator(m_dir))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
}
