#include "progress/SaveFileSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Log.h"

namespace {

struct Settings {
    bool loaded = false;
    // Used only when the settings file cannot be read; they equal what ships in it,
    // so a broken install still reads and writes the player's file.
    std::string libraryName = "CarrotTrail";
    uint8_t key = 0x5A;
};

Settings& settings() {
    static Settings s;
    return s;
}

void load() {
    Settings& s = settings();
    s = Settings{};
    s.loaded = true;
    const auto file = eng::Assets::path("config/save.json");
    try {
        const auto json = eng::Assets::readJson(file, "save settings");
        const auto name = json.at("libraryName").get<std::string>();
        const int key = json.at("scrambleKey").get<int>();
        if (name.empty() || key < 1 || key > 255) throw std::runtime_error("values out of range");
        s.libraryName = name;
        s.key = uint8_t(key);
    } catch (const std::exception& e) {
        eng::Log::info("[SaveGame] --> Save settings unreadable, using the shipped values: " + file.string() + " (" +
                       e.what() + ")");
        // Still broken content: the game stops before it saves (--check-content lists it).
        eng::Assets::noteBroken(file.string() + ": " + e.what());
    }
}

const Settings& current() {
    if (!settings().loaded) load();
    return settings();
}

}  // namespace

const std::string& SaveFileSettings::libraryName() { return current().libraryName; }
uint8_t SaveFileSettings::scrambleKey() { return current().key; }
std::string SaveFileSettings::fullLibraryName() {
    return libraryName() + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}
void SaveFileSettings::reload() { load(); }
