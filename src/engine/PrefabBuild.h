#pragma once
// What a class placed in maps needs to declare its own builder,
//     static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
// which the module registers with PrefabFactory::add("Name", &Name::build).
namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng
