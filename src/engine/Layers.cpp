/*
 * Keeps one table of 32 names, indexed by layer number, and turns names into indices and bit
 * masks. Loading checks each entry, then stores it through the same call code can use directly.
 * The lookups read that shared table, so a mask holds only names defined before it was built.
 */
#include "engine/Layers.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/ContentError.h"

namespace eng {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        return a;
    }();
    return n;
}
}  // namespace

void Layers::load(const std::filesystem::path& file) {
    const nlohmann::json j = Assets::readJson(file, "layer table");
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_object())
        throw ContentError(file.string() + ": expected an object \"layers\" of index -> name");
    // Entries are stored as they are read, over the names already there, so a throw midway keeps
    // the earlier ones.
    for (auto& [key, value] : j["layers"].items()) {
        int index = -1;
        try {
            index = std::stoi(key);
        } catch (...) {
        }
        if (index < 0 || index > 31 || !value.is_string())
            throw ContentError(file.string() + ": layer \"" + key + "\" must be 0..31 with a name");
        define(index, value.get<std::string>());
    }
}

void Layers::define(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) names()[size_t(layer)] = name;
}

int Layers::nameToLayer(const std::string& name) {
    // The lowest index wins when two layers share a name; an empty name matches no unnamed slot.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names()[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names()[size_t(layer)] : none;
}

uint32_t Layers::mask(std::initializer_list<const char*> list) {
    uint32_t m = 0;
    // An unknown name gives -1, for which bit() returns 0, so it adds nothing.
    for (const char* n : list) m |= bit(nameToLayer(n));
    return m;
}

void Layers::reset() {
    names() = {};
    names()[0] = "Default";
}

}  // namespace eng
