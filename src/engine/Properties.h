#pragma once
// Custom properties of a Tiled object, map or tile. A prefab builder reads them
// into component fields by name; reading one of the wrong type, or leaving one
// unread, is a content error that names the file, layer and object.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace eng {

class Properties {
public:
    Properties();
    // `where` is the "file: layer L object N" prefix of error lines.
    Properties(const nlohmann::json& tiledProperties, std::string where);
    Properties(Properties&&) noexcept;
    Properties& operator=(Properties&&) noexcept;
    ~Properties();

    bool has(const std::string& name) const;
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
    // The values stay behind the pointer, so that the JSON library reaches only the
    // files that read raw values.
    struct Value;
    const Value* find(const std::string& name, const char* wanted, std::initializer_list<const char*> accepted);
    std::unique_ptr<std::map<std::string, Value>> m_values;
    std::set<std::string> m_read;
    std::string m_where;
};

}  // namespace eng
