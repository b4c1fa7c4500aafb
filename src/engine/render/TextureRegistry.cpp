/*
 * Hands out one number per distinct image path, in order of first request, and keeps it until the
 * process ends. idOf grows the vector and the map together, so a number is the path's index in the
 * vector.
 */
#include "engine/render/TextureRegistry.h"

#include <map>

namespace eng {
namespace {

struct Table {
    // The order of these entries must match kNone, kWhite and kGlyphs; the first image then gets
    // 3.
    std::vector<std::filesystem::path> paths{std::filesystem::path(), "<white>", "<glyphs>"};
    std::map<std::filesystem::path, uint32_t> ids;
};
Table& table() {
    static Table t;
    return t;
}

}  // namespace

uint32_t TextureRegistry::idOf(const std::filesystem::path& image) {
    Table& t = table();
    auto it = t.ids.find(image);
    if (it != t.ids.end()) return it->second;
    const uint32_t id = uint32_t(t.paths.size());
    t.paths.push_back(image);
    t.ids.emplace(image, id);
    return id;
}

const std::filesystem::path& TextureRegistry::pathOf(uint32_t id) {
    Table& t = table();
    // An unknown number falls back to the empty path of entry 0.
    return id < t.paths.size() ? t.paths[id] : t.paths[0];
}

uint32_t TextureRegistry::count() { return uint32_t(table().paths.size()); }

}  // namespace eng
