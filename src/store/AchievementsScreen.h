#pragma once
// The games service's own screens, drawn by us: the achievements (the 28
// crowns by name and the furnished room, got or not, with the date) and one
// leaderboard per level (the player's best time and the runs on this machine,
// newest first).
#include <string>
#include <vector>

#include "menu/MenuWindow.h"

namespace eng {
class Text;
}

class AchievementsScreen : public MenuWindow {
public:
    static inline AchievementsScreen* Instance = nullptr;
    std::vector<eng::Text*> rows;  // 28 crowns, then the room
    std::vector<eng::Text*> marks;
    eng::Text* textSummary = nullptr;

    void show();
    void exit();
    void onBack() override { exit(); }
    void refresh();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

class LeaderboardScreen : public MenuWindow {
public:
    static inline LeaderboardScreen* Instance = nullptr;
    static constexpr int kRowsShown = 8;
    int level = 0;
    eng::Text *textLevel = nullptr, *textBest = nullptr;
    std::vector<eng::Text*> rows;

    void show(int level);
    void step(int direction);
    void exit();
    void onBack() override { exit(); }
    void refresh();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};
