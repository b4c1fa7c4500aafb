/*
 * Holds scene entries in a map ordered by build index, and lookups answer pointers into it that
 * stay valid until clear().
 */
#include "engine/SceneRegistry.h"

namespace eng {
namespace {
std::map<int, SceneEntry>& entries() {
    static std::map<int, SceneEntry> e;
    return e;
}
}  // namespace

void SceneRegistry::add(int buildIndex, std::string name, std::function<void(Scene&)> build) {
    // Adding an index again replaces its entry in place.
    entries()[buildIndex] = SceneEntry{buildIndex, std::move(name), std::move(build)};
}

const SceneEntry* SceneRegistry::find(int buildIndex) {
    auto it = entries().find(buildIndex);
    return it == entries().end() ? nullptr : &it->second;
}

const SceneEntry* SceneRegistry::findByName(const std::string& name) {
    // Of two scenes with one name, the lower index is found.
    for (auto& [index, entry] : entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const std::map<int, SceneEntry>& SceneRegistry::all() { return entries(); }
void SceneRegistry::clear() { entries().clear(); }

}  // namespace eng
