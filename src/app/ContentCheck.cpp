#include "app/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/GameBuild.h"
#include "audio/AudioSettings.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/Device.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/MapData.h"
#include "engine/SceneRegistry.h"
#include "engine/TiledMap.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParallaxBackground.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/UiLayout.h"
#include "engine/services/Localization.h"
#include "progress/SaveFileSettings.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"
#include "store/GamesIds.h"
#include "store/StoreConfig.h"
#include "story/StoryFiles.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// Maps that are no scene of their own are built in this one.
constexpr int kScratchScene = 999;
// Frames each scene runs after it is built: what its objects load when they start.
constexpr int kFramesPerScene = 2;
// The settings and texts the game reads by name.
constexpr const char* kSettingsFiles[] = {
    "config/layers.json", "config/progress.json", "config/save.json",  "config/store.json", "config/games_service.json",
    "config/fonts.json",  "config/input.json",    "config/audio.json", "config/links.json", "text/terms.tsv"};

// What a font file starts with: TrueType (1.0 or 'true'), OpenType with outlines ('OTTO') or a collection ('ttcf').
bool looksLikeFont(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4)) return false;
    const std::string m(magic, 4);
    return m == std::string("\0\1\0\0", 4) || m == "true" || m == "OTTO" || m == "ttcf";
}

// A folder of its own for the save store the scenes open, so the check never touches the player's save.
class ScratchDataDir {
public:
    // mkdtemp replaces the X's in place, so it needs a string it can write to. If it fails, path
    // stays empty, which the users of this class test for.
    ScratchDataDir() {
        std::string pattern = (fs::temp_directory_path() / "carrot-trail-check-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    // The error code form keeps remove_all from throwing out of a destructor; a folder that cannot
    // be removed is left behind.
    ~ScratchDataDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    fs::path path;
};

}  // namespace

std::vector<std::string> ContentCheck::errors(const Options& options) { return findings(options).errors; }

ContentCheck::Findings ContentCheck::findings(const Options& options) {
    ContentCheck c;
    try {
        GameApp::setUp(options);
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception& e) {
        c.add(e.what());
    }
    c.collect();
    c.check();
    return {c.m_errors, c.m_warnings};
}

int ContentCheck::run(const Options& options, std::ostream& out, std::ostream& err) {
    eng::Log::setQuiet(true);
    Findings found;
    try {
        found = findings(options);
    } catch (const UsageError& e) {
        err << "carrot-trail: " << CommandLine::printable(e.what()) << '\n';
        return 2;
    }
    for (const std::string& line : found.errors) err << CommandLine::printable(line) << '\n';
    for (const std::string& line : found.warnings) err << "warning: " << CommandLine::printable(line) << '\n';
    out << "content: " << found.errors.size() << (found.errors.size() == 1 ? " error" : " errors");
    if (!found.warnings.empty())
        out << ", " << found.warnings.size() << (found.warnings.size() == 1 ? " warning" : " warnings");
    out << '\n';
    return found.errors.empty() ? 0 : 2;
}

void ContentCheck::add(const std::string& line) {
    // insert reports whether the line is new. The set drops repeats, such as one broken sheet used
    // by many scenes, while the vector keeps the order of discovery.
    if (m_seen.insert(line).second) m_errors.push_back(line);
}

void ContentCheck::warn(const std::string& line) {
    if (m_seenWarnings.insert(line).second) m_warnings.push_back(line);
}

void ContentCheck::collect() {
    for (const std::string& line : eng::Assets::takeBroken()) add(line);
    for (const std::string& line : eng::Assets::takeWarnings()) warn(line);
}

void ContentCheck::check() {
    ScratchDataDir data;
    const fs::path previous = eng::Device::dataDir();
    if (!data.path.empty()) eng::Device::setDataDir(data.path);
    scenes();
    // The settings the game reads by name, whether they are there or not: a missing one, or a
    // folder in its place, is met by the game as it is by the check.
    for (const char* expected : kSettingsFiles) {
        file(expected);
        collect();
    }
    // Every file of the content folder, in a stable order.
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path root = eng::Assets::root();
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (std::find(std::begin(kSettingsFiles), std::end(kSettingsFiles), rel) == std::end(kSettingsFiles))
            files.push_back(std::move(rel));
    }
    if (ec) add(root.string() + ": the content folder cannot be listed (" + ec.message() + ")");
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        file(f);
        collect();
    }
    // The term table as the game uses it again (the walk may have read other tables).
    eng::Localization::loadDefault();
    eng::Assets::takeBroken();
    eng::Device::setDataDir(previous);
}

