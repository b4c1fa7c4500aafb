#pragma once
// A class's map fields declared as one table beside the class: each property's
// name and the member it fills. Reading the table is the same as reading each
// property in the table's order (see Properties::read): present ones set their
// member, absent ones leave its default. A property the builder reads itself (a
// range, a layer mask, a check, a computed value) is still declared here, with
// its type and default, so that the level author sees it.
//
//     const eng::FieldTable<Fireball>& Fireball::fields() {
//         static const eng::FieldTable<Fireball> table{{"direction", &Fireball::direction}, {"speed", &Fireball::speed}};
//         return table;
//     }
//     Fireball::fields().read(props, fireball);
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/FieldInfo.h"
#include "engine/Math.h"
#include "engine/Properties.h"

namespace eng {

std::string fieldText(float v);
std::string fieldText(int v);
std::string fieldText(bool v);
std::string fieldText(const std::string& v);
std::string fieldText(Vec2 v);
std::string fieldText(Color v);

template <typename T>
struct MapField {
    using Member = std::variant<std::monostate, float T::*, int T::*, bool T::*, std::string T::*, Vec2 T::*, Color T::*>;
    // A member the table reads (of T or of a base); its default is the member's in a fresh T.
    template <typename M, typename B>
        requires std::is_base_of_v<B, T>
    MapField(const char* name, M B::* member) : name(name), member(static_cast<M T::*>(member)) {}
    // A member the builder sets before reading the table: its default given here.
    template <typename M, typename B>
        requires std::is_base_of_v<B, T>
    MapField(const char* name, M B::* member, std::string value)
        : name(name), member(static_cast<M T::*>(member)), value(std::move(value)) {}
    // Declared only: the builder reads it itself.
    MapField(const char* name, FieldType type, std::string value, std::string note = {})
        : name(name), member(), type(type), value(std::move(value)), note(std::move(note)) {}

    const char* name;
    Member member;
    FieldType type = FieldType::String;
    std::string value;
    std::string note;
};

template <typename T>
class FieldTable {
public:
    // `shared`: fields read by the pieces the class is built on (its base, its
    // health, its collider), listed first.
    FieldTable(std::initializer_list<MapField<T>> fields, std::initializer_list<DescribeFields> shared = {})
        : m_fields(fields), m_shared(shared) {}

    void read(Properties& props, T& object) const {
        for (const MapField<T>& f : m_fields)
            std::visit(
                [&](auto member) {
                    if constexpr (!std::is_same_v<decltype(member), std::monostate>) props.read(f.name, object.*member);
                },
                f.member);
    }

    FieldList describe() const {
        FieldList out;
        for (DescribeFields d : m_shared)
            for (FieldInfo& f : d()) out.push_back(std::move(f));
        const T fresh{};
        for (const MapField<T>& f : m_fields) {
            FieldInfo info{f.name, f.type, f.value, f.note};
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    if constexpr (!std::is_same_v<M, std::monostate>) {
                        info.type = typeOf(fresh.*member);
                        if (info.value.empty()) info.value = fieldText(fresh.*member);
                    }
                },
                f.member);
            out.push_back(std::move(info));
        }
        return out;
    }

private:
    static FieldType typeOf(float) { return FieldType::Float; }
    static FieldType typeOf(int) { return FieldType::Int; }
    static FieldType typeOf(bool) { return FieldType::Bool; }
    static FieldType typeOf(const std::string&) { return FieldType::String; }
    static FieldType typeOf(Vec2) { return FieldType::Vec2; }
    static FieldType typeOf(Color) { return FieldType::Color; }

    std::vector<MapField<T>> m_fields;
    std::vector<DescribeFields> m_shared;
};

// For registering: PrefabFactory::add("Fireball", &Fireball::build, &describeFields<Fireball>).
template <typename T>
FieldList describeFields() {
    return T::fields().describe();
}

}  // namespace eng
