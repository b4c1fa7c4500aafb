/*
 * Turns the store's JSON settings into a StoreConfig and refuses values outside the limits set
 * here. Parsing starts from the struct's defaults, so a missing optional key keeps its default;
 * the ranges and reward names are checked afterwards. Broken JSON and bad values both end as an
 * eng::ContentError that starts with the file's name. get() parses on its first call and later
 * calls share that object.
 */
#include "store/StoreConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"

// The first match wins, and an unknown name gives null. The pointer leads into placements, so it
// lasts only while that vector is unchanged.
const Placement* StoreConfig::find(const std::string& placement) const {
    for (const Placement& p : placements)
        if (p.placement == placement) return &p;
    return nullptr;
}

StoreConfig StoreConfig::parse(const std::string& text, const std::string& file) {
    StoreConfig c;
    auto fail = [&](const std::string& why) { throw eng::ContentError(file + ": " + why); };
    try {
        const nlohmann::json d = nlohmann::json::parse(text);
        c.ads = d.value("ads", c.ads);
        if (d.contains("packs")) {
            c.coinsPack = d["packs"].value("coins", c.coinsPack);
            c.carrotsPack = d["packs"].value("carrots", c.carrotsPack);
        }
        if (d.contains("houseBreak")) {
            c.houseSeconds = d["houseBreak"].value("seconds", c.houseSeconds);
            c.houseCards = d["houseBreak"].value("cards", c.houseCards);
        }
        // No list means no placements, but an entry without a "placement" key throws in at() and
        // is reported by the catch below.
        for (const auto& p : d.value("placements", nlohmann::json::array())) {
            Placement e;
            e.placement = p.at("placement").get<std::string>();
            e.reward = p.value("reward", std::string());
            e.header = p.value("header", std::string());
            e.message = p.value("message", std::string());
            c.placements.push_back(std::move(e));
        }
    } catch (const nlohmann::json::exception& e) {
        fail(e.what());
    }
    if (c.coinsPack < 1 || c.coinsPack > 100000 || c.carrotsPack < 1 || c.carrotsPack > 100000)
        fail("a pack holds from 1 to 100000");
    if (c.houseSeconds < 1 || c.houseSeconds > 60) fail("houseBreak seconds go from 1 to 60");
    if (c.houseCards < 1 || c.houseCards > 3) fail("houseBreak cards go from 1 to 3 (the sheet has three)");
    static const char* kRewards[] = {"", "carrots_doubler", "coins_pack", "carrots_pack", "unlock_lvl", "revive", "food_refill"};
    for (const Placement& p : c.placements) {
        bool known = false;
        for (const char* r : kRewards) known = known || p.reward == r;
        if (!known) fail("placement " + p.placement + ": unknown reward '" + p.reward + "'");
        // For example, coins_pack without a header fails, while revive, food_refill and an empty
        // reward need no texts.
        const bool windowed = !p.reward.empty() && p.reward != "revive" && p.reward != "food_refill";
        if (windowed && (p.header.empty() || p.message.empty()))
            fail("placement " + p.placement + " needs a header and a message");
    }
    return c;
}

const StoreConfig& StoreConfig::get() {
    // If parse throws, the static stays unset and the next call reads the file again.
    static const StoreConfig config = [] {
        const auto file = eng::Assets::path("config/store.json");
        return parse(eng::Assets::readFile(file, "store settings", "config/store.json"), "config/store.json");
    }();
    return config;
}
