#pragma once
// A reference from one map object to another (a Tiled "object" property),
// resolved once the whole map has been built.
#include <string>

namespace eng {
class GameObject;
class TiledMap;
class Properties;
struct ObjectDef;
}  // namespace eng

struct MapRef {
    const eng::TiledMap* map = nullptr;
    int id = 0;

    eng::GameObject* resolve() const;
    explicit operator bool() const { return map && id > 0; }
    // Reads an object property by name (absent: an empty reference).
    static MapRef read(eng::Properties& props, const std::string& name, const eng::ObjectDef& def);
};
