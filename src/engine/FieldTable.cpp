#include "engine/FieldTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

const char* fieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Bool: return "bool";
        case FieldType::Int: return "int";
        case FieldType::Float: return "float";
        case FieldType::String: return "string";
        case FieldType::Color: return "color";
        case FieldType::Object: return "object";
        case FieldType::Vec2: return "vec2";
        case FieldType::Mask: return "layers";
        case FieldType::File: return "file";
    }
    return "string";
}

// The shortest text that reads back as the same float ("0.2", not "0.200000003").
std::string fieldText(float v) {
    char buf[32];
#if defined(__cpp_lib_to_chars)
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    // The browser build's library has no floating-point to_chars: the fewest
    // digits of %g that read back as the same float (the process is in the "C" locale).
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
#endif
}
std::string fieldText(int v) { return std::to_string(v); }
std::string fieldText(bool v) { return v ? "true" : "false"; }
std::string fieldText(const std::string& v) { return v; }
std::string fieldText(Vec2 v) { return fieldText(v.x) + "," + fieldText(v.y); }
std::string fieldText(Color v) {
    auto byte = [](float c) { return unsigned(std::lround(std::fmin(std::fmax(c, 0.0f), 1.0f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(v.a), byte(v.r), byte(v.g), byte(v.b));
    return buf;
}

}  // namespace eng
