/*
 * Reads the font list from JSON, filling the result step by step so that a parse or type error
 * returns whatever was gathered before it.
 */
#include "engine/ui/FontList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace eng {

FontList FontList::load() {
    FontList list;
    std::ifstream in(Assets::path("config/fonts.json"));
    if (!in) return list;
    try {
        const auto d = nlohmann::json::parse(in);
        for (const auto& p : d.value("ui", nlohmann::json::array())) {
            std::filesystem::path file = p.get<std::string>();
            list.files.push_back(file.is_relative() ? Assets::path(file.string()) : file);
        }
        // Read after the files, so a bad entry in "ui" leaves the size at its default.
        list.pixelSize = d.value("pixelSize", 16);
    } catch (const std::exception& e) {
        Log::info(std::string("fonts.json is not readable: ") + e.what());
    }
    return list;
}

}  // namespace eng
