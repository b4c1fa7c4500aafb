#pragma once
// What a level author sees of a map class: each property's name, its type in
// Tiled, its default and a short note. Written out as the class types of the
// Tiled project and as the class tables of docs/levels.md.
#include <string>
#include <vector>

namespace eng {

enum class FieldType {
    Bool,
    Int,
    Float,
    String,
    Color,   // "#AARRGGBB"
    Object,  // another object of the map, by its id
    Vec2,    // text "x,y"
    Mask,    // layer names separated by commas, "Solid, OneWay"
    File,    // a path in the content folder
};

struct FieldInfo {
    std::string name;
    FieldType type = FieldType::String;
    std::string value;  // the default as written in Tiled ("0.5", "true", "16,16"); empty for none
    std::string note;
};

using FieldList = std::vector<FieldInfo>;
// A class's fields, asked for only by the tools that write them out.
using DescribeFields = FieldList (*)();

const char* fieldTypeName(FieldType type);  // "float", "object", "vec2"...
// A class with no properties of its own.
inline FieldList noFields() { return {}; }

}  // namespace eng
