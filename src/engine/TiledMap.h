#pragma once
// Loads a Tiled map (.tmj, JSON) with its tilesets (.tsj) into the active scene:
//  - tile layers: tiles whose tileset property `collision` is "solid", "oneway" or
//    "ladder" become merged static box colliders on the layers named "Solid",
//    "OneWay" and "Ladder" (assets/config/layers.json), tagged with the tile's
//    `colliderTag` property (else the layer's `tag`); a tile's `tag` is only its
//    name; every tile layer is also kept for drawing (TileLayer);
//  - object layers: each object is built by its class through PrefabFactory;
//  - map properties are the scene's settings.
// Tiled's y axis points down; the world's points up, with y = 0 at the map's bottom.
// Every problem is a ContentError naming the file, the layer and the object.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Properties.h"

namespace eng {

class GameObject;

struct TilesetRef {
    int firstGid = 1;
    int tileCount = 0;
    int columns = 1;
    int tileWidth = 16, tileHeight = 16;
    int margin = 0, spacing = 0;
    std::string image;  // path relative to assets/
    std::string theme;  // the tileset's "theme" property: the world its tiles draw ("desert")
    std::map<int, std::string> collision;  // local tile id -> kind
    std::map<int, std::string> tags;       // local tile id -> tag
};

class TiledMap {
public:
    // What a map may hold: a level is a few hundred tiles long, so these leave
    // room for any level while keeping every size and pixel position exact.
    static constexpr int64_t kMaxCells = int64_t(1) << 22;   // tiles of one layer
    static constexpr int64_t kMaxPixels = int64_t(1) << 20;  // map width or height in pixels
    static constexpr int64_t kMaxTileSize = 1024;
    static constexpr int64_t kMaxGid = (int64_t(1) << 28) - 1;  // the bits left beside Tiled's flip flags
    static constexpr int kMaxGroupDepth = 16;

    // Loads and builds into the active scene. `path` is relative to assets/ or absolute.
    static std::unique_ptr<TiledMap> load(const std::filesystem::path& path);

    // A tileset file (.tsj) on its own, as a map that uses it would read it.
    static TilesetRef loadTilesetFile(const std::filesystem::path& file, const std::string& shown);

    const std::string& file() const { return m_file; }
    int width() const { return m_width; }    // tiles
    int height() const { return m_height; }  // tiles
    int tileWidth() const { return m_tileWidth; }
    int tileHeight() const { return m_tileHeight; }
    Vec2 sizePixels() const { return {float(m_width * m_tileWidth), float(m_height * m_tileHeight)}; }
    Properties& properties() { return m_properties; }
    const std::vector<TilesetRef>& tilesets() const { return m_tilesets; }
    const TilesetRef* tilesetFor(int gid) const;
    // Objects built from the map, in map order.
    const std::vector<GameObject*>& objects() const { return m_objects; }
    GameObject* objectById(int id) const;

private:
    void parse(const std::filesystem::path& full);
    void loadTileset(const nlohmann::json& ref, const std::filesystem::path& dir);
    static TilesetRef readTileset(const nlohmann::json& ts, const std::string& here, const std::filesystem::path& dir,
                                  int defaultTileWidth, int defaultTileHeight);
    void buildTileLayer(const nlohmann::json& layer, int order);
    void buildObjectLayer(const nlohmann::json& layer);
    std::string where(const std::string& layer, int objectId = -1) const;

    std::string m_file;
    int m_width = 0, m_height = 0, m_tileWidth = 16, m_tileHeight = 16;
    Properties m_properties;
    std::vector<TilesetRef> m_tilesets;
    std::vector<GameObject*> m_objects;
    std::map<int, GameObject*> m_byId;
};

}  // namespace eng
