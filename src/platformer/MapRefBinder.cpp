/*
 * Resolves each stored link, hands the object it finds to that link's setter, and then drops the
 * links.
 */
#include "platformer/MapRefBinder.h"

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TiledMap.h"

void MapRefBinder::onCreate() {
    for (auto& [ref, set] : m_links) {
        if (eng::GameObject* o = ref.resolve()) set(*o);
        else {
            eng::Log::info(gameObject().name() + ": object " + std::to_string(ref.id) + " is not in the map");
            // add keeps only references that have a map, so ref.map is not null here.
            eng::Assets::noteWarning(ref.map->file() + ": object " + gameObject().name() + " refers to object " +
                                     std::to_string(ref.id) + ", which is not in the map");
        }
    }
    m_links.clear();
}
