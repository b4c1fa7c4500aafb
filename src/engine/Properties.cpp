/*
 * Indexes a JSON list of name, type and value entries once, then hands the values out by name into
 * typed fields. The typed readers go through find, which checks the declared type and notes the
 * name as read; the reader then checks that the JSON value itself fits before it touches the
 * caller's field. expectAllRead has to come after the last reader, because it compares the index
 * with the names noted so far. Complaints leave through fail, which puts the place given at
 * construction in front.
 */
#include "engine/Properties.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/Layers.h"

namespace eng {
namespace {

// "%g" keeps six significant digits and switches to an exponent, so 1e300 prints as "1e+300" and
// not as some three hundred digits.
std::string shortNumber(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

}  // namespace

// The declared type and the JSON value are kept side by side because a file can make them
// disagree; find checks the first, each reader the second.
struct Properties::Value {
    std::string type;
    nlohmann::json value;
};

// The map is allocated even when it stays empty, so the methods dereference m_values without
// asking. A moved-from object has lost it and may only be assigned to or destroyed.
Properties::Properties() : m_values(std::make_unique<std::map<std::string, Value>>()) {}
Properties::Properties(Properties&&) noexcept = default;
Properties& Properties::operator=(Properties&&) noexcept = default;
Properties::~Properties() = default;

Properties::Properties(const nlohmann::json& tiledProperties, std::string where) : Properties() {
    // Set before the first check, since fail builds its message from it.
    m_where = std::move(where);
    if (tiledProperties.is_null()) return;
    if (!tiledProperties.is_array()) fail("properties must be a list");
    for (const auto& p : tiledProperties) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) fail("a property without a name");
        // An entry without a type counts as a string. When a name comes twice, the later entry
        // replaces the earlier one.
        std::string type = p.value("type", std::string("string"));
        (*m_values)[p["name"].get<std::string>()] = Value{type, p.contains("value") ? p["value"] : nlohmann::json()};
    }
}

// Asking does not count as reading: a property only asked about still fails expectAllRead.
bool Properties::has(const std::string& name) const { return m_values->count(name) > 0; }

void Properties::fail(const std::string& what) const { throw ContentError(m_where + ": " + what); }

const Properties::Value* Properties::find(const std::string& name, const char* wanted,
                                          std::initializer_list<const char*> accepted) {
    auto it = m_values->find(name);
    if (it == m_values->end()) return nullptr;
    m_read.insert(name);
    for (const char* t : accepted)
        if (it->second.type == t) return &it->second;
    // Reached only when no accepted type matched; fail throws, so nothing is returned here.
    fail("property \"" + name + "\" should be " + wanted + ", not " + it->second.type);
}

void Properties::read(const std::string& name, float& field) {
    double d = field;
    read(name, d);
    // Checked before narrowing, because 1e39 fits a double but not a float. The negated comparison
    // also catches NaN.
    if (!(std::fabs(d) <= FLT_MAX)) fail("property \"" + name + "\" is out of range: " + shortNumber(d));
    field = float(d);
}

void Properties::read(const std::string& name, double& field) {
    if (const Value* v = find(name, "a number", {"float", "int"})) {
        if (!v->value.is_number()) fail("property \"" + name + "\" has no number");
        field = v->value.get<double>();
    }
}

void Properties::read(const std::string& name, int& field) {
    if (const Value* v = find(name, "an int", {"int", "float", "object"})) {
        if (!v->value.is_number()) fail("property \"" + name + "\" has no number");
        double d = v->value.get<double>();
        // 2.0 passes and 2.5 does not. An infinity equals its own floor and is left to the range
        // check, which must precede the cast.
        if (std::floor(d) != d) fail("property \"" + name + "\" should be a whole number, not " + std::to_string(d));
        if (d < INT32_MIN || d > INT32_MAX) fail("property \"" + name + "\" is out of range: " + shortNumber(d));
        field = int(d);
    }
}

void Properties::read(const std::string& name, int& field, int lo, int hi) {
    int v = field;
    read(name, v);
    // The limits bind only a value the map gave, so a default outside them, such as -1 for
    // "unset", survives.
    if (has(name) && (v < lo || v > hi))
        fail("property \"" + name + "\" should be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
             std::to_string(v));
    field = v;
}

void Properties::read(const std::string& name, bool& field) {
    if (const Value* v = find(name, "a bool", {"bool"})) {
        if (!v->value.is_boolean()) fail("property \"" + name + "\" has no bool");
        field = v->value.get<bool>();
    }
}

void Properties::read(const std::string& name, std::string& field) {
    if (const Value* v = find(name, "a string", {"string", "file"})) {
        if (!v->value.is_string()) fail("property \"" + name + "\" has no text");
        field = v->value.get<std::string>();
    }
}

void Properties::read(const std::string& name, Vec2& field) {
    const Value* v = find(name, "a vector \"x,y\"", {"string", "class"});
    if (!v) return;
    if (v->value.is_string()) {
        std::istringstream in(v->value.get<std::string>());
        float x = 0, y = 0;
        char comma = 0;
        // The stream skips blanks before each item, so "1, 2" reads the same as "1,2".
        if (!(in >> x >> comma >> y) || comma != ',') fail("property \"" + name + "\" should be \"x,y\"");
        field = {x, y};
    } else if (v->value.is_object() && v->value.contains("x") && v->value.contains("y") && v->value["x"].is_number() &&
               v->value["y"].is_number()) {
        const double x = v->value["x"].get<double>(), y = v->value["y"].get<double>();
        if (!(std::fabs(x) <= FLT_MAX && std::fabs(y) <= FLT_MAX)) fail("property \"" + name + "\" is out of range");
        field = {float(x), float(y)};
    } else {
        fail("property \"" + name + "\" should be a vector with x and y");
    }
}

void Properties::read(const std::string& name, Color& field) {
    const Value* v = find(name, "a colour", {"color"});
    if (!v) return;
    std::string s = v->value.is_string() ? v->value.get<std::string>() : "";
    unsigned a = 255, r = 0, g = 0, b = 0;
    // The conditions do the parsing. "#80FF0000" gives alpha 128 and red 255; the seven-character
    // form leaves alpha at 255.
    if (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &a, &r, &g, &b) == 4) {
    } else if (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
    } else {
        fail("property \"" + name + "\" should be a colour #AARRGGBB");
    }
    field = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Properties::readLayerMask(const std::string& name, uint32_t& mask) {
    if (!has(name)) return;
    std::string text;
    read(name, text);
    // A mask given in the map replaces the default whole and is not added to it.
    mask = 0;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        // An item of blanks only is emptied here, and the next line then erases nothing; a
        // trailing comma is skipped in the same way.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (item.empty()) continue;
        const int layer = Layers::nameToLayer(item);
        if (layer < 0) fail("property " + name + ": layer \"" + item + "\" is not in assets/config/layers.json");
        mask |= Layers::bit(layer);
    }
}

// Notes the name as read but checks no type, so the caller must. A property without a value also
// answers null.
nlohmann::json Properties::take(const std::string& name) {
    auto it = m_values->find(name);
    if (it == m_values->end()) return nullptr;
    m_read.insert(name);
    return it->second.value;
}

void Properties::expectAllRead() const {
    for (auto& [name, value] : *m_values)
        if (!m_read.count(name)) fail("unknown property \"" + name + "\"");
}

}  // namespace eng
