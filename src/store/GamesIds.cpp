/*
 * Reads the games service ids from JSON, insists on the exact counts and hands out single ids by
 * number, with an empty string for a number out of range. The set is parsed on the first
 * successful get() and kept for the rest of the run.
 */
#include "store/GamesIds.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"

GamesIds GamesIds::parse(const std::string& text, const std::string& file) {
    GamesIds ids;
    // A missing key or a wrong type throws in the library just as broken JSON does, so each ends
    // as a ContentError that names the file.
    try {
        const nlohmann::json d = nlohmann::json::parse(text);
        ids.leaderboards = d.at("leaderboards").get<std::vector<std::string>>();
        ids.crowns = d.at("crowns").get<std::vector<std::string>>();
        ids.furnishing = d.at("furnishing").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        throw eng::ContentError(file + ": " + e.what());
    }
    if (ids.crowns.size() != 28) throw eng::ContentError(file + ": 28 crown achievements, not " + std::to_string(ids.crowns.size()));
    if (ids.leaderboards.size() != 52)
        throw eng::ContentError(file + ": one leaderboard for each of the 52 levels, not " + std::to_string(ids.leaderboards.size()));
    return ids;
}

const GamesIds& GamesIds::get() {
    static const GamesIds ids = parse(
        eng::Assets::readFile(eng::Assets::path("config/games_service.json"), "games service ids", "config/games_service.json"),
        "config/games_service.json");
    return ids;
}

std::string GamesIds::crown(int n) const { return n >= 0 && size_t(n) < crowns.size() ? crowns[size_t(n)] : ""; }

std::string GamesIds::leaderboard(int level) const {
    return level >= 0 && size_t(level) < leaderboards.size() ? leaderboards[size_t(level)] : "";
}
