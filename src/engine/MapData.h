#pragma once
// Keeps a loaded map (its tilesets, settings and object ids) alive as long as its scene.
#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "engine/TiledMap.h"

namespace eng {

class MapData : public Component {
public:
    explicit MapData(std::unique_ptr<TiledMap> map) : m_map(std::move(map)) {}
    // Loads a map into the active scene and keeps it for as long as the scene lives.
    static MapData& loadIntoScene(const std::filesystem::path& path);
    TiledMap& map() const { return *m_map; }
    // The map of the active scene, if it was loaded from one.
    static MapData* Instance;
    void onCreate() override { Instance = this; }
    void onDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    std::unique_ptr<TiledMap> m_map;
};

}  // namespace eng
