/*
 * Looks addresses up in a table that is read from config/links.json on the first call and kept for
 * the rest of the run.
 */
#include "menu/MenuLinks.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

std::string MenuLinks::get(const std::string& key) {
    static const std::map<std::string, std::string> links = [] {
        std::map<std::string, std::string> m;
        std::ifstream in(eng::Assets::path("config/links.json"));
        try {
            const nlohmann::json d = nlohmann::json::parse(in);
            // Values that are not strings are skipped, so their keys later count as not
            // configured.
            for (auto& [k, v] : d.items())
                if (v.is_string()) m[k] = v.get<std::string>();
        } catch (const std::exception& e) {
            eng::Log::info(std::string("config/links.json is not readable: ") + e.what());
            eng::Assets::noteWarning(std::string("config/links.json: not readable (") + e.what() + "); no address is opened");
        }
        // After a missing or malformed file lookups still work and return "".
        return m;
    }();
    const auto it = links.find(key);
    if (it == links.end()) {
        eng::Log::info("No address configured for " + key);
        return {};
    }
    return it->second;
}
