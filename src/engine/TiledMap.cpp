/*
 * Reads a Tiled map from JSON, checks it and builds its layers as game objects. parse settles the
 * sizes first, then the tilesets, then the layers, because later limits come from the map's size
 * and tile ids are looked up in the tilesets. A tile layer becomes one object for drawing, with
 * child bodies whose static boxes cover its colliding tiles; an object layer becomes one object
 * per entry, finished by PrefabFactory. Tiled measures pixels down from the top, the world
 * upwards, so heights are taken from the map's pixel height. Wrong content throws ContentError
 * with the place in front.
 */
#include "engine/TiledMap.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/TileLayer.h"

namespace eng {

MapData* MapData::Instance = nullptr;

namespace {
using json = nlohmann::json;

constexpr uint32_t kFlipH = 0x80000000u, kFlipV = 0x40000000u, kFlipD = 0x20000000u, kRotHex = 0x10000000u;
// The four high bits of a raw tile id are flags, the low 28 the id: 0x80000005 is tile 5 flipped
// horizontally.
constexpr uint32_t kGidMask = ~(kFlipH | kFlipV | kFlipD | kRotHex);

// weakly_canonical accepts a path whose last parts do not exist, so a missing image is no error at
// this point. A path that cannot be made relative is returned as it came.
std::string relativeToAssets(const std::filesystem::path& p) {
    std::error_code ec;
    auto rel = std::filesystem::relative(std::filesystem::weakly_canonical(p, ec), Assets::root(), ec);
    return ec || rel.empty() ? p.string() : rel.generic_string();
}

int layerFor(const std::string& kind) {
    // Whatever is neither solid nor oneway ends up as Ladder, so kinds must have passed
    // knownCollision before they get here. A layer name that is not configured falls back to layer
    // 0.
    const char* name = kind == "solid" ? "Solid" : kind == "oneway" ? "OneWay" : "Ladder";
    int layer = Layers::nameToLayer(name);
    return layer < 0 ? 0 : layer;
}

bool knownCollision(const std::string& kind) { return kind == "solid" || kind == "oneway" || kind == "ladder"; }

// Typed members of the map's JSON; a wrong type or a value out of range names the
// place ("file: layer L object N") and the member.
// A bad value as the error line shows it: short, whatever it holds.
std::string shown(const json& v) {
    std::string s = v.dump();
    // A value of 60 characters shows its first 37 and three dots, 40 in all.
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

std::string decimal(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

// An explicit JSON null counts as absent, so the readers below answer it with their fallback. The
// pointer leads into `j` and lives no longer than it does.
const json* member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// The fallback is returned unchecked and may lie outside [lo, hi]; the limits apply to what the
// file says.
int64_t whole(const json& j, const char* key, int64_t fallback, int64_t lo, int64_t hi, const std::string& here,
              bool required = false) {
    const json* v = member(j, key);
    if (!v) {
        if (required) throw ContentError(here + ": \"" + key + "\" is missing");
        return fallback;
    }
    double d = 0;
    if (v->is_number_integer()) d = double(v->get<int64_t>());
    else if (v->is_number_unsigned()) d = double(v->get<uint64_t>());
    else if (v->is_number_float()) d = v->get<double>();
    // Text leaves d at 0, which can lie inside the range, so the type is asked as well. 16.0
    // passes as 16 and 16.5 fails. The range is settled before the cast below, which would be
    // undefined for a number like 1e300.
    const bool ok = v->is_number() && std::floor(d) == d && d >= double(lo) && d <= double(hi);
    if (!ok)
        throw ContentError(here + ": \"" + key + "\" should be a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi) + ", not " + shown(*v));
    return int64_t(d);
}

float number(const json& j, const char* key, float fallback, float lo, float hi, const std::string& here) {
    const json* v = member(j, key);
    if (!v) return fallback;
    // NaN stands for "not a number at all": it fails both comparisons below, so one test covers a
    // wrong type and a value out of range.
    const double d = v->is_number() ? v->get<double>() : std::nan("");
    if (!(d >= lo && d <= hi))
        throw ContentError(here + ": \"" + key + "\" should be a number from " + decimal(lo) + " to " + decimal(hi) +
                           ", not " + (v->is_number() ? decimal(d) : shown(*v)));
    return float(d);
}

bool flag(const json& j, const char* key, bool fallback, const std::string& here) {
    const json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw ContentError(here + ": \"" + key + "\" should be true or false, not " + shown(*v));
    return v->get<bool>();
}

std::string text(const json& j, const char* key, const std::string& fallback, const std::string& here) {
    const json* v = member(j, key);
    if (!v) return fallback;
    if (!v->is_string()) throw ContentError(here + ": \"" + key + "\" should be text, not " + shown(*v));
    return v->get<std::string>();
}

// Returns a reference, so the empty list for an absent member is static; otherwise the result
// lives inside `j`. Callers can loop over it without a check.
const json& list(const json& j, const char* key, const std::string& here) {
    static const json empty = json::array();
    const json* v = member(j, key);
    if (!v) return empty;
    if (!v->is_array()) throw ContentError(here + ": \"" + key + "\" should be a list");
    return *v;
}

// Hands out a static null when there are no properties, which Properties accepts as an empty set.
// A member that is not a list is refused there and not here.
const json& propertiesOf(const json& j) {
    static const json none;
    const json* v = member(j, "properties");
    return v ? *v : none;
}

}  // namespace

MapData& MapData::loadIntoScene(const std::filesystem::path& path) {
    // The whole map, with its objects, is built before the "Map" object exists. Layers and object
    // definitions keep plain pointers to the TiledMap; moving the unique_ptr into the component
    // leaves its address unchanged.
    auto map = TiledMap::load(path);
    return GameObject::create("Map").addComponent<MapData>(std::move(map));
}

std::unique_ptr<TiledMap> TiledMap::load(const std::filesystem::path& path) {
    auto map = std::unique_ptr<TiledMap>(new TiledMap());
    // A relative path is looked up under the assets, while m_file keeps the path as given, so
    // error lines show the name the caller used.
    std::filesystem::path full = path.is_absolute() ? path : Assets::path(path.generic_string());
    map->m_file = path.generic_string();
    try {
        map->parse(full);
    } catch (const json::exception& e) {
        // Every member is read through the typed readers above; this is the last word.
        throw ContentError(map->m_file + ": " + e.what());
    }
    return map;
}

std::string TiledMap::where(const std::string& layer, int objectId) const {
    std::string w = m_file;
    if (!layer.empty()) w += ": layer " + layer;
    if (objectId >= 0) w += " object " + std::to_string(objectId);
    return w;
}

const TilesetRef* TiledMap::tilesetFor(int gid) const {
    const TilesetRef* found = nullptr;
    // A tileset covers firstGid up to, but not including, firstGid + tileCount: first id 101 with
    // 50 tiles covers 101 to 150. Where ranges overlap, the one listed last wins; an id in a gap
    // answers null. The pointer holds only while m_tilesets does not grow, which is why the
    // tilesets are loaded before the layers.
    for (const auto& t : m_tilesets)
        if (gid >= t.firstGid && int64_t(gid) < int64_t(t.firstGid) + t.tileCount) found = &t;
    return found;
}

// When two objects share an id, the one built last is found. Objects without an id all share 0.
GameObject* TiledMap::objectById(int id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void TiledMap::parse(const std::filesystem::path& full) {
    const json j = Assets::readJson(full, "map", m_file);
    if (!j.is_object()) throw ContentError(m_file + ": a map is a JSON object");
    if (flag(j, "infinite", false, m_file))
        throw ContentError(m_file + ": infinite maps are not supported; give the map a fixed size");
    if (text(j, "orientation", "orthogonal", m_file) != "orthogonal")
        throw ContentError(m_file + ": only orthogonal maps are supported");
    // Each size is at least 1, so the divisions and products made from them later never meet a
    // zero. A tile is at least one pixel wide, so kMaxPixels also bounds the number of tiles on a
    // side.
    m_width = int(whole(j, "width", 0, 1, kMaxPixels, m_file, true));
    m_height = int(whole(j, "height", 0, 1, kMaxPixels, m_file, true));
    m_tileWidth = int(whole(j, "tilewidth", 0, 1, kMaxTileSize, m_file, true));
    m_tileHeight = int(whole(j, "tileheight", 0, 1, kMaxTileSize, m_file, true));
    // Sizes multiply in 64 bits, and only after each one is in range.
    const int64_t cells = int64_t(m_width) * m_height;
    if (cells > kMaxCells || int64_t(m_width) * m_tileWidth > kMaxPixels || int64_t(m_height) * m_tileHeight > kMaxPixels)
        throw ContentError(m_file + ": map size " + std::to_string(m_width) + "x" + std::to_string(m_height) + " of " +
                           std::to_string(m_tileWidth) + "x" + std::to_string(m_tileHeight) +
                           " tiles is larger than a level can be (at most " + std::to_string(kMaxCells) + " tiles and " +
                           std::to_string(kMaxPixels) + " pixels a side)");
    m_properties = Properties(propertiesOf(j), m_file + ": map properties");
    // The map's own folder is passed on, because a tileset's file name is relative to the map that
    // names it.
    for (const auto& ts : list(j, "tilesets", m_file)) loadTileset(ts, full.parent_path());

    // Layers are built in map order, bottom first; groups nest only so deep.
    int order = 0;
    // A std::function, because the lambda has to call itself for nested groups.
    std::function<void(const json&, int)> walk = [&](const json& layers, int depth) {
        for (const auto& layer : layers) {
            if (!layer.is_object()) throw ContentError(m_file + ": a layer is not a JSON object");
            const std::string name = text(layer, "name", "", m_file);
            const std::string type = text(layer, "type", "", where(name));
            // Only tile layers take a number, and groups share the counter: a layer, a group
            // holding one layer, and another layer get 0, 1 and 2.
            if (type == "tilelayer") buildTileLayer(layer, order++);
            else if (type == "objectgroup") buildObjectLayer(layer);
            else if (type == "group") {
                // The top list is depth 0 and each group adds one, which bounds the recursion
                // whatever the file holds.
                if (depth >= kMaxGroupDepth)
                    throw ContentError(where(name) + ": groups nest deeper than " + std::to_string(kMaxGroupDepth) + " levels");
                walk(list(layer, "layers", where(name)), depth + 1);
            }
            // image layers are drawn by the background components, not loaded here
        }
    };
    walk(list(j, "layers", m_file), 0);
}

// Serves a tileset embedded in the map as well as one in its own file. firstGid is left for
// loadTileset, since only the map knows it.
TilesetRef TiledMap::readTileset(const json& ts, const std::string& here, const std::filesystem::path& dir,
                                 int defaultTileWidth, int defaultTileHeight) {
    if (!ts.is_object()) throw ContentError(here + ": a tileset is a JSON object");
    TilesetRef t;
    t.tileCount = int(whole(ts, "tilecount", 0, 0, kMaxGid, here, true));
    // A count of 0 is accepted from the file and raised to 1, so columns is never zero for whoever
    // divides by it.
    t.columns = int(std::max<int64_t>(1, whole(ts, "columns", 1, 0, kMaxGid, here)));
    t.tileWidth = int(whole(ts, "tilewidth", defaultTileWidth, 1, kMaxTileSize, here));
    t.tileHeight = int(whole(ts, "tileheight", defaultTileHeight, 1, kMaxTileSize, here));
    t.margin = int(whole(ts, "margin", 0, 0, kMaxTileSize, here));
    t.spacing = int(whole(ts, "spacing", 0, 0, kMaxTileSize, here));
    if (const json* image = member(ts, "image")) {
        if (!image->is_string()) throw ContentError(here + ": \"image\" should be a file name");
        // The image name is relative to the file that holds the tileset, which may sit in another
        // folder than the map.
        t.image = relativeToAssets(dir / image->get<std::string>());
    }
    // Only "theme" is read and expectAllRead is not called, so a tileset may carry other
    // properties; the same goes for the tiles below.
    Properties(propertiesOf(ts), here).read("theme", t.theme);
    for (const auto& tile : list(ts, "tiles", here)) {
        if (!tile.is_object()) throw ContentError(here + ": a tile is not a JSON object");
        // For a tileset with no tiles the upper limit would be -1, below the lower one; max keeps
        // the range at 0 to 0.
        const int id = int(whole(tile, "id", 0, 0, std::max(0, t.tileCount - 1), here, true));
        Properties props(propertiesOf(tile), here + ": tile " + std::to_string(id));
        // "colliderTag" is the game tag of the tile's collider ("Floor"); "tag" is
        // the tile's own name, for the level tools that look tiles up.
        std::string kind, tag, name;
        props.read("collision", kind);
        props.read("colliderTag", tag);
        props.read("tag", name);
        if (!kind.empty()) {
            if (!knownCollision(kind)) props.fail("collision \"" + kind + "\" should be solid, oneway or ladder");
            // Keyed by the tile's number within the tileset, not by gid, and entered only when
            // set; a tile without an entry takes the layer's kind.
            t.collision[id] = kind;
        }
        if (!tag.empty()) t.tags[id] = tag;
    }
    return t;
}

TilesetRef TiledMap::loadTilesetFile(const std::filesystem::path& file, const std::string& shown) {
    const json ts = Assets::readJson(file, "tileset", shown);
    // No map is at hand here, so a file that leaves out its tile size gets 16 by 16; an embedded
    // tileset gets the map's tile size instead.
    return readTileset(ts, shown, file.parent_path(), 16, 16);
}

void TiledMap::loadTileset(const json& ref, const std::filesystem::path& dir) {
    if (!ref.is_object()) throw ContentError(m_file + ": a tileset is not a JSON object");
    const int firstGid = int(whole(ref, "firstgid", 1, 1, kMaxGid, m_file + ": tileset", true));
    TilesetRef t;
    if (const json* source = member(ref, "source")) {
        if (!source->is_string()) throw ContentError(m_file + ": a tileset's \"source\" should be a file name");
        const std::string name = source->get<std::string>();
        std::filesystem::path src = dir / name;
        if (src.extension() != ".tsj" && src.extension() != ".json")
            throw ContentError(m_file + ": tileset " + name + " must be saved as .tsj (JSON)");
        t = loadTilesetFile(src, src.filename().string());
    } else {
        t = readTileset(ref, m_file + ": tileset", dir, m_tileWidth, m_tileHeight);
    }
    // Set only now, because both branches above assign t as a whole.
    t.firstGid = firstGid;
    // The last id is first + count - 1, added in 64 bits since the sum of two large ints may
    // overflow. It must stay within the id bits, or it would run into the flip flags' range.
    if (int64_t(firstGid) + t.tileCount - 1 > kMaxGid)
        throw ContentError(m_file + ": tileset at first id " + std::to_string(firstGid) + " runs past the largest tile id");
    m_tilesets.push_back(std::move(t));
}

// Works in two passes: the first stores every cell for drawing and marks the colliding ones in a
// grid per kind and tag, the second covers each grid with boxes. `order` is the layer's place
// among the tile layers.
void TiledMap::buildTileLayer(const json& layer, int order) {
    const std::string name = text(layer, "name", "tiles", m_file);
    const std::string here = where(name);
    if (text(layer, "encoding", "csv", here) != "csv")
        throw ContentError(here + ": tile data must be CSV (set the map's tile layer format to CSV)");
    const json* dataMember = member(layer, "data");
    // list() would turn an absent member into an empty list; here absence is an error of its own.
    if (!dataMember || !dataMember->is_array()) throw ContentError(here + ": tile data should be a list of tile ids");
    const json& data = *dataMember;
    const int w = int(whole(layer, "width", m_width, 1, m_width, here));
    const int h = int(whole(layer, "height", m_height, 1, m_height, here));
    const size_t cellCount = size_t(w) * size_t(h);  // both within the map, so within kMaxCells
    // Compared before any cell is read, because the loop below indexes data up to cellCount
    // without further checks.
    if (data.size() != cellCount)
        throw ContentError(here + ": tile data has " + std::to_string(data.size()) + " cells, expected " +
                           std::to_string(cellCount));
    Properties props(propertiesOf(layer), here);
    std::string layerKind, layerTag;
    props.read("collision", layerKind);  // every tile of the layer collides as this kind
    props.read("tag", layerTag);
    // Unlike tilesets, a layer with a property nobody knows is refused, and this happens before
    // any object is created for it.
    props.expectAllRead();
    if (!layerKind.empty() && !knownCollision(layerKind))
        props.fail("collision \"" + layerKind + "\" should be solid, oneway or ladder");
    const Vec2 parallax{number(layer, "parallaxx", 1, -1000, 1000, here), number(layer, "parallaxy", 1, -1000, 1000, here)};
    const float opacity = number(layer, "opacity", 1, 0, 1, here);
    const bool visible = flag(layer, "visible", true, here);

    GameObject& obj = GameObject::create(name);
    auto& tiles = obj.addComponent<TileLayer>();
    tiles.layerName = name;
    tiles.width = w;
    tiles.height = h;
    tiles.tileWidth = m_tileWidth;
    tiles.tileHeight = m_tileHeight;
    tiles.sortingOrder = order;
    tiles.parallax = parallax;
    tiles.opacity = opacity;
    tiles.map = this;
    tiles.gids.resize(cellCount);
    tiles.flips.resize(cellCount);
    // Only the drawing component is switched off. The object stays as it is and the boxes are
    // still built, so a hidden layer can serve as pure collision.
    if (!visible) tiles.setEnabled(false);

    // Collision cells per (kind, tag), merged into as few boxes as rows allow.
    std::map<std::pair<std::string, std::string>, std::vector<uint8_t>> solids;
    for (size_t i = 0; i < cellCount; ++i) {
        const json& cell = data[i];
        // Cells run row by row from the top left: in a layer 10 wide, cell 23 is column 3 of row
        // 2.
        const int col = int(i % size_t(w)), row = int(i / size_t(w));
        // The JSON library stores a whole number without a sign as unsigned, so -1 and 3.0 are
        // both refused here.
        if (!cell.is_number_unsigned())
            throw ContentError(here + ": tile at column " + std::to_string(col) + ", row " + std::to_string(row) +
                               " should be a tile id, not " + shown(cell));
        const uint64_t raw64 = cell.get<uint64_t>();
        // Tested while still 64 bits wide; after the cast a larger id would have lost its upper
        // bits and passed for another tile.
        if (raw64 > 0xFFFFFFFFu)
            throw ContentError(here + ": tile at column " + std::to_string(col) + ", row " + std::to_string(row) +
                               " is " + std::to_string(raw64) + ", past the largest tile id");
        const uint32_t raw = uint32_t(raw64);
        const int gid = int(raw & kGidMask);
        tiles.gids[i] = gid;
        // Only the horizontal and vertical flips are kept; the other two flag bits are masked off
        // and dropped.
        tiles.flips[i] = uint8_t(((raw & kFlipH) ? 1 : 0) | ((raw & kFlipV) ? 2 : 0));
        if (gid == 0) continue;
        const TilesetRef* ts = tilesetFor(gid);
        if (!ts)
            throw ContentError(here + ": tile " + std::to_string(gid) + " at column " + std::to_string(col) + ", row " +
                               std::to_string(row) + " is in no tileset");
        const int local = gid - ts->firstGid;
        std::string kind = layerKind;
        // The tile's own kind goes before the layer's. The tag is settled separately, so a tile
        // with a kind but no tag still takes the layer's tag.
        if (auto it = ts->collision.find(local); it != ts->collision.end()) kind = it->second;
        if (kind.empty()) continue;
        std::string tag = layerTag;
        if (auto it = ts->tags.find(local); it != ts->tags.end()) tag = it->second;
        auto& cells = solids[{kind, tag}];
        // A grid is allocated when its first cell turns up and spans the whole layer, so the same
        // index i serves both tiles and cells.
        if (cells.empty()) cells.resize(cellCount);
        cells[i] = 1;
    }

    // Pixel sizes fit in an int: the map's were checked against kMaxPixels.
    const float mapH = float(m_height * m_tileHeight);
    for (auto& [key, cells] : solids) {
        auto& [kind, tag] = key;
        GameObject& body = GameObject::create(name + " " + kind);
        body.setLayer(layerFor(kind));
        if (!tag.empty()) body.setTag(tag);
        body.transform().setParent(&obj.transform(), false);
        // Runs along each row, then runs with the same span stacked over following rows.
        std::vector<uint8_t> used(cells.size());
        // Greedy: each free cell, met from the top left, starts a box that grows right first and
        // then down. With rows "110" and "111", the first box takes columns 0 and 1 of both rows,
        // and the last cell gets a box of its own.
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w;) {
                size_t i = size_t(row) * size_t(w) + size_t(col);
                if (!cells[i] || used[i]) {
                    ++col;
                    continue;
                }
                // `end` is one past the run's last column, so the run's width is end - col.
                int end = col;
                while (end < w && cells[size_t(row) * size_t(w) + size_t(end)] && !used[size_t(row) * size_t(w) + size_t(end)])
                    ++end;
                int rows = 1;
                // Another row joins only if every cell under the run is set and free. A wider run
                // below may still be cut: the part under this box is taken, and the rest starts a
                // box later.
                for (;; ++rows) {
                    if (row + rows >= h) break;
                    bool full = true;
                    for (int c = col; c < end && full; ++c) {
                        size_t k = size_t(row + rows) * size_t(w) + size_t(c);
                        full = cells[k] && !used[k];
                    }
                    if (!full) break;
                }
                for (int r = row; r < row + rows; ++r)
                    for (int c = col; c < end; ++c) used[size_t(r) * size_t(w) + size_t(c)] = 1;
                // With 16-pixel tiles on a map 160 pixels high, columns 1 to 3 over rows 2 to 4
                // give x 16 to 64 and y 128 down to 80: a box of 48 by 48 centred on (40, 104).
                const float x0 = float(col * m_tileWidth), x1 = float(end * m_tileWidth);
                const float yTop = mapH - float(row * m_tileHeight), yBottom = mapH - float((row + rows) * m_tileHeight);
                auto& box = body.addComponent<BoxCollider>(Vec2{x1 - x0, yTop - yBottom},
                                                           Vec2{(x0 + x1) * 0.5f, (yTop + yBottom) * 0.5f});
                box.isStatic = true;
                // Goes on behind the run, whose cells have all just been marked as used.
                col = end;
            }
        }
    }
}

// Turns each entry into an ObjectDef in world terms, makes the object, applies the properties
// common to all objects, and leaves the rest to the prefab builder. Each entry is built completely
// before the next is read, so a builder finds through the map only the objects that came earlier.
void TiledMap::buildObjectLayer(const json& layer) {
    const std::string layerName = text(layer, "name", "objects", m_file);
    const float mapW = float(m_width * m_tileWidth), mapH = float(m_height * m_tileHeight);
    // Objects stay near the map: a map's size beyond each edge, and no larger than the map.
    const float reach = std::max(mapW, mapH);
    for (const auto& o : list(layer, "objects", where(layerName))) {
        if (!o.is_object()) throw ContentError(where(layerName) + ": an object is not a JSON object");
        const int id = int(whole(o, "id", 0, 0, INT32_MAX, where(layerName)));
        const std::string here = where(layerName, id);
        if (o.contains("template")) throw ContentError(here + ": object templates are not supported; detach the template");
        ObjectDef def;
        def.id = id;
        def.name = text(o, "name", "", here);
        // "class" is preferred and "type" is the fallback; both members are read, so a wrong JSON
        // type in either is an error.
        def.className = text(o, "class", text(o, "type", "", here), here);
        def.layer = layerName;
        def.map = this;
        def.visible = flag(o, "visible", true, here);
        const float x = number(o, "x", 0, -reach, mapW + reach, here), y = number(o, "y", 0, -reach, mapH + reach, here);
        const float w = number(o, "width", 0, 0, mapW, here), h = number(o, "height", 0, 0, mapH, here);
        const float rot = number(o, "rotation", 0, -360, 360, here);  // Tiled: clockwise, about the object's anchor
        // Tiled turns clockwise with y pointing down; with y pointing up the same turn has the
        // opposite sign, so 90 becomes -90.
        def.rotation = -rot;
        def.size = {w, h};
        const float c = std::cos(rot * kDegToRad), s = std::sin(rot * kDegToRad);
        // Points and outlines have no rectangle to centre: the anchor itself is the position, and
        // the size is cleared below.
        if (flag(o, "point", false, here) || o.contains("polygon") || o.contains("polyline")) {
            def.position = {x, mapH - y};
            // For a plain point neither member exists, so this is the empty list and the loop does
            // nothing.
            const json& points = o.contains("polygon") ? list(o, "polygon", here) : list(o, "polyline", here);
            for (const auto& p : points) {
                if (!p.is_object()) throw ContentError(here + ": a polygon point should have x and y");
                // Points are relative to the object's position, so only the sign of y changes and
                // the map's height plays no part. They are stored unrotated; the turn is in
                // def.rotation.
                def.polygon.push_back({number(p, "x", 0, -reach, reach, here), -number(p, "y", 0, -reach, reach, here)});
            }
            def.size = {};
        } else {
            // Rectangles hang from their top-left corner, tile objects stand on their bottom-left.
            const float dy = o.contains("gid") ? -h * 0.5f : h * 0.5f;
            // Turns the offset from anchor to centre, (w/2, dy), about the anchor while y still
            // points down. A 16 by 32 rectangle at (32, 48) has its centre at (40, 64) unrotated
            // and at (16, 56) when turned by 90. On a map 160 high the first becomes y 96; a tile
            // object with the same numbers has dy -16 and ends at y 128.
            const float cx = x + c * w * 0.5f - s * dy, cy = y + s * w * 0.5f + c * dy;
            def.position = {cx, mapH - cy};
        }
        Properties props(propertiesOf(o), here);
        GameObject& obj = GameObject::create(def.name.empty() ? def.className : def.name);
        obj.transform().setPosition({def.position.x, def.position.y, 0});
        if (def.rotation != 0) obj.transform().setLocalRotation(def.rotation);
        // Properties every object understands.
        std::string tag, collisionLayer;
        // Visibility in the editor is only the default: a hidden object starts inactive unless its
        // "active" property says otherwise.
        bool active = def.visible;
        props.read("tag", tag);
        props.read("layer", collisionLayer);
        props.read("active", active);
        // Tag and layer are set before the build, so a builder can tell whether the map chose a
        // layer and leave that choice alone.
        if (!tag.empty()) obj.setTag(tag);
        if (!collisionLayer.empty()) {
            int l = Layers::nameToLayer(collisionLayer);
            if (l < 0) props.fail("layer \"" + collisionLayer + "\" is not in assets/config/layers.json");
            obj.setLayer(l);
        }
        PrefabFactory::build(obj, def, props);
        // Must follow the build: until the builder has read its own properties, they would be
        // reported as unknown.
        props.expectAllRead();
        // Comes after the build, so the builder is done with the object before it is switched off.
        if (!active) obj.setActive(false);
        // Plain pointers; the scene owns the objects. The list keeps every object in map order,
        // even those whose id is shared.
        m_objects.push_back(&obj);
        m_byId[id] = &obj;
    }
}

}  // namespace eng
