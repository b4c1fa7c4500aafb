#pragma once
// The object graph of a binary-formatter stream as our reader hands it over:
// every object record by its id, members and array items as plain values or
// references. Arrays keep only their non-null items, so a stream that claims a
// huge mostly-empty array costs no more memory than its own size.
#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nrbf {

enum class Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// What a member holds: its binary type plus the extra info that goes with it.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::Null;  // Primitive, PrimitiveArray
    std::string className;                  // SystemClass, Class
    int32_t libraryId = 0;                  // Class
};

// A member or array item. Objects (strings included) are always references to
// the graph's object table; a nested record gets its own entry there too.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    Primitive primitive = Primitive::Null;
    int64_t integer = 0;   // every integral primitive (UInt64 as its bit pattern), booleans, chars as
                           // code points, date/time ticks; for Decimal the index into NrbfGraph::decimals
    double real = 0;       // Single, Double
    int32_t reference = 0;

    static Value null() { return {}; }
    static Value ref(int32_t id) {
        Value v;
        v.kind = Kind::Reference;
        v.reference = id;
        return v;
    }
    static Value int32(int32_t n) {
        Value v;
        v.kind = Kind::Primitive;
        v.primitive = Primitive::Int32;
        v.integer = n;
        return v;
    }
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    int32_t libraryId = 0;  // 0 for classes of the core library
    bool system = false;

    // Index of a member by name, or -1.
    int indexOf(const std::string& member) const {
        for (size_t i = 0; i < memberNames.size(); ++i)
            if (memberNames[i] == member) return int(i);
        return -1;
    }
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;
};

struct ArrayObject {
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;
    MemberType itemType;
    int64_t count = 0;                         // product of the lengths
    std::vector<std::pair<int64_t, Value>> items;  // non-null items, ascending index
};

struct StringObject {
    std::string value;  // UTF-8
};

struct Object {
    enum class Kind : uint8_t { Class, Array, String };
    Kind kind = Kind::String;
    ClassObject klass;
    std::unique_ptr<ArrayObject> array;  // arrays are few; the common objects stay small
    StringObject string;
};

}  // namespace nrbf

struct NrbfGraph {
    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::vector<std::string> decimals;  // texts of Decimal primitives, rare enough to keep out of every value

    const nrbf::Object* find(int32_t id) const {
        if (id > 0 && size_t(id) < m_dense.size()) return m_dense[size_t(id)] < 0 ? nullptr : &m_objects[size_t(m_dense[size_t(id)])];
        auto it = m_sparse.find(id);
        return it == m_sparse.end() ? nullptr : &m_objects[it->second];
    }

    // A new object under a new id, or null when the id is taken. The object stays
    // where it is while more are added.
    nrbf::Object* add(int32_t id) {
        if (find(id)) return nullptr;
        const auto slot = int32_t(m_objects.size());
        m_objects.emplace_back();
        if (id > 0 && size_t(id) < m_dense.size())
            m_dense[size_t(id)] = slot;
        else
            m_sparse.emplace(id, size_t(slot));
        return &m_objects.back();
    }

    // Streams number their objects from 1 upwards: ids below this bound are looked up by index.
    void expectIds(size_t bound) { m_dense.assign(bound, -1); }
    size_t size() const { return m_objects.size(); }

private:
    std::deque<nrbf::Object> m_objects;
    std::vector<int32_t> m_dense;
    std::unordered_map<int32_t, size_t> m_sparse;
};
