#include "engine/TiledMap.h"

#include <cmath>
#include <fstream>
#include <functional>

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
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

json readJson(const std::filesystem::path& path, const char* what) {
    std::ifstream in(path);
    if (!in) throw ContentError(path.string() + ": cannot open the " + what);
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) throw ContentError(path.string() + ": not valid JSON");
    return j;
}

std::string relativeToAssets(const std::filesystem::path& p) {
    std::error_code ec;
    auto rel = std::filesystem::relative(std::filesystem::weakly_canonical(p, ec), Assets::root(), ec);
    return ec || rel.empty() ? p.string() : rel.generic_string();
}

int layerFor(const std::string& kind) {
    const char* name = kind == "solid" ? "Solid" : kind == "oneway" ? "OneWay" : "Ladder";
    int layer = Layers::nameToLayer(name);
    return layer < 0 ? 0 : layer;
}

}  // namespace

MapData& MapData::loadIntoScene(const std::filesystem::path& path) {
    auto map = TiledMap::load(path);
    return GameObject::create("Map").addComponent<MapData>(std::move(map));
}

std::unique_ptr<TiledMap> TiledMap::load(const std::filesystem::path& path) {
    auto map = std::unique_ptr<TiledMap>(new TiledMap());
    std::filesystem::path full = path.is_absolute() ? path : Assets::path(path.generic_string());
    map->m_file = path.generic_string();
    try {
        map->parse(full);
    } catch (const ContentError&) {
        throw;
    } catch (const json::exception& e) {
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
    for (const auto& t : m_tilesets)
        if (gid >= t.firstGid && gid < t.firstGid + t.tileCount) found = &t;
    return found;
}

GameObject* TiledMap::objectById(int id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void TiledMap::parse(const std::filesystem::path& full) {
    json j = readJson(full, "map");
    if (j.value("infinite", false)) throw ContentError(m_file + ": infinite maps are not supported; give the map a fixed size");
    if (j.value("orientation", std::string("orthogonal")) != "orthogonal")
        throw ContentError(m_file + ": only orthogonal maps are supported");
    m_width = j.at("width").get<int>();
    m_height = j.at("height").get<int>();
    m_tileWidth = j.at("tilewidth").get<int>();
    m_tileHeight = j.at("tileheight").get<int>();
    if (m_width <= 0 || m_height <= 0 || m_tileWidth <= 0 || m_tileHeight <= 0 || m_width > 100000 || m_height > 100000)
        throw ContentError(m_file + ": map size " + std::to_string(m_width) + "x" + std::to_string(m_height) + " is not usable");
    m_properties = Properties(j.contains("properties") ? j["properties"] : json(), m_file + ": map properties");
    for (const auto& ts : j.value("tilesets", json::array())) loadTileset(ts, full.parent_path());

    // Layers are built in map order, bottom first.
    int order = 0;
    std::function<void(const json&)> walk = [&](const json& layers) {
        for (const auto& layer : layers) {
            const std::string type = layer.value("type", std::string());
            if (type == "tilelayer") buildTileLayer(layer, order++);
            else if (type == "objectgroup") buildObjectLayer(layer);
            else if (type == "group") walk(layer.value("layers", json::array()));
            // image layers are drawn by the background components, not loaded here
        }
    };
    walk(j.value("layers", json::array()));
}

void TiledMap::loadTileset(const json& ref, const std::filesystem::path& dir) {
    TilesetRef t;
    t.firstGid = ref.at("firstgid").get<int>();
    json ts = ref;
    std::filesystem::path tsDir = dir;
    std::string tsName = m_file;
    if (ref.contains("source")) {
        std::filesystem::path src = dir / ref["source"].get<std::string>();
        if (src.extension() != ".tsj" && src.extension() != ".json")
            throw ContentError(m_file + ": tileset " + ref["source"].get<std::string>() + " must be saved as .tsj (JSON)");
        ts = readJson(src, "tileset");
        tsDir = src.parent_path();
        tsName = src.filename().string();
    }
    t.tileCount = ts.at("tilecount").get<int>();
    t.columns = std::max(1, ts.value("columns", 1));
    t.tileWidth = ts.value("tilewidth", m_tileWidth);
    t.tileHeight = ts.value("tileheight", m_tileHeight);
    t.margin = ts.value("margin", 0);
    t.spacing = ts.value("spacing", 0);
    if (ts.contains("image")) t.image = relativeToAssets(tsDir / ts["image"].get<std::string>());
    for (const auto& tile : ts.value("tiles", json::array())) {
        int id = tile.at("id").get<int>();
        Properties props(tile.contains("properties") ? tile["properties"] : json(),
                         tsName + ": tile " + std::to_string(id));
        // "colliderTag" is the game tag of the tile's collider ("Floor"); "tag" is
        // the tile's own name, for the level tools that look tiles up.
        std::string kind, tag, name;
        props.read("collision", kind);
        props.read("colliderTag", tag);
        props.read("tag", name);
        if (!kind.empty()) {
            if (kind != "solid" && kind != "oneway" && kind != "ladder")
                props.fail("collision \"" + kind + "\" should be solid, oneway or ladder");
            t.collision[id] = kind;
        }
        if (!tag.empty()) t.tags[id] = tag;
    }
    m_tilesets.push_back(std::move(t));
}

void TiledMap::buildTileLayer(const json& layer, int order) {
    const std::string name = layer.value("name", std::string("tiles"));
    if (layer.contains("encoding") && layer["encoding"] != "csv")
        throw ContentError(where(name) + ": tile data must be CSV (set the map's tile layer format to CSV)");
    const json& data = layer.at("data");
    const int w = layer.value("width", m_width), h = layer.value("height", m_height);
    if (!data.is_array() || int(data.size()) != w * h)
        throw ContentError(where(name) + ": tile data has " + std::to_string(data.size()) + " cells, expected " +
                           std::to_string(w * h));
    Properties props(layer.contains("properties") ? layer["properties"] : json(), where(name));
    std::string layerKind, layerTag;
    props.read("collision", layerKind);  // every tile of the layer collides as this kind
    props.read("tag", layerTag);
    props.expectAllRead();

    GameObject& obj = GameObject::create(name);
    auto& tiles = obj.addComponent<TileLayer>();
    tiles.layerName = name;
    tiles.width = w;
    tiles.height = h;
    tiles.tileWidth = m_tileWidth;
    tiles.tileHeight = m_tileHeight;
    tiles.sortingOrder = order;
    tiles.parallax = {layer.value("parallaxx", 1.0f), layer.value("parallaxy", 1.0f)};
    tiles.opacity = layer.value("opacity", 1.0f);
    tiles.map = this;
    tiles.gids.resize(size_t(w) * size_t(h));
    tiles.flips.resize(size_t(w) * size_t(h));
    if (!layer.value("visible", true)) tiles.setEnabled(false);

    // Collision cells per (kind, tag), merged into as few boxes as rows allow.
    std::map<std::pair<std::string, std::string>, std::vector<uint8_t>> solids;
    for (int i = 0; i < w * h; ++i) {
        const uint32_t raw = data[size_t(i)].get<uint32_t>();
        const int gid = int(raw & ~(kFlipH | kFlipV | kFlipD | kRotHex));
        tiles.gids[size_t(i)] = gid;
        tiles.flips[size_t(i)] = uint8_t(((raw & kFlipH) ? 1 : 0) | ((raw & kFlipV) ? 2 : 0));
        if (gid == 0) continue;
        const TilesetRef* ts = tilesetFor(gid);
        if (!ts)
            throw ContentError(where(name) + ": tile " + std::to_string(gid) + " at column " + std::to_string(i % w) +
                               ", row " + std::to_string(i / w) + " is in no tileset");
        const int local = gid - ts->firstGid;
        std::string kind = layerKind;
        if (auto it = ts->collision.find(local); it != ts->collision.end()) kind = it->second;
        if (kind.empty()) continue;
        std::string tag = layerTag;
        if (auto it = ts->tags.find(local); it != ts->tags.end()) tag = it->second;
        auto& cells = solids[{kind, tag}];
        if (cells.empty()) cells.resize(size_t(w) * size_t(h));
        cells[size_t(i)] = 1;
    }

    const float mapH = float(m_height * m_tileHeight);
    for (auto& [key, cells] : solids) {
        auto& [kind, tag] = key;
        GameObject& body = GameObject::create(name + " " + kind);
        body.setLayer(layerFor(kind));
        if (!tag.empty()) body.setTag(tag);
        body.transform().setParent(&obj.transform(), false);
        // Runs along each row, then runs with the same span stacked over following rows.
        std::vector<uint8_t> used(cells.size());
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w;) {
                size_t i = size_t(row) * size_t(w) + size_t(col);
                if (!cells[i] || used[i]) {
                    ++col;
                    continue;
                }
                int end = col;
                while (end < w && cells[size_t(row) * size_t(w) + size_t(end)] && !used[size_t(row) * size_t(w) + size_t(end)])
                    ++end;
                int rows = 1;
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
                const float x0 = float(col * m_tileWidth), x1 = float(end * m_tileWidth);
                const float yTop = mapH - float(row * m_tileHeight), yBottom = mapH - float((row + rows) * m_tileHeight);
                auto& box = body.addComponent<BoxCollider>(Vec2{x1 - x0, yTop - yBottom},
                                                           Vec2{(x0 + x1) * 0.5f, (yTop + yBottom) * 0.5f});
                box.isStatic = true;
                col = end;
            }
        }
    }
}

