// The crown board and the games service: the slots' three states, claiming
// and reporting (again on every opening), the local service's file (written
// whole, a damaged one set aside and rebuilt from the record), the
// leaderboards newest first, and the 2-second wait of the achievements screen.
#include "StoreFixture.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/SafeFile.h"
#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "progress/SaveFolder.h"
#include "level_ui/LevelUiHooks.h"
#include "services/GamesService.h"
#include "store/AchievementsScreen.h"
#include "menu/BestTimesWindow.h"
#include "menu/BestTimeCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "store/CrownBoard.h"
#include "store/CrownSlot.h"
#include "store/GamesConnection.h"
#include "store/GamesIds.h"

class Crowns : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GamesService::stamp = [] { return std::string("2026-12-25 04:00"); };
    }
    void TearDown() override {
        GamesService::stamp = nullptr;
        StoreFixture::TearDown();
    }
    const GamesService& games() { return GamesService::instance(); }
    static std::string text(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool reported(int crown) {
        const auto* a = games().achievement(GamesIds::get().crown(crown));
        return a && a->unlocked;
    }
};

TEST_F(Crowns, SlotsShowLockedClaimableAndClaimedAndClaimingReportsOnce) {
    openMap();
    record().crownsUnlocked[0] = record().crownsUnlocked[1] = 1;
    record().crownsCollected[1] = 1;
    WorldMap::Instance->checkAchievementsDot();
    EXPECT_TRUE(WorldMap::Instance->dotAchivements->activeSelf());
    CrownBoard& board = *CrownBoard::Instance;
    ASSERT_EQ(board.crownControllers.size(), 28u);
    board.showWindow();
    EXPECT_EQ(board.crownControllers[0]->state, 1);
    EXPECT_EQ(board.crownControllers[1]->state, 2);
    EXPECT_EQ(board.crownControllers[2]->state, 0);
    EXPECT_FALSE(reported(0));  // found, not claimed: not reported
    EXPECT_TRUE(reported(1));   // claimed earlier (offline): reported on opening
    board.crownControllers[0]->collectCrown();
    board.crownControllers[0]->collectCrown();
    board.crownControllers[2]->collectCrown();  // locked: nothing
    EXPECT_EQ(record().crownsCollected[0], 1);
    EXPECT_EQ(record().crownsCollected[2], 0);
    EXPECT_EQ(board.crownControllers[0]->state, 2);
    EXPECT_TRUE(reported(0));
    EXPECT_EQ(report()["crowns"], (nlohmann::json{{"unlocked", 2}, {"claimed", 2}}));
    board.exitWindow();
    EXPECT_FALSE(WorldMap::Instance->dotAchivements->activeSelf());
    EXPECT_FALSE(WorldMap::Instance->achievementWindowShowed);
}

TEST_F(Crowns, ALongerCrownListReportsNothingPastTheLastCrown) {
    openMap();
    record().crownsUnlocked.assign(30, 1);
    record().crownsCollected.assign(30, 1);
    CrownBoard::Instance->showWindow();
    GamesConnection::instance->checkCrownAchievement(28);
    GamesConnection::instance->checkCrownAchievement(-1);
    EXPECT_EQ(games().achievementCount(), 28u);
}

TEST_F(Crowns, TheServiceFileSurvivesAStartAndADamagedOneIsRebuiltFromTheRecord) {
    openMap();
    GamesConnection::instance->reportScore(3, 41700);
    GamesConnection::instance->reportScore(3, 39000);
    GamesConnection::instance->checkCrownAchievement(5);
    const auto file = m_dir / "games.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    GamesService& s = GamesService::instance();
    ASSERT_TRUE(s.open(m_dir));
    ASSERT_EQ(s.scores(GamesIds::get().leaderboard(3)).size(), 2u);
    EXPECT_EQ(s.scores(GamesIds::get().leaderboard(3))[0].milliseconds, 39000);  // newest first
    EXPECT_EQ(s.best(GamesIds::get().leaderboard(3)), 39000);
    EXPECT_TRUE(reported(5));
    std::vector<std::string> damages;
    for (const char* damage : {"{ not json", R"({"achievements": {}, "leaderboards": {"x": [{"ms": -5}]}})"}) {
        std::ofstream(file) << damage;
        damages.push_back(damage);
        record().crownsCollected[7] = 1;
        record().bestTimes[4] = 30.5f;
        GamesConnection::instance->onStart();  // as at the next start: set aside, rebuilt from the record
        EXPECT_TRUE(reported(7));
        EXPECT_EQ(s.best(GamesIds::get().leaderboard(4)), 30500);
        EXPECT_TRUE(s.open(m_dir));
    }
    // Each damaged file is kept beside the ones before it, as it was found.
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(m_dir))
        if (e.path().filename().string().rfind("games.json.damaged-", 0) == 0) kept.push_back(text(e.path()));
    std::sort(kept.begin(), kept.end());
    std::sort(damages.begin(), damages.end());
    EXPECT_EQ(kept, damages);
}

