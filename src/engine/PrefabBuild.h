#pragma once
// What a class placed in maps needs to declare its own builder,
//     static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
// which the module registers with PrefabFactory::add("Name", &Name::build,
// &eng::describeFields<Name>), and the table of its map fields,
//     static const eng::FieldTable<Name>& fields();
// (engine/FieldTable.h) in the same file.
namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
template <typename T>
class FieldTable;
}  // namespace eng
