/*
 * Turns a Tiled map into a grid of open and blocked cells, then measures walking distance to one
 * target over that grid. LevelGrid::load fills the grid, counting rows up from the bottom, and the
 * DistanceField constructor floods outwards from the target cell through it. Lookups then blend
 * the flooded step counts around a point. A field keeps only a pointer to its grid, so the grid
 * must outlive it and keep its size.
 */
#include "DistanceField.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace prover {

namespace {
constexpr float kTile = 16;
}

LevelGrid LevelGrid::load(const std::filesystem::path& mapFile) {
    using nlohmann::json;
    std::ifstream in(mapFile);
    if (!in) throw std::runtime_error(mapFile.string() + ": cannot read the map");
    const json map = json::parse(in);
    LevelGrid g;
    g.width = map.at("width");
    g.height = map.at("height");
    g.blocked.assign(size_t(g.width * g.height), 0);
    std::map<int, std::string> kindOf;
    for (const json& ts : map.at("tilesets")) {
        const int first = ts.at("firstgid");
        // The first gid stands in the map's own entry, so it is read before an external tileset
        // replaces the entry. With a first gid of 101, tile id 4 is filed under 105.
        json tiles = ts;
        if (ts.contains("source")) {
            std::ifstream t(mapFile.parent_path() / ts.at("source").get<std::string>());
            tiles = json::parse(t);
        }
        for (const json& tile : tiles.value("tiles", json::array()))
            for (const json& p : tile.value("properties", json::array()))
                if (p.at("name") == "collision") kindOf[first + tile.at("id").get<int>()] = p.at("value");
    }
    const float mapH = float(g.height) * kTile;
    auto blockRect = [&](float left, float top, float w, float h) {
        // Tiled's y runs down; cells count up from the bottom.
        const int x0 = int(std::floor(left / kTile)), x1 = int(std::ceil((left + w) / kTile)) - 1;
        // Rounding outwards blocks every cell the rectangle touches, while the -1 keeps one that
        // ends on a tile edge out of the next cell. In a 160-pixel-high map, top 128 and height 16
        // give y0 = 1 and y1 = 1.
        const int y0 = int(std::floor((mapH - top - h) / kTile)), y1 = int(std::ceil((mapH - top) / kTile)) - 1;
        for (int y = std::max(0, y0); y <= std::min(g.height - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(g.width - 1, x1); ++x) g.blocked[size_t(y * g.width + x)] = 1;
    };
    for (const json& layer : map.at("layers")) {
        if (layer.at("type") == "tilelayer") {
            const json& data = layer.at("data");
            for (int r = 0; r < g.height; ++r)
                for (int x = 0; x < g.width; ++x) {
                    // Tiled keeps flip flags in the top bits of a gid; without the mask a mirrored
                    // tile would miss its kind.
                    const int gid = data.at(size_t(r * g.width + x)).get<int>() & 0x0fffffff;
                    auto kind = kindOf.find(gid);
                    if (kind == kindOf.end()) continue;
                    if (kind->second == "solid") g.blocked[size_t((g.height - 1 - r) * g.width + x)] = 1;
                    g.hasLadders = g.hasLadders || kind->second == "ladder";
                    g.hasOneWays = g.hasOneWays || kind->second == "oneway";
                }
        } else if (layer.at("type") == "objectgroup") {
            for (const json& o : layer.at("objects")) {
                const std::string cls = o.value("type", o.value("class", ""));
                if (cls == "MovingPlatform") g.hasOneWays = true;
                if (cls == "Spike" || cls == "KillZone" || cls == "KillBox")
                    blockRect(o.at("x"), o.at("y"), o.at("width"), o.at("height"));
            }
        }
    }
    return g;
}

bool LevelGrid::isBlocked(int x, int y) const {
    // The sides and the bottom are closed but the space above is open, so a way over the top of a
    // wall counts.
    if (x < 0 || x >= width || y < 0) return true;
    if (y >= height) return false;
    return blocked[size_t(y * width + x)] != 0;
}

DistanceField::DistanceField(const LevelGrid& grid, eng::Vec2 target) : m_grid(&grid) {
    const int w = grid.width, h = grid.height + 4;  // a little open air above the map
    m_dist.assign(size_t(w * h), -1);
    // A target outside the grid starts from the nearest edge cell. The start cell is not tested
    // for being blocked, so a target inside a closed cell still gets a field.
    const int tx = std::clamp(int(target.x / kTile), 0, w - 1), ty = std::clamp(int(target.y / kTile), 0, h - 1);
    std::deque<std::pair<int, int>> open{{tx, ty}};
    m_dist[size_t(ty * w + tx)] = 0;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop_front();
        const float d = m_dist[size_t(y * w + x)];
        m_far = std::max(m_far, d);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || nx >= w || ny < 0 || ny >= h || grid.isBlocked(nx, ny)) continue;
            float& nd = m_dist[size_t(ny * w + nx)];
            // Each step costs 1 and the queue is first in, first out, so the first value a cell
            // gets is its shortest.
            if (nd >= 0) continue;
            nd = d + 1;
            open.push_back({nx, ny});
        }
    }
    // Added once the flood is done, so unreached cells rank behind every reached one: a furthest
    // distance of 40 makes this 48.
    m_far += 8;
}

float DistanceField::cell(int x, int y) const {
    const int w = m_grid->width, h = m_grid->height + 4;
    if (x < 0 || x >= w || y < 0 || y >= h) return m_far;
    const float d = m_dist[size_t(y * w + x)];
    return d < 0 ? m_far : d;
}

float DistanceField::at(eng::Vec2 p) const {
    // Bilinear between the four nearest cell centres; a closed cell counts as
    // one step further than the open cell the point is in.
    const float fx = p.x / kTile - 0.5f, fy = p.y / kTile - 0.5f;
    // Cell centres lie half a tile in: x = 44 gives fx = 2.25, so column 2 weighs 0.75 and column
    // 3 weighs 0.25.
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float ax = fx - float(x0), ay = fy - float(y0);
    const float home = cell(int(std::floor(p.x / kTile)), int(std::floor(p.y / kTile)));
    auto c = [&](int x, int y) {
        const float d = cell(x, y);
        // Blending in the raw far value would make the distance jump beside a wall. With home at
        // 5, a wall cell counts as 6.
        return d >= m_far ? home + 1 : d;
    };
    const float top = c(x0, y0 + 1) * (1 - ax) + c(x0 + 1, y0 + 1) * ax;
    const float bottom = c(x0, y0) * (1 - ax) + c(x0 + 1, y0) * ax;
    return bottom * (1 - ay) + top * ay;
}

}  // namespace prover
