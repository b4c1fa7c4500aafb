#pragma once
// A tile layer of a loaded map, kept for drawing. Row 0 is the map's top row.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class TiledMap;

class TileLayer : public Copyable<TileLayer> {
public:
    std::string layerName;
    int width = 0, height = 0;          // tiles
    int tileWidth = 16, tileHeight = 16;
    std::vector<int> gids;              // width * height, 0 = empty (flip bits removed)
    std::vector<uint8_t> flips;         // bit 0 horizontal, bit 1 vertical
    int sortingOrder = 0;               // layer order in the map
    Vec2 parallax{1, 1};
    float opacity = 1;
    const TiledMap* map = nullptr;      // its tilesets; owned by the scene's MapData
};

}  // namespace eng
