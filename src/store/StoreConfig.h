#pragma once
// assets/config/store.json: the free packs, the placements' rewards and the
// desktop's advertising service. Read once; a broken file is a content error.
#include <string>
#include <vector>

struct Placement {
    std::string placement;
    std::string reward;  // "carrots_doubler", "coins_pack", "carrots_pack", "unlock_lvl", "revive" or "" (none)
    std::string header, message;  // term keys
};

struct StoreConfig {
    std::string ads = "house";
    int coinsPack = 50, carrotsPack = 50;
    float houseSeconds = 5;
    int houseCards = 3;
    std::vector<Placement> placements;

    const Placement* find(const std::string& placement) const;
    static StoreConfig parse(const std::string& text, const std::string& file);
    // The game's file, read on first use.
    static const StoreConfig& get();
};
