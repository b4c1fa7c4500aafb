#pragma once
// Objects placed in Tiled maps are built by class name. Each game module adds
// the builders of its classes once at start-up; a builder adds the components
// to the object and reads their fields from the object's properties.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/FieldInfo.h"
#include "engine/Math.h"
#include "engine/Properties.h"

namespace eng {

class GameObject;
class TiledMap;

// One object of an object layer, in world pixels (y up).
struct ObjectDef {
    int id = 0;
    std::string name;
    std::string className;
    std::string layer;
    Vec2 position;             // the object's pivot: centre of a rectangle, the point of a point
    Vec2 size;                 // rectangle size (0 for points)
    std::vector<Vec2> polygon; // corners relative to position, when the object is a polygon
    float rotation = 0;        // degrees, counter-clockwise
    bool visible = true;
    const TiledMap* map = nullptr;
};

class PrefabFactory {
public:
    using Builder = std::function<void(GameObject& object, const ObjectDef& def, Properties& props)>;
    // `fields` lists the class's properties for the Tiled project and the level guide.
    static void add(const std::string& className, Builder builder, DescribeFields fields = nullptr);
    static bool has(const std::string& className);
    // Builds the object's components; throws ContentError for an unknown class.
    static void build(GameObject& object, const ObjectDef& def, Properties& props);
    static void clear();
    // The classes added with their fields, by name.
    static std::map<std::string, DescribeFields> described();
};

}  // namespace eng
