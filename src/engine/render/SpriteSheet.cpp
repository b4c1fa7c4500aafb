/*
 * Turns sprite sheet JSON and plain PNG files into SpriteSheet objects and keeps them in one map
 * for the rest of the run. load and image look in that map first and store whatever they made, a
 * null included, so a second request for a broken file gets nullptr without reading it again. Both
 * paths have pngProblem check the image before a texture id is taken for it. Errors inside parse
 * travel as exceptions and end there as a broken-content note and a null result.
 */
#include "engine/render/SpriteSheet.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/render/TextureRegistry.h"

namespace eng {
namespace {

// The map owns the sheets through unique_ptr, so a sheet's address stays put as entries are added
// and the raw pointers handed out remain good. std::less<> lets find take a string_view without
// building a string.
std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> c;
    return c;
}

// PNG stores numbers high byte first: 00 00 00 0D reads as 13. Each byte is widened before its
// shift to keep the top one out of an int's sign bit.
uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The CRC-32 that PNG uses, one table lookup per byte. The table is built on the first call;
// starting from all ones and inverting at the end are part of the standard.
uint32_t crc32(const unsigned char* p, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The fields a sheet's JSON must have, read with their types checked.
int wholeIn(const nlohmann::json& j, const char* key, int lo, int hi) {
    const auto& v = j.at(key);
    // The range is tested in 64 bits, before the narrowing to int. A number written as 2.0 is
    // refused, as JSON reads it as floating point.
    if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
        throw ContentError(std::string("\"") + key + "\" should be a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi));
    return int(v.get<int64_t>());
}

}  // namespace

std::unique_ptr<SpriteSheet> SpriteSheet::parse(const std::string& rel) {
    const auto file = Assets::path(rel);
    auto sheet = std::make_unique<SpriteSheet>();
    try {
        const nlohmann::json d = Assets::readJson(file, "sprite sheet", rel);
        const auto& meta = d.at("meta");
        sheet->m_name = file.stem().string();
        // The image name is taken relative to the JSON file's own folder.
        sheet->m_image = file.parent_path() / meta.at("image").get<std::string>();
        sheet->m_width = wholeIn(meta.at("size"), "w", 1, SpriteSheet::kMaxImageSide);
        sheet->m_height = wholeIn(meta.at("size"), "h", 1, SpriteSheet::kMaxImageSide);
        int pngW = 0, pngH = 0;
        const std::string png = SpriteSheet::pngProblem(sheet->m_image, pngW, pngH);
        if (!png.empty()) throw ContentError("image " + meta.at("image").get<std::string>() + " " + png);
        // The frame checks below measure against the JSON's size, so it has to be the real image's
        // size first.
        if (pngW != sheet->m_width || pngH != sheet->m_height)
            throw ContentError("meta.size is " + std::to_string(sheet->m_width) + "x" + std::to_string(sheet->m_height) +
                               " but the image is " + std::to_string(pngW) + "x" + std::to_string(pngH));
        // Aseprite writes frames as an array or as an object keyed by name.
        const auto& frames = d.at("frames");
        if (!frames.is_array() && !frames.is_object()) throw ContentError("\"frames\" should be a list");
        // A frame's number is its place in this walk: file order for an array, sorted key order
        // for an object.
        for (const auto& f : frames) {
            const auto& r = f.at("frame");
            SpriteFrame fr{wholeIn(r, "x", 0, sheet->m_width - 1), wholeIn(r, "y", 0, sheet->m_height - 1),
                           wholeIn(r, "w", 1, sheet->m_width), wholeIn(r, "h", 1, sheet->m_height),
                           f.value("duration", 100) / 1000.0f};
            // Touching the edge is allowed: in a 64-pixel-wide image, x 48 with w 16 ends at 64
            // and passes, x 49 does not.
            if (fr.x + fr.w > sheet->m_width || fr.y + fr.h > sheet->m_height)
                throw ContentError("frame " + std::to_string(sheet->m_frames.size()) + " reaches past the image");
            // Zero, negative and hour-long durations become a tenth of a second, the same as a
            // frame that gives none.
            if (!(fr.duration > 0 && fr.duration < 3600)) fr.duration = 0.1f;
            sheet->m_frames.push_back(fr);
        }
        if (sheet->m_frames.empty()) throw ContentError("no frames");
        for (const auto& t : meta.value("frameTags", nlohmann::json::array())) {
            SpriteClip c{t.at("name").get<std::string>(), t.at("from").get<int>(), t.at("to").get<int>()};
            // Both ends are inclusive, so from equal to to is a clip of one frame. The frames must
            // be read before this.
            if (c.from < 0 || c.to < c.from || c.to >= int(sheet->m_frames.size()))
                throw ContentError("clip " + c.name + " points past the frames");
            sheet->m_clips.push_back(c);
        }
        if (meta.contains("pivot"))
            sheet->m_pivot = {meta["pivot"].value("x", 0.5f), meta["pivot"].value("y", 0.5f)};
        if (meta.contains("slices") && !meta["slices"].empty()) {
            // Only the first slice and its first key count, and without a "center" the sheet gets
            // no 9-slice.
            const auto& key = meta["slices"][0].at("keys").at(0);
            if (key.contains("center")) {
                const auto& b = key.at("bounds");
                const auto& c = key.at("center");
                NineSlice& s = sheet->m_slice;
                s.present = true;
                // The centre is measured from the corner of the bounds, and right and bottom are
                // what remains: bounds 16 wide with a centre at x 4, 8 wide, give left 4 and right
                // 16 - 4 - 8 = 4.
                s.left = wholeIn(c, "x", 0, sheet->m_width);
                s.top = wholeIn(c, "y", 0, sheet->m_height);
                s.right = wholeIn(b, "w", 0, sheet->m_width) - s.left - wholeIn(c, "w", 0, sheet->m_width);
                s.bottom = wholeIn(b, "h", 0, sheet->m_height) - s.top - wholeIn(c, "h", 0, sheet->m_height);
                if (s.right < 0 || s.bottom < 0) throw ContentError("the 9-slice centre reaches past its bounds");
            }
        }
    } catch (const ContentError& e) {
        const std::string what = e.what();
        // Errors from the file reader already name the sheet.
        Assets::noteBroken(what.starts_with(rel + ": ") ? what : rel + ": " + what);
        return nullptr;
    } catch (const std::exception& e) {
        // Missing keys and wrong JSON types arrive here, as the JSON library's own exceptions.
        Assets::noteBroken(rel + ": not a sprite sheet: " + e.what());
        return nullptr;
    }
    sheet->m_texture = TextureRegistry::idOf(sheet->m_image);
    return sheet;
}

const SpriteSheet* SpriteSheet::load(std::string_view relativeJson) {
    auto& c = cache();
    auto it = c.find(relativeJson);
    if (it != c.end()) return it->second.get();
    std::string key(relativeJson);
    auto sheet = parse(key);
    // Taken before the move below, which leaves `sheet` empty.
    const SpriteSheet* out = sheet.get();
    c.emplace(std::move(key), std::move(sheet));
    return out;
}

// A sheet that fails to load or a frame out of range gives a default Sprite, which is not valid.
Sprite SpriteSheet::frameOf(std::string_view relativeJson, int frame) {
    const SpriteSheet* sheet = load(relativeJson);
    if (!sheet || frame < 0 || size_t(frame) >= sheet->frames().size()) return {};
    return sheet->sprite(frame);
}

const SpriteSheet* SpriteSheet::image(std::string_view relativePng, Vec2 pivot) {
    auto& c = cache();
    // The prefix keeps pictures apart from JSON sheets in the shared map. The pivot is not in the
    // key, so it counts only on the first request for a path.
    std::string key = "image:" + std::string(relativePng);
    auto it = c.find(key);
    if (it != c.end()) return it->second.get();
    std::unique_ptr<SpriteSheet> sheet;
    const auto file = Assets::path(relativePng);
    int w = 0, h = 0;
    const std::string problem = pngProblem(file, w, h);
    if (problem.empty()) {
        sheet = std::make_unique<SpriteSheet>();
        sheet->m_name = file.stem().string();
        sheet->m_image = file;
        sheet->m_width = w;
        sheet->m_height = h;
        sheet->m_frames.push_back({0, 0, w, h, 1.0f});
        sheet->m_pivot = pivot;
        sheet->m_texture = TextureRegistry::idOf(file);
    } else {
        Assets::noteBroken(std::string(relativePng) + ": " + problem);
    }
    const SpriteSheet* out = sheet.get();
    c.emplace(std::move(key), std::move(sheet));
    return out;
}

// Returns an empty string for a good file, otherwise words that read on after a file name. It
// checks the chunk structure and checksums but does not decode pixels; width and height are
// written only once the header chunk is reached.
std::string SpriteSheet::pngProblem(const std::filesystem::path& file, int& width, int& height) {
    std::string bytes;
    try {
        bytes = Assets::readFile(file, "PNG image", file.filename().string());
    } catch (const ContentError& e) {
        const std::string what = e.what();
        return what.substr(what.find(": ") + 2);
    }
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 8 || std::memcmp(p, signature, 8) != 0) return "is not a PNG";
    // Walk the chunks: each must fit the file and match its checksum; IHDR first, IDAT, IEND last.
    bool header = false, data = false;
    for (size_t at = 8;;) {
        // A chunk is 12 bytes around its data: length, type and checksum, 4 each. `at` never
        // passes n, so the unsigned subtraction cannot wrap.
        if (n - at < 12) return "is cut short";
        const uint32_t length = be32(p + at);
        // Compared by subtraction because adding 12 to a huge length could overflow.
        if (length > n - at - 12) return "is cut short";
        const unsigned char* type = p + at + 4;
        // The checksum covers type and data but not the length. For the 13-byte header chunk at 8
        // it sits at 8 + 8 + 13 = 29, and the next chunk starts at 33.
        if (crc32(type, size_t(length) + 4) != be32(p + at + 8 + length)) return "is damaged (a chunk's checksum is wrong)";
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return "is damaged (no header)";
            // Clearing the top bit keeps the value from turning negative as an int.
            width = int(be32(p + at + 8) & 0x7FFFFFFF);
            height = int(be32(p + at + 12) & 0x7FFFFFFF);
            if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
                return "is " + std::to_string(width) + "x" + std::to_string(height) + ", not 1 to " +
                       std::to_string(kMaxImageSide) + " pixels a side";
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            data = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            // The walk stops here, so bytes after the end chunk are not looked at.
            return data ? "" : "is damaged (no image data)";
        }
        at += size_t(length) + 12;
    }
}

// With duplicate names the first clip wins, as in clipIndex. The pointer lives as long as the
// sheet.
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

// An unknown clip name falls back to the sheet's frame 0.
Sprite SpriteSheet::firstOfClip(std::string_view name) const {
    const SpriteClip* c = clip(name);
    return Sprite{this, c ? c->from : 0};
}

}  // namespace eng
