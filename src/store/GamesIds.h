#pragma once
// assets/config/games_service.json: the games service's identifiers, one
// leaderboard per level, one achievement per crown and the furnishing room's.
#include <string>
#include <vector>

struct GamesIds {
    std::vector<std::string> leaderboards, crowns;
    std::string furnishing;

    static GamesIds parse(const std::string& text, const std::string& file);
    static const GamesIds& get();
    // Crown n's achievement (n from 0), empty for numbers without one.
    std::string crown(int n) const;
    std::string leaderboard(int level) const;
};