void TiledMap::buildObjectLayer(const json& layer) {
    const std::string layerName = layer.value("name", std::string("objects"));
    const float mapH = float(m_height * m_tileHeight);
    for (const auto& o : layer.value("objects", json::array())) {
        const int id = o.value("id", 0);
        const std::string here = where(layerName, id);
        if (o.contains("template")) throw ContentError(here + ": object templates are not supported; detach the template");
        ObjectDef def;
        def.id = id;
        def.name = o.value("name", std::string());
        def.className = o.value("class", o.value("type", std::string()));
        def.layer = layerName;
        def.map = this;
        def.visible = o.value("visible", true);
        const float x = o.value("x", 0.0f), y = o.value("y", 0.0f);
        const float w = o.value("width", 0.0f), h = o.value("height", 0.0f);
        const float rot = o.value("rotation", 0.0f);  // Tiled: clockwise, about the object's anchor
        def.rotation = -rot;
        def.size = {w, h};
        const float c = std::cos(rot * kDegToRad), s = std::sin(rot * kDegToRad);
        if (o.value("point", false) || o.contains("polygon") || o.contains("polyline")) {
            def.position = {x, mapH - y};
            for (const auto& p : o.contains("polygon") ? o["polygon"] : o.value("polyline", json::array()))
                def.polygon.push_back({p.at("x").get<float>(), -p.at("y").get<float>()});
            def.size = {};
        } else {
            // Rectangles hang from their top-left corner, tile objects stand on their bottom-left.
            const float dy = o.contains("gid") ? -h * 0.5f : h * 0.5f;
            const float cx = x + c * w * 0.5f - s * dy, cy = y + s * w * 0.5f + c * dy;
            def.position = {cx, mapH - cy};
        }
        Properties props(o.contains("properties") ? o["properties"] : json(), here);
        GameObject& obj = GameObject::create(def.name.empty() ? def.className : def.name);
        obj.transform().setPosition({def.position.x, def.position.y, 0});
        if (def.rotation != 0) obj.transform().setLocalRotation(def.rotation);
        // Properties every object understands.
        std::string tag, collisionLayer;
        bool active = def.visible;
        props.read("tag", tag);
        props.read("layer", collisionLayer);
        props.read("active", active);
        if (!tag.empty()) obj.setTag(tag);
        if (!collisionLayer.empty()) {
            int l = Layers::nameToLayer(collisionLayer);
            if (l < 0) props.fail("layer \"" + collisionLayer + "\" is not in assets/config/layers.json");
            obj.setLayer(l);
        }
        PrefabFactory::build(obj, def, props);
        props.expectAllRead();
        if (!active) obj.setActive(false);
        m_objects.push_back(&obj);
        m_byId[id] = &obj;
    }
}

}  // namespace eng
