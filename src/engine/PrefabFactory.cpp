/*
 * Keeps two process-wide tables keyed by class name, builders and field descriptions, and builds a
 * map object by looking its class up in the first.
 */
#include "engine/PrefabFactory.h"

#include "engine/GameObject.h"

namespace eng {
namespace {
// Constructed on first call, so a registration made during static initialisation still finds a
// live map.
std::map<std::string, PrefabFactory::Builder>& builders() {
    static std::map<std::string, PrefabFactory::Builder> b;
    return b;
}
std::map<std::string, DescribeFields>& descriptions() {
    static std::map<std::string, DescribeFields> d;
    return d;
}
}  // namespace

// Adding a name again replaces its builder; null `fields` also drops the earlier description,
// which belonged to the replaced builder.
void PrefabFactory::add(const std::string& className, Builder builder, DescribeFields fields) {
    builders()[className] = std::move(builder);
    if (fields) descriptions()[className] = fields;
    else descriptions().erase(className);
}
bool PrefabFactory::has(const std::string& className) { return builders().count(className) > 0; }

void PrefabFactory::build(GameObject& object, const ObjectDef& def, Properties& props) {
    auto it = builders().find(def.className);
    // `fail` has to throw, as the call below would otherwise go through the end iterator.
    if (it == builders().end())
        props.fail(def.className.empty() ? std::string("object has no class") : "unknown class \"" + def.className + "\"");
    it->second(object, def, props);
}

void PrefabFactory::clear() {
    builders().clear();
    descriptions().clear();
}

std::map<std::string, DescribeFields> PrefabFactory::described() { return descriptions(); }

}  // namespace eng