TEST_F(Crowns, TheServiceFileIsNeverWrittenThroughALinkNorOverAFileItCannotOpen) {
    namespace fs = std::filesystem;
    openMap();
    GamesService& s = GamesService::instance();
    const fs::path file = m_dir / "games.json", target = m_dir / "elsewhere.txt";
    std::ofstream(target) << "keep";
    // Links under the older name and under the next names this process picks.
    fs::create_symlink(target, m_dir / ("games.json.tmp." + std::to_string(::getpid())));
    const std::string probe = eng::SafeFile::temporaryFor(file).string();
    const size_t dot = probe.rfind('.');
    const unsigned next = unsigned(std::stoul(probe.substr(dot + 1))) + 1;
    for (unsigned k = next; k < next + 10; ++k) fs::create_symlink(target, probe.substr(0, dot + 1) + std::to_string(k));
    bool written = false;
    s.reportScore(GamesIds::get().leaderboard(2), 41000, [&](bool ok) { written = ok; });
    EXPECT_TRUE(written);
    EXPECT_EQ(text(target), "keep");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    ASSERT_TRUE(s.open(m_dir));
    EXPECT_EQ(s.best(GamesIds::get().leaderboard(2)), 41000);
    SaveFolder::removeLeftoverTemporaries(m_dir);  // as the game holding the folder does at start
    for (const auto& e : fs::directory_iterator(m_dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_EQ(text(target), "keep");

    // A folder or a pipe in its place: left as it is, not taken for damaged, not written over.
    for (const bool pipe : {false, true}) {
        fs::remove_all(file);
        if (pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else fs::create_directory(file);
        EXPECT_TRUE(s.open(m_dir)) << "nothing to rebuild: the file was not read";
        s.reportScore(GamesIds::get().leaderboard(2), 40000, [&](bool ok) { written = ok; });
        EXPECT_FALSE(written);
        EXPECT_EQ(pipe ? fs::is_fifo(file) : fs::is_directory(file), true);
        for (const auto& e : fs::directory_iterator(m_dir))
            EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    }
    fs::remove_all(file);
}

TEST_F(Crowns, TheVictoryTimeReachesItsLeaderboard) {
    openMap();
    ASSERT_TRUE(LevelUiHooks::ReportScore);
    // Goes through the hook that the level windows use, not through GamesConnection directly, so
    // the link between the two is tested as well.
    LevelUiHooks::ReportScore(0, 12345);
    EXPECT_EQ(games().best(GamesIds::get().leaderboard(0)), 12345);
}

TEST_F(Crowns, TheAchievementsScreenOpensOncePerTwoSecondsAndNamesEveryCrown) {
    openMap();
    record().crownsUnlocked[0] = 1;
    record().crownsCollected[0] = 1;
    CrownBoard::Instance->showWindow();
    GamesConnection& g = *GamesConnection::instance;
    CrownBoard::Instance->showGamesScreen();
    CrownBoard::Instance->showGamesScreen();
    EXPECT_EQ(g.screensOpened(), 1);
    EXPECT_TRUE(games().isAuthenticated());
    AchievementsScreen& a = *AchievementsScreen::Instance;
    ASSERT_EQ(a.rows.size(), 29u);
    EXPECT_EQ(a.rows[0]->text(), "Meadow Crown  Got 2026-12-25 04:00");
    EXPECT_EQ(a.rows[27]->text(), "King Bunny's Crown  Not yet");
    EXPECT_EQ(a.rows[28]->text(), "The furnished room  Not yet");
    seconds(2.1f);
    CrownBoard::Instance->showGamesScreen();
    EXPECT_EQ(g.screensOpened(), 2);
    press(back);  // the screen on top closes first
    EXPECT_FALSE(a.isShown());
    EXPECT_TRUE(CrownBoard::Instance->isShown());
}

// The best-times board as a player meets it: it shows that it scrolls (a down
// arrow and a bar, no up arrow at the top), the wheel, the keys and a drag move
// it, and its trophy button opens the leaderboard of the level at the top of
// the view; the back key closes that leaderboard before the board.
TEST_F(Crowns, TheBestTimesBoardShowsItScrollsAndOpensTheLeaderboardOfTheLevelInView) {
    WorldMap& map = openMap();
    BestTimesWindow& board = *map.timersWindow;
    board.showWindow();
    step(60);
    ASSERT_TRUE(board.buttonLeaderboard && board.scrollUp && board.scrollDown && board.scrollThumb);
    EXPECT_FALSE(board.scrollUp->activeInHierarchy());
    EXPECT_TRUE(board.scrollDown->activeInHierarchy());
    EXPECT_TRUE(board.scrollThumb->activeInHierarchy());
    const float thumbTop = board.scrollThumb->getComponent<eng::RectTransform>()->anchoredPosition().y;

    m_input = {};
    m_input.pressed.wheel = -2;  // two notches towards the player: down the list
    step();
    m_input = {};
    step();
    EXPECT_FLOAT_EQ(board.scroll, BestTimeCard::kHeight);
    EXPECT_TRUE(board.scrollUp->activeInHierarchy());
    EXPECT_LT(board.scrollThumb->getComponent<eng::RectTransform>()->anchoredPosition().y, thumbTop);
    m_input.vertical = -1;  // Down
    step();
    m_input = {};
    step();
    EXPECT_FLOAT_EQ(board.scroll, 2 * BestTimeCard::kHeight);
    // A drag upwards by two cards' height (screen pixels at the canvas's scale).
    const eng::Vec2 mid = board.viewport->screenRect().center();
    const float unit = board.viewport->screenRect().size().y / board.viewport->size().y;
    m_input.pointer = true;
    m_input.pointerPos = mid;
    step();
    m_input.pointerPos = {mid.x, mid.y + 2 * BestTimeCard::kHeight * unit};
    step();
    m_input = {};
    step();
    EXPECT_NEAR(board.scroll, 4 * BestTimeCard::kHeight, 1);
    EXPECT_EQ(board.levelInView(), 4);

    board.buttonLeaderboard->onClick.raise();
    LeaderboardScreen& lb = *LeaderboardScreen::Instance;
    EXPECT_TRUE(lb.isShown());
    EXPECT_EQ(lb.level, 4);
    board.scrollTo(1e6f);
    EXPECT_FALSE(board.scrollDown->activeInHierarchy());
    press(back);
    EXPECT_FALSE(lb.isShown());
    EXPECT_TRUE(board.isShown());
    press(back);
    EXPECT_FALSE(board.isShown());
}
