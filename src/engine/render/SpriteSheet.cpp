#include "engine/render/SpriteSheet.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/render/TextureRegistry.h"

namespace eng {
namespace {

std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> c;
    return c;
}
std::vector<std::unique_ptr<SpriteSheet>>& adopted() {
    static std::vector<std::unique_ptr<SpriteSheet>> a;
    return a;
}

// Width and height from a PNG's IHDR chunk; enough to lay out without decoding.
bool pngSize(const std::filesystem::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    w = int(b[16]) << 24 | int(b[17]) << 16 | int(b[18]) << 8 | int(b[19]);
    h = int(b[20]) << 24 | int(b[21]) << 16 | int(b[22]) << 8 | int(b[23]);
    return w > 0 && h > 0;
}

std::unique_ptr<SpriteSheet> parseSheet(const std::string& rel) {
    const auto file = Assets::path(rel);
    std::ifstream in(file);
    if (!in) {
        Log::info("Sprite sheet " + rel + " not found");
        return nullptr;
    }
    auto sheet = std::make_unique<SpriteSheet>();
    try {
        nlohmann::json d = nlohmann::json::parse(in);
        const auto& meta = d.at("meta");
        sheet->m_name = file.stem().string();
        sheet->m_image = file.parent_path() / meta.at("image").get<std::string>();
        sheet->m_width = meta.at("size").at("w").get<int>();
        sheet->m_height = meta.at("size").at("h").get<int>();
        // Aseprite writes frames as an array or as an object keyed by name.
        const auto& frames = d.at("frames");
        for (const auto& f : frames) {
            const auto& r = f.at("frame");
            SpriteFrame fr{r.at("x").get<int>(), r.at("y").get<int>(), r.at("w").get<int>(), r.at("h").get<int>(),
                           f.value("duration", 100) / 1000.0f};
            if (fr.duration <= 0) fr.duration = 0.1f;
            sheet->m_frames.push_back(fr);
        }
        for (const auto& t : meta.value("frameTags", nlohmann::json::array())) {
            SpriteClip c{t.at("name").get<std::string>(), t.at("from").get<int>(), t.at("to").get<int>()};
            if (c.from < 0 || c.to < c.from || c.to >= int(sheet->m_frames.size())) {
                Log::info("Sprite sheet " + rel + ": clip " + c.name + " points past the frames");
                continue;
            }
            sheet->m_clips.push_back(c);
        }
        if (meta.contains("pivot"))
            sheet->m_pivot = {meta["pivot"].value("x", 0.5f), meta["pivot"].value("y", 0.5f)};
        if (meta.contains("slices") && !meta["slices"].empty()) {
            const auto& key = meta["slices"][0].at("keys").at(0);
            if (key.contains("center")) {
                const auto& b = key.at("bounds");
                const auto& c = key.at("center");
                NineSlice& s = sheet->m_slice;
                s.present = true;
                s.left = c.at("x").get<int>();
                s.top = c.at("y").get<int>();
                s.right = b.at("w").get<int>() - s.left - c.at("w").get<int>();
                s.bottom = b.at("h").get<int>() - s.top - c.at("h").get<int>();
            }
        }
    } catch (const std::exception& e) {
        Log::info("Sprite sheet " + rel + " is not readable: " + e.what());
        return nullptr;
    }
    if (sheet->m_frames.empty()) {
        Log::info("Sprite sheet " + rel + " has no frames");
        return nullptr;
    }
    sheet->m_texture = TextureRegistry::idOf(sheet->m_image);
    return sheet;
}

}  // namespace

const SpriteSheet* SpriteSheet::load(std::string_view relativeJson) {
    auto& c = cache();
    auto it = c.find(relativeJson);
    if (it != c.end()) return it->second.get();
    std::string key(relativeJson);
    auto sheet = parseSheet(key);
    const SpriteSheet* out = sheet.get();
    c.emplace(std::move(key), std::move(sheet));
    return out;
}

const SpriteSheet* SpriteSheet::image(std::string_view relativePng, Vec2 pivot) {
    auto& c = cache();
    std::string key = "image:" + std::string(relativePng);
    auto it = c.find(key);
    if (it != c.end()) return it->second.get();
    std::unique_ptr<SpriteSheet> sheet;
    const auto file = Assets::path(relativePng);
    int w = 0, h = 0;
    if (pngSize(file, w, h)) {
        sheet = std::make_unique<SpriteSheet>();
        sheet->m_name = file.stem().string();
        sheet->m_image = file;
        sheet->m_width = w;
        sheet->m_height = h;
        sheet->m_frames.push_back({0, 0, w, h, 1.0f});
        sheet->m_pivot = pivot;
        sheet->m_texture = TextureRegistry::idOf(file);
    } else {
        Log::info("Image " + std::string(relativePng) + " not found or not a PNG");
    }
    const SpriteSheet* out = sheet.get();
    c.emplace(std::move(key), std::move(sheet));
    return out;
}

const SpriteSheet* SpriteSheet::adopt(SpriteSheet sheet) {
    if (sheet.m_texture == 0 && !sheet.m_image.empty()) sheet.m_texture = TextureRegistry::idOf(sheet.m_image);
    adopted().push_back(std::make_unique<SpriteSheet>(std::move(sheet)));
    return adopted().back().get();
}

const SpriteClip* SpriteSheet::clip(std::string_view name) const {
    for (const auto& c : m_clips)
        if (c.name == name) return &c;
    return nullptr;
}

int SpriteSheet::clipIndex(std::string_view name) const {
    for (size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i].name == name) return int(i);
    return -1;
}

Sprite SpriteSheet::firstOfClip(std::string_view name) const {
    const SpriteClip* c = clip(name);
    return Sprite{this, c ? c->from : 0};
}

}  // namespace eng
