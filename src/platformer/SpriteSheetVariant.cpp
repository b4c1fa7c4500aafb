/*
 * Lists a sheet's frames as sprites and finds the pose name of a frame, so that frames of
 * different sheets can be matched. fromSheet does not read the names; nameOf asks poseNames, which
 * reads the sheet's JSON the first time a sprite of that sheet is looked up and keeps the result
 * for later calls. Names are paired with frames by position.
 */
#include "platformer/SpriteSheetVariant.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/render/SpriteSheet.h"

namespace {

// Pose names per sheet, read once from the sheet's JSON next to its image.
// Sheets live until the program ends, so their addresses are stable keys.
const std::vector<std::string>& poseNames(const eng::SpriteSheet* sheet) {
    static std::map<const eng::SpriteSheet*, std::vector<std::string>> cache;
    // The entry exists before the file is read, so a sheet whose JSON fails is remembered too and
    // is neither read nor logged again.
    auto [it, fresh] = cache.try_emplace(sheet);
    if (!fresh) return it->second;
    std::vector<std::string>& names = it->second;
    // One empty name per frame from the start: a failed read or a short list then leaves frames
    // unnamed.
    names.assign(sheet->frames().size(), std::string());
    std::filesystem::path json = sheet->imagePath();
    json.replace_extension(".json");
    std::ifstream in(json);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("frames")) {
        eng::Log::info("Sprite sheet " + json.string() + " has no frame names; its skin frames match by nothing");
        return names;
    }
    const std::string stem = sheet->imagePath().stem().string();
    auto pose = [&stem](std::string full) {
        // With the stem "bunny", "bunny 7" becomes "7", but "bunny_skin2 7" stays whole because a
        // '_' follows the stem.
        if (full.size() > stem.size() && full.compare(0, stem.size(), stem) == 0 && full[stem.size()] == ' ')
            return full.substr(stem.size() + 1);
        return full;
    };
    const nlohmann::json& frames = doc["frames"];
    size_t i = 0;
    // Aseprite writes the frames as an array or as an object keyed by name.
    if (frames.is_array()) {
        for (const auto& f : frames)
            if (i < names.size()) names[i++] = pose(f.value("filename", std::string()));
    } else if (frames.is_object()) {
        for (auto f = frames.begin(); f != frames.end() && i < names.size(); ++f) names[i++] = pose(f.key());
    }
    return names;
}

}  // namespace

SpriteSheetVariant SpriteSheetVariant::fromSheet(std::string_view relativeJson) {
    SpriteSheetVariant v;
    const eng::SpriteSheet* sheet = eng::SpriteSheet::load(relativeJson);
    if (!sheet) return v;
    for (int i = 0; i < int(sheet->frames().size()); ++i) v.sprites.push_back(sheet->sprite(i));
    return v;
}

const std::string& SpriteSheetVariant::nameOf(eng::Sprite sprite) {
    static const std::string none;
    if (!sprite.valid()) return none;
    const auto& names = poseNames(sprite.sheet);
    // A negative frame turns into a huge size_t and fails this test, so it gets the empty name
    // too.
    return size_t(sprite.frame) < names.size() ? names[size_t(sprite.frame)] : none;
}
