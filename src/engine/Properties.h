#pragma once
// Custom properties of a Tiled object, map or tile. A prefab builder reads them
// into component fields by name; reading one of the wrong type, or leaving one
// unread, is a content error that names the file, layer and object.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace eng {

class Properties {
public:
    Properties() = default;
    // `where` is the "file: layer L object N" prefix of error lines.
    Properties(const nlohmann::json& tiledProperties, std::string where);

    bool has(const std::string& name) const { return m_values.count(name) > 0; }
    // Each read sets `field` when the property is present and leaves it otherwise.
    void read(const std::string& name, float& field);
    void read(const std::string& name, double& field);
    void read(const std::string& name, int& field);
    // A whole number that must lie in [lo, hi] (counts, indices): out of range is a content error.
    void read(const std::string& name, int& field, int lo, int hi);
    void read(const std::string& name, bool& field);
    void read(const std::string& name, std::string& field);
    void read(const std::string& name, Vec2& field);   // "x,y" string or {x,y} class property
    void read(const std::string& name, Color& field);  // Tiled colour "#AARRGGBB" / "#RRGGBB"
    // A layer mask given as layer names separated by commas: "Solid, OneWay".
    void readLayerMask(const std::string& name, uint32_t& mask);
    // The raw value, marked as read; null when absent.
    nlohmann::json take(const std::string& name);

    // Throws ContentError for a property nobody read (a typo in the map).
    void expectAllRead() const;
    [[noreturn]] void fail(const std::string& what) const;
    const std::string& where() const { return m_where; }

private:
    struct Value {
        std::string type;
        nlohmann::json value;
    };
    const Value* find(const std::string& name, const char* wanted, std::initializer_list<const char*> accepted);
    std::map<std::string, Value> m_values;
    std::set<std::string> m_read;
    std::string m_where;
};

}  // namespace eng
