/*
 * Chooses the art for platforms and similar devices. The look comes from the theme of the map's
 * first tileset, unless the object's own look property replaces it, and is checked against the
 * known names before it goes into a file path. sizedPicture works apart from this and picks a
 * sheet's clip by the size in its name.
 */
#include "platformer/PlatformParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/PrefabFactory.h"
#include "engine/TiledMap.h"
#include "engine/render/SpriteSheet.h"

namespace {

// The message in deviceLook and the text in platformLookFields repeat these names, so change all
// three together.
constexpr std::array<std::string_view, 7> kLooks{"plank", "sandstone", "ice", "mine", "crust", "stone", "oak"};

}  // namespace

std::string worldLook(const eng::ObjectDef& def) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kThemeLooks{{
        {"desert", "sandstone"}, {"snow", "ice"}, {"caves", "mine"}, {"volcano", "crust"}, {"castle", "stone"},
        {"castle_keep", "oak"}}};
    if (def.map && !def.map->tilesets().empty()) {
        const std::string& theme = def.map->tilesets().front().theme;
        for (const auto& [t, look] : kThemeLooks)
            if (t == theme) return std::string(look);
    }
    // Reached with no map, no tilesets or a theme that is not in the table.
    return "plank";
}

std::string deviceLook(eng::Properties& p, const eng::ObjectDef& def, const char* device) {
    std::string look = worldLook(def);
    p.read("look", look);
    if (std::find(kLooks.begin(), kLooks.end(), look) == kLooks.end())
        p.fail("look \"" + look + "\" is not a " + device + " look (plank, sandstone, ice, mine, crust, stone, oak)");
    return look;
}

std::string platformArt(eng::Properties& p, const eng::ObjectDef& def, const std::string& device) {
    const std::string look = deviceLook(p, def, "platform");
    return "anim/" + device + (look == "plank" ? std::string() : "_" + look) + ".anim.json";
}

eng::Sprite sizedPicture(const std::string& sheetPath, eng::Vec2 size) {
    const eng::SpriteSheet* sheet = eng::SpriteSheet::load(sheetPath);
    if (!sheet) return {};
    int best = -1;
    float bestGap = 0;
    for (const eng::SpriteClip& c : sheet->clips()) {
        int w = 0, h = 0;
        if (std::sscanf(c.name.c_str(), "%dx%d", &w, &h) != 2) continue;
        // Width and height differences are added: for a wanted 40x16, a 32x16 clip has a gap of 8
        // and a 48x24 clip 16, so 32x16 wins. On a tie the earlier clip stays.
        const float gap = std::abs(float(w) - size.x) + std::abs(float(h) - size.y);
        if (best < 0 || gap < bestGap) best = c.from, bestGap = gap;
    }
    // With no clip named by size, the sheet's first sprite is used.
    return best < 0 ? sheet->sprite(0) : sheet->sprite(best);
}

eng::FieldList platformLookFields() {
    return {{"look", eng::FieldType::String, "plank", "plank, sandstone, ice, mine, crust, stone or oak; the world's own look when left out"}};
}
