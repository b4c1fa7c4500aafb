#pragma once
// A class's plain map fields declared as one table: each property's name and
// the member it fills. Reading the table is the same as reading each property
// in the table's order (see Properties::read): present ones set their member,
// absent ones leave its default.
//
//     const eng::FieldTable<Fireball> kFields{{"direction", &Fireball::direction}, {"speed", &Fireball::speed}};
//     eng::readFields(props, fireball, kFields);
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Properties.h"

namespace eng {

template <typename T>
struct MapField {
    const char* name;
    std::variant<float T::*, int T::*, bool T::*, std::string T::*, Vec2 T::*, Color T::*> member;
};

template <typename T>
using FieldTable = std::vector<MapField<T>>;

template <typename T>
void readFields(Properties& props, T& object, const FieldTable<T>& table) {
    for (const MapField<T>& f : table) std::visit([&](auto member) { props.read(f.name, object.*member); }, f.member);
}

}  // namespace eng
