/*
 * Maps sorting layer names to ids and back through one table.
 */
#include "engine/render/SortingLayers.h"

#include <string>

#include "engine/Log.h"

namespace eng {
namespace {
// The index is the id, so this order is the drawing order, and kDefault must keep pointing at
// "Default".
constexpr const char* kNames[] = {"Background", "Far", "Default", "Foreground", "Effects", "Front"};
constexpr int kDefault = 2;
}  // namespace

int SortingLayers::idOf(std::string_view name) {
    for (int i = 0; i < int(std::size(kNames)); ++i)
        if (name == kNames[i]) return i;
    Log::info("Unknown sorting layer '" + std::string(name) + "', drawn in Default");
    return kDefault;
}

const char* SortingLayers::nameOf(int id) {
    return id >= 0 && id < int(std::size(kNames)) ? kNames[id] : kNames[kDefault];
}

}  // namespace eng
