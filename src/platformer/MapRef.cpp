/*
 * Reads an object property into a map and id pair, which is looked up later; a pair without a map
 * or a positive id resolves to null.
 */
#include "platformer/MapRef.h"

#include <nlohmann/json.hpp>

#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/TiledMap.h"

eng::GameObject* MapRef::resolve() const { return *this ? map->objectById(id) : nullptr; }

MapRef MapRef::read(eng::Properties& props, const std::string& name, const eng::ObjectDef& def) {
    MapRef ref;
    nlohmann::json v = props.take(name);
    if (v.is_null()) return ref;
    if (!v.is_number_integer()) props.fail("property " + name + " must name an object of the map");
    ref.map = def.map;
    ref.id = v.get<int>();
    return ref;
}