void ContentCheck::scenes() {
    eng::World world;
    try {
        createLongLivedObjects();
    } catch (const std::exception& e) {
        add(e.what());
    }
    collect();
    auto load = [&](int index) {
        try {
            world.loadSceneNow(index);
            enterStartScene();
            stopPlaying();
            for (int i = 0; i < kFramesPerScene; ++i) world.step();
            // Background pictures are loaded when they are first drawn, which a headless run never does.
            world.forEachObject(
                [](eng::GameObject& o) {
                    for (eng::ParallaxBackground* b : o.getComponents<eng::ParallaxBackground>()) b->sheet();
                },
                true);
        } catch (const std::exception& e) {
            add(e.what());
        }
        collect();
    };
    // Every scene of the game; levels whose maps are not made yet are no error here.
    for (const auto& [index, entry] : eng::SceneRegistry::all()) {
        const int level = index - kFirstLevelScene;
        if (level >= 0 && level < WorldTable::get().levelCount()) {
            char name[32];
            std::snprintf(name, sizeof name, "levels/level_%02d.tmj", level);
            std::error_code ec;
            if (!fs::exists(eng::Assets::path(name), ec)) continue;
        }
        load(index);
    }
    // Every map file on its own, including those no scene names yet.
    std::vector<std::string> maps;
    std::error_code ec;
    for (const char* dir : {"levels", "scenes"})
        for (auto it = fs::directory_iterator(eng::Assets::path(dir), ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (it->path().extension() == ".tmj") maps.push_back(std::string(dir) + "/" + it->path().filename().string());
    std::sort(maps.begin(), maps.end());
    for (const std::string& map : maps) {
        eng::SceneRegistry::add(kScratchScene, "content check", [map](eng::Scene&) { eng::MapData::loadIntoScene(map); });
        load(kScratchScene);
    }
}

void ContentCheck::file(const std::string& rel) {
    const fs::path full = eng::Assets::path(rel);
    const std::string ext = fs::path(rel).extension().string();
    try {
        if (rel.starts_with("config/") && ext == ".json") {
            configFile(rel);
        } else if (ext == ".tsj") {
            const eng::TilesetRef t = eng::TiledMap::loadTilesetFile(full, rel);
            int w = 0, h = 0;
            if (!t.image.empty()) {
                const std::string problem = eng::SpriteSheet::pngProblem(eng::Assets::path(t.image), w, h);
                if (!problem.empty()) add(rel + ": image " + t.image + " " + problem);
            }
        } else if (rel.starts_with("story/") && ext == ".json") {
            for (const std::string& line : story::storyFileProblems(rel)) add(line);
        } else if (rel.ends_with(".layout.json")) {
            eng::UiLayout::check(rel);
        } else if (rel.ends_with(".anim.json")) {
            eng::AnimatorController::load(rel);
        } else if (ext == ".json") {
            // A sheet is a JSON file beside its picture; other JSON (tool data) is not the game's.
            std::error_code ec;
            if (fs::exists(fs::path(full).replace_extension(".png"), ec)) {
                    eng::SpriteSheet::load(rel);
            }
        } else if (ext == ".png") {
            int w = 0, h = 0;
            const std::string problem = eng::SpriteSheet::pngProblem(full, w, h);
            if (!problem.empty()) add(rel + ": " + problem);
        } else if (rel.starts_with("Audio/") && (ext == ".wav" || ext == ".ogg")) {
            int rate = 0, channels = 0;
            int64_t samples = 0;
            std::error_code ec;
            if (!fs::is_regular_file(full, ec)) add(rel + ": is not a sound file");
            else if (!eng::AudioClip::probe(full, rate, channels, samples))
                add(rel + ": not a readable WAV or Ogg Vorbis sound");
        } else if (ext == ".tsv") {
            eng::Localization::load(full);
        }
    } catch (const std::exception& e) {
        add(e.what());
    }
}

void ContentCheck::configFile(const std::string& rel) {
    const fs::path full = eng::Assets::path(rel);
    const std::string name = fs::path(rel).filename().string();
    if (name == "layers.json") {
        eng::Layers::load(full);
    } else if (name == "progress.json") {
        SavingScript record;
        record.configure(full.string());
    } else if (name == "save.json") {
        SaveFileSettings::reload();
    } else if (name == "store.json") {
        const StoreConfig c = StoreConfig::parse(eng::Assets::readFile(full, "store settings", rel), rel);
        for (const Placement& p : c.placements)
            for (const std::string& term : {p.header, p.message})
                if (!term.empty() && !eng::Localization::has(term))
                    throw eng::ContentError(rel + ": placement " + p.placement + " needs the term '" + term + "'");
    } else if (name == "games_service.json") {
        GamesIds::parse(eng::Assets::readFile(full, "games service ids", rel), rel);
    } else if (name == "fonts.json") {
        fonts(rel);
    } else if (name == "input.json") {
        // The window's reader: what it cannot use it logs and replaces with the built-in bindings.
        if (inputCheck) {
            for (const std::string& p : inputCheck(full)) warn(p);
        } else {
            try {
                if (!eng::Assets::readJson(full, "input bindings", rel).is_object())
                    warn(rel + ": should be a JSON object; the built-in bindings are used");
            } catch (const eng::ContentError& e) {
                warn(std::string(e.what()) + "; the built-in bindings are used");
            }
        }
    } else if (name == "audio.json") {
        try {
            AudioSettings::parse(eng::Assets::readFile(full, "audio settings", rel), rel);
        } catch (const eng::ContentError& e) {
            warn(std::string(e.what()) + "; every scene plays its own default music");
        }
    } else if (name == "links.json") {
        try {
            const nlohmann::json j = eng::Assets::readJson(full, "address list", rel);
            if (!j.is_object()) warn(rel + ": should be a JSON object of addresses; no address is opened");
        } catch (const eng::ContentError& e) {
            warn(std::string(e.what()) + "; no address is opened");
        }
    } else {
        // input.json and any other settings: whole JSON objects.
        const nlohmann::json j = eng::Assets::readJson(full, "settings file", rel);
        if (!j.is_object()) throw eng::ContentError(rel + ": a settings file is a JSON object");
    }
}

// The window's font: the first entry of "ui" that is there and opens is used; a missing entry is
// only the next fallback, an entry that is there but no font is passed over (a warning), and when
// none is usable the window draws no text at all (a warning too: the game plays on without).
void ContentCheck::fonts(const std::string& rel) {
    const fs::path full = eng::Assets::path(rel);
    nlohmann::json j;
    try {
        j = eng::Assets::readJson(full, "font list", rel);
    } catch (const eng::ContentError& e) {
        warn(std::string(e.what()) + "; texts are not drawn");
        return;
    }
    const auto ui = j.is_object() ? j.value("ui", nlohmann::json::array()) : nlohmann::json();
    const auto size = j.is_object() ? j.value("pixelSize", nlohmann::json(16)) : nlohmann::json();
    if (!ui.is_array() || !std::all_of(ui.begin(), ui.end(), [](const auto& p) { return p.is_string(); })) {
        warn(rel + ": \"ui\" should be a list of font files; texts are not drawn");
        return;
    }
    if (!size.is_number_integer() || size.get<int>() < 4 || size.get<int>() > 256)
        throw eng::ContentError(rel + ": \"pixelSize\" should be a whole number from 4 to 256");
    for (const auto& entry : ui) {
        const std::string shown = entry.get<std::string>();
        fs::path file = shown;
        if (file.is_relative()) file = eng::Assets::path(shown);
        std::error_code ec;
        if (!fs::exists(file, ec)) continue;
        if (!fs::is_regular_file(file, ec)) warn(rel + ": font " + shown + " is not a file; passed over");
        else if (!looksLikeFont(file)) warn(rel + ": font " + shown + " is not a TrueType or OpenType font; passed over");
        else return;
    }
    warn(rel + ": no UI font found; texts are not drawn");
}

}  // namespace app
