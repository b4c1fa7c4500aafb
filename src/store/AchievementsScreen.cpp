/*
 * Fills two windows from what the games service holds: a row for each crown and the furnished
 * room, and one level's best time with its runs. Showing either window refreshes its texts before
 * raising the panel, so results reported since the last visit are in them. GamesIds supplies the
 * identifier under which each row or level is looked up, and a static Instance lets other code
 * reach the live window.
 */
#include "store/AchievementsScreen.h"

#include <algorithm>

#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "level_ui/TimeCounter.h"
#include "services/GamesService.h"
#include "store/GamesIds.h"

namespace {

// Replaces the first "{0}", which is three characters long. Text without one comes back unchanged,
// so a translation may leave the value out.
std::string withValue(std::string text, const std::string& v) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, v);
    return text;
}

// The run-time text of the game without its rich-text size tags: "01:02 345".
std::string plainTime(int64_t ms) {
    std::string t = TimeCounter::format(float(double(ms) / 1000.0));
    // Each pass cuts one tag: "a<b>c</b>" becomes "ac</b>", then "ac". A '<' with no '>' after it
    // cuts the rest of the text, which also ends the loop.
    for (size_t a; (a = t.find('<')) != std::string::npos;) {
        const size_t b = t.find('>', a);
        t.erase(a, b == std::string::npos ? std::string::npos : b - a + 1);
    }
    return t;
}

}  // namespace

void AchievementsScreen::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}
void AchievementsScreen::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
void AchievementsScreen::onStart() { unactivePanel(); }

void AchievementsScreen::show() {
    refresh();
    showPanel();
}

void AchievementsScreen::exit() { hidePanel(); }

void AchievementsScreen::refresh() {
    const GamesService& s = GamesService::instance();
    const GamesIds& ids = GamesIds::get();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row after the last crown is the room: with 28 crowns, rows 0 to 27 are crowns and
        // row 28 is the room.
        const bool room = i == ids.crowns.size();
        const std::string id = room ? ids.furnishing : ids.crown(int(i));
        const GamesService::Achievement* a = s.achievement(id);
        // A null entry counts as not got, and the date below is read only when this is true.
        const bool got = a && a->unlocked;
        const std::string name = eng::Localization::get(room ? "achievement_room" : "crown_name_" + std::to_string(i));
        rows[i]->setText(name + "  " + (got ? withValue(eng::Localization::get("achievement_got"), a->date)
                                            : eng::Localization::get("achievement_not_got")));
        rows[i]->color = got ? eng::Color{0.23f, 0.14f, 0.09f, 1} : eng::Color{0.55f, 0.5f, 0.48f, 1};
        if (i < marks.size()) marks[i]->setText(got ? "*" : "-");
    }
    if (textSummary) {
        int boards = 0;
        for (const std::string& b : ids.leaderboards) boards += s.best(b) > 0;
        textSummary->setText(eng::Localization::get("leaderboard_title") + ": " + std::to_string(boards) + " / " +
                              std::to_string(ids.leaderboards.size()));
    }
}

void LeaderboardScreen::onCreate() {
    MenuWindow::onCreate();
    Instance = this;
}
void LeaderboardScreen::onDestroy() {
    if (Instance == this) Instance = nullptr;
}
void LeaderboardScreen::onStart() { unactivePanel(); }

void LeaderboardScreen::show(int lvl) {
    level = std::clamp(lvl, 0, int(GamesIds::get().leaderboards.size()) - 1);
    refresh();
    showPanel();
}

void LeaderboardScreen::step(int direction) {
    const int n = int(GamesIds::get().leaderboards.size());
    // Steps wrap at both ends. The remainder of a negative number is negative in C++, hence the
    // added n: with 10 boards, level 0 and direction -1 give (-1 + 10) % 10 = 9.
    level = ((level + direction) % n + n) % n;
    refresh();
}

void LeaderboardScreen::exit() { hidePanel(); }

void LeaderboardScreen::refresh() {
    const GamesService& s = GamesService::instance();
    const std::string board = GamesIds::get().leaderboard(level);
    if (textLevel) textLevel->setText(withValue(eng::Localization::get("leaderboard_level"), std::to_string(level)));
    const int64_t best = s.best(board);
    if (textBest)
        textBest->setText(best > 0 ? withValue(eng::Localization::get("leaderboard_best"), plainTime(best))
                                    : eng::Localization::get("leaderboard_none"));
    const auto& runs = s.scores(board);
    // Rows past the last run are emptied, or they would keep the runs of the level shown before.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->setText(i < runs.size() ? std::to_string(i + 1) + ".  " + plainTime(runs[i].milliseconds) + "   " + runs[i].date
                                         : "");
}
