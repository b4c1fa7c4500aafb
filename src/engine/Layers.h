#pragma once
// The 32 collision layers by name. Names come from assets/config/layers.json;
// layer 0 is "Default". Masks are bit sets (bit n = layer n).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace eng {

class Layers {
public:
    static void load(const std::filesystem::path& file);
    static void define(int layer, const std::string& name);
    static int nameToLayer(const std::string& name);  // -1 when unknown
    static const std::string& layerToName(int layer);
    static uint32_t mask(std::initializer_list<const char*> names);
    static uint32_t bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
    static void reset();
};

}  // namespace eng
