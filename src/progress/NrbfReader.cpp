/*
 * Decodes a binary-formatter stream into an NrbfGraph by recursive descent. run reads the header,
 * then takes top-level records until MessageEnd. objectRecord picks the class, array or string
 * reader, and those fetch their contents through memberValue and recordValue, which call
 * objectRecord again for a nested record. All of them advance one shared cursor, m_pos, so each
 * must consume exactly the bytes of its record. Libraries and class metadata have to appear in the
 * stream before the records that name them, while object references stay plain ids and may point
 * forward.
 */
#include "progress/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "progress/NrbfError.h"
#include "progress/Utf16.h"

using namespace nrbf;

namespace {

// The number whose bits these are (std::bit_cast, which the browser build's library lacks).
template <typename To, typename From>
To bitsAs(From bits) {
    // Copying the bytes avoids the undefined behaviour of reading one type through a pointer to
    // another; sizes that differ stop the build.
    static_assert(sizeof(To) == sizeof(From));
    To out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

// Deep enough for any graph the game writes (root, list, array, entry, string)
// and for nested value types; shallow enough that a crafted file cannot exhaust the stack.
constexpr int kMaxDepth = 32;

// Value 4 has no enumerator. Null and String pass here, so callers that need an inline value
// refuse those two themselves.
bool isKnownPrimitive(uint8_t p) { return (p >= 1 && p <= 18) && p != 4; }

// Bytes a primitive takes at least, so counts can be checked against what is left.
size_t minimumSize(Primitive p) {
    // Char and Decimal vary in length and fall under the default: a UTF-8 character or a length
    // prefix takes at least one byte.
    switch (p) {
        case Primitive::Double:
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        case Primitive::DateTime: return 8;
        case Primitive::Int32:
        case Primitive::UInt32:
        case Primitive::Single: return 4;
        case Primitive::Int16:
        case Primitive::UInt16: return 2;
        default: return 1;
    }
}

}  // namespace

// Each call gets its own reader, which run empties by moving the graph out. Texts are copied into
// the graph, so the bytes need to live only as long as the call.
NrbfGraph NrbfReader::read(std::span<const uint8_t> bytes) { return NrbfReader(bytes).run(); }

// The position is where the cursor stands when the check fails, often just past the offending
// field.
void NrbfReader::fail(const std::string& what) const {
    throw NrbfError(what + " at byte " + std::to_string(m_pos));
}

// Compares against what is left instead of adding n to m_pos, so a huge n cannot wrap around. The
// cursor moves forward only after this check, which keeps remaining() from underflowing.
void NrbfReader::need(size_t n) const {
    if (n > remaining()) fail("stream ends early");
}

uint8_t NrbfReader::u8() {
    need(1);
    return m_bytes[m_pos++];
}

// Little-endian, for sizes up to 8: bytes 2C 01 give 0x2C + (0x01 << 8) = 300. Each byte is
// widened before the shift, since shifting an int by 32 or more is undefined.
uint64_t NrbfReader::u64(int size) {
    need(size_t(size));
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= uint64_t(m_bytes[m_pos + i]) << (8 * i);
    m_pos += size_t(size);
    return v;
}

int32_t NrbfReader::i32() { return static_cast<int32_t>(static_cast<uint32_t>(u64(4))); }
int64_t NrbfReader::i64() { return static_cast<int64_t>(u64(8)); }

std::string NrbfReader::lengthPrefixedString() {
    // Seven bits per byte, low group first, at most five bytes.
    uint64_t length = 0;
    // Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300; the clear high bit of 02 ends the loop.
    // The shift test comes before the read, so a sixth byte is refused without being consumed.
    for (int shift = 0;; shift += 7) {
        if (shift > 28) fail("string length runs over five bytes");
        const uint8_t b = u8();
        length |= uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Five groups hold 35 bits, more than the int32 range the format allows, so the upper bound
    // needs its own test.
    if (length > uint64_t(std::numeric_limits<int32_t>::max())) fail("string length out of range");
    need(size_t(length));
    std::string_view raw(reinterpret_cast<const char*>(m_bytes.data() + m_pos), size_t(length));
    m_pos += size_t(length);
    // Nearly every text in a save file is ASCII: only other bytes need the UTF-8 check.
    for (unsigned char c : raw)
        if (c >= 0x80) return Utf16::sanitize(raw);
    return std::string(raw);
}

// The lead byte tells how many bytes follow: E2 82 AC has lead E2, so two more are read and the
// result is 0x20AC. The view starts at m_pos - 1 because u8 has already stepped past the lead
// byte.
char32_t NrbfReader::utf8Char() {
    const uint8_t b0 = u8();
    const int extra = b0 < 0x80 ? 0 : b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    need(size_t(extra));
    std::string_view raw(reinterpret_cast<const char*>(m_bytes.data() + m_pos - 1), size_t(extra) + 1);
    m_pos += size_t(extra);
    const std::u16string units = Utf16::fromUtf8(raw);
    return units.empty() ? U'\uFFFD' : char32_t(units[0]);
}

NrbfGraph NrbfReader::run() {
    header();
    // Every object record takes at least five bytes, so dense ids stay below a fifth of the size.
    m_graph.expectIds(remaining() / 5 + 2);
    // Records at this level are not nested in anything, so they start at depth 0. The returned id
    // is dropped because the object is already in the graph.
    for (;;) {
        const uint8_t type = u8();
        const auto record = static_cast<Record>(type);
        if (record == Record::MessageEnd) break;
        if (record == Record::BinaryLibrary) {
            library();
            continue;
        }
        objectRecord(record, 0);
    }
    // The root may be any record in the stream, so its presence can be checked only after the last
    // one.
    if (!m_graph.find(m_graph.rootId)) fail("the root object is missing");
    return std::move(m_graph);
}

void NrbfReader::header() {
    if (u8() != uint8_t(Record::SerializedStreamHeader)) fail("no stream header");
    m_graph.rootId = i32();
    i32();  // header id: only used by remoting
    const int32_t major = i32();
    const int32_t minor = i32();
    if (major != 1 || minor != 0) fail("unsupported format version");
}

// emplace leaves an existing entry alone and reports it, so a repeated id fails instead of
// renaming a library that classes already refer to.
void NrbfReader::library() {
    const int32_t id = i32();
    std::string name = lengthPrefixedString();
    if (!m_graph.libraries.emplace(id, std::move(name)).second) fail("library id used twice");
}

// Id 0 is refused here and in recordValue, so it cannot name an object. The returned reference
// stays valid while nested records add more objects, which classRecord and arrayRecord rely on.
Object& NrbfReader::addObject(int32_t id, Object::Kind kind) {
    if (id == 0) fail("object id 0");
    Object* object = m_graph.add(id);
    if (!object) fail("object id used twice");
    object->kind = kind;
    return *object;
}

// Returns the id of the object just read, so that recordValue can turn a nested record into a
// reference. Depths 0 to 32 are accepted.
int32_t NrbfReader::objectRecord(Record type, int depth) {
    if (depth > kMaxDepth) fail("objects nested too deeply");
    switch (type) {
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return classRecord(type, depth);
        case Record::BinaryArray:
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString: return arrayRecord(type, depth);
        case Record::BinaryObjectString: {
            const int32_t id = i32();
            std::string value = lengthPrefixedString();
            addObject(id, Object::Kind::String).string.value = std::move(value);
            return id;
        }
        // Without types there is no telling how many bytes each member value takes, so the rest of
        // the stream could not be followed.
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers: fail("class record without member types");
        default: fail("unexpected record " + std::to_string(int(type)));
    }
}

// The fields come in a fixed order: name, member count, all names, all type bytes, all extra type
// info and, for non-system classes, the library id.
std::shared_ptr<const ClassInfo> NrbfReader::classInfo(bool system, bool withTypes) {
    auto info = std::make_shared<ClassInfo>();
    info->system = system;
    info->name = lengthPrefixedString();
    const int32_t count = i32();
    // Each member needs at least a name byte and a type byte.
    if (count < 0 || size_t(count) > remaining() / 2) fail("member count out of range");
    info->memberNames.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) info->memberNames.push_back(lengthPrefixedString());
    if (withTypes) {
        // The type bytes form one block and the extra info a second one after it, hence two loops;
        // reading each type together with its info would misread any class with two or more
        // members.
        std::vector<BinaryType> binaryTypes;
        need(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t t = u8();
            if (t > uint8_t(BinaryType::PrimitiveArray)) fail("unknown member type");
            binaryTypes.push_back(static_cast<BinaryType>(t));
        }
        for (BinaryType t : binaryTypes) info->memberTypes.push_back(memberTypeInfo(t));
    }
    if (!system) info->libraryId = i32();
    if (!system && !m_graph.libraries.count(info->libraryId)) fail("class of an unknown library");
    return info;
}

// Only primitives, primitive arrays and the two class types have extra info; the other types must
// consume nothing here.
MemberType NrbfReader::memberTypeInfo(BinaryType type) {
    MemberType m;
    m.binary = type;
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            const uint8_t p = u8();
            // Null and String are refused because primitiveValue has no way to read them.
            if (!isKnownPrimitive(p) || p == uint8_t(Primitive::Null) || p == uint8_t(Primitive::String))
                fail("unknown primitive type");
            m.primitive = static_cast<Primitive>(p);
            break;
        }
        case BinaryType::SystemClass: m.className = lengthPrefixedString(); break;
        case BinaryType::Class:
            m.className = lengthPrefixedString();
            m.libraryId = i32();
            break;
        default: break;
    }
    return m;
}

int32_t NrbfReader::classRecord(Record type, int depth) {
    const int32_t id = i32();
    std::shared_ptr<const ClassInfo> info;
    // This record holds just its own id and that of an earlier class object, whose metadata it
    // shares instead of repeating.
    if (type == Record::ClassWithId) {
        const int32_t metadataId = i32();
        auto it = m_classInfos.find(metadataId);
        if (it == m_classInfos.end()) fail("class refers to metadata it has not seen");
        info = it->second;
    } else {
        info = classInfo(type == Record::SystemClassWithMembersAndTypes, true);
    }
    // Filed under this object's id before its members are read, so a nested record can already
    // refer to it: object 2 may contain a ClassWithId 3 that points to metadata 2. Objects made
    // from shared metadata can serve as the source in turn.
    m_classInfos[id] = info;
    // Register first so the id is taken before the members are read (they may nest records).
    ClassObject& object = addObject(id, Object::Kind::Class).klass;
    object.info = info;
    object.values.reserve(info->memberTypes.size());
    // Values are stored in the order of the member types, so an index from ClassInfo::indexOf also
    // fits this vector.
    for (const MemberType& m : info->memberTypes) object.values.push_back(memberValue(m, depth + 1));
    return id;
}

int32_t NrbfReader::arrayRecord(Record type, int depth) {
    const int32_t id = i32();
    ArrayObject array;
    // Only BinaryArray spells out shape, rank and item type. The three short forms have one
    // length, and the record type settles the item type, apart from the primitive's type byte.
    if (type == Record::BinaryArray) {
        const uint8_t shape = u8();
        if (shape > uint8_t(ArrayShape::RectangularOffset)) fail("unknown array shape");
        array.shape = static_cast<ArrayShape>(shape);
        const int32_t rank = i32();
        if (rank < 1 || rank > 32) fail("array rank out of range");
        for (int32_t i = 0; i < rank; ++i) array.lengths.push_back(i32());
        const bool offset = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                            array.shape == ArrayShape::RectangularOffset;
        // Lower bounds are read to keep the cursor in step and then dropped; item indexes count
        // from 0 whatever the bounds say.
        if (offset)
            for (int32_t i = 0; i < rank; ++i) i32();
        const uint8_t t = u8();
        if (t > uint8_t(BinaryType::PrimitiveArray)) fail("unknown array item type");
        array.itemType = memberTypeInfo(static_cast<BinaryType>(t));
    } else {
        array.lengths.push_back(i32());
        if (type == Record::ArraySinglePrimitive) {
            const uint8_t p = u8();
            if (!isKnownPrimitive(p) || p == uint8_t(Primitive::Null) || p == uint8_t(Primitive::String))
                fail("unknown primitive type");
            array.itemType.binary = BinaryType::Primitive;
            array.itemType.primitive = static_cast<Primitive>(p);
        } else {
            array.itemType.binary = type == Record::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
    }
    // Testing after each factor keeps the product within 31 bits before the next multiplication,
    // so int64 cannot overflow. Lengths 65536 by 65536 give 4294967296 and fail; a length of 0
    // makes an empty array.
    array.count = 1;
    for (int32_t n : array.lengths) {
        if (n < 0) fail("negative array length");
        array.count *= n;
        if (array.count > std::numeric_limits<int32_t>::max()) fail("array too large");
    }
    // The id is taken before the items are read, so a nested record cannot claim it. The items
    // gather in the local array, and the stored object receives them only once they are complete.
    Object& stored = addObject(id, Object::Kind::Array);
    arrayItems(array, depth + 1);
    stored.array = std::make_unique<ArrayObject>(std::move(array));
    return id;
}

void NrbfReader::arrayItems(ArrayObject& array, int depth) {
    // With 30 bytes left, an Int32 array may claim at most 30 / 4 = 7 items; the check comes
    // before the reserve so that a false count allocates nothing.
    if (array.itemType.binary == BinaryType::Primitive) {
        // Raw values back to back: the count must fit in what is left.
        if (size_t(array.count) > remaining() / minimumSize(array.itemType.primitive)) fail("array longer than the stream");
        array.items.reserve(size_t(array.count));
        for (int64_t i = 0; i < array.count; ++i) array.items.emplace_back(i, primitiveValue(array.itemType.primitive));
        return;
    }
    // i is the flat index across all dimensions. Five slots written as a value, a null run of 3
    // and a value give items at 0 and 4.
    int64_t i = 0;
    while (i < array.count) {
        const auto type = static_cast<Record>(u8());
        if (type == Record::ObjectNullMultiple256 || type == Record::ObjectNullMultiple) {
            const int64_t run = type == Record::ObjectNullMultiple256 ? int64_t(u8()) : int64_t(i32());
            // A run below 1 would stall the index or move it back, and one past the end would
            // cover slots the array does not have.
            if (run < 1 || run > array.count - i) fail("null run out of range");
            i += run;
            continue;
        }
        --m_pos;  // let the value reader see the record type again
        Value v = recordValue(depth);
        // A single null is left out as well, but i still advances, so later items keep their true
        // index.
        if (v.kind != Value::Kind::Null) array.items.emplace_back(i, std::move(v));
        ++i;
    }
}

// A primitive member is bare bytes whose type is known from the metadata; any other member starts
// with a record type byte.
Value NrbfReader::memberValue(const MemberType& type, int depth) {
    if (type.binary == BinaryType::Primitive) return primitiveValue(type.primitive);
    return recordValue(depth);
}

// Loops only to pass over library records, which may stand in front of a value. Null runs are not
// accepted here: they reach objectRecord and fail, since just arrayItems can spread them over
// several slots.
Value NrbfReader::recordValue(int depth) {
    for (;;) {
        const auto type = static_cast<Record>(u8());
        switch (type) {
            case Record::BinaryLibrary: library(); continue;
            case Record::ObjectNull: return Value::null();
            case Record::MemberReference: {
                const int32_t id = i32();
                if (id == 0) fail("reference to object 0");
                return Value::ref(id);
            }
            // A primitive in a slot not declared as one brings its own type byte.
            case Record::MemberPrimitiveTyped: {
                const uint8_t p = u8();
                if (!isKnownPrimitive(p) || p == uint8_t(Primitive::Null) || p == uint8_t(Primitive::String))
                    fail("unknown primitive type");
                return primitiveValue(static_cast<Primitive>(p));
            }
            default: return Value::ref(objectRecord(type, depth));
        }
    }
}

// Narrow signed types are cast to their own width first so the sign carries over: SByte FF becomes
// -1, while Byte FF stays 255.
Value NrbfReader::primitiveValue(Primitive type) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.primitive = type;
    switch (type) {
        case Primitive::Boolean: v.integer = u8() != 0; break;
        case Primitive::Byte: v.integer = u8(); break;
        case Primitive::SByte: v.integer = int8_t(u8()); break;
        case Primitive::Char: v.integer = int64_t(utf8Char()); break;
        case Primitive::Int16: v.integer = int16_t(uint16_t(u64(2))); break;
        case Primitive::UInt16: v.integer = int64_t(u64(2)); break;
        case Primitive::Int32: v.integer = i32(); break;
        case Primitive::UInt32: v.integer = int64_t(u64(4)); break;
        case Primitive::Int64:
        case Primitive::TimeSpan:
        case Primitive::DateTime: v.integer = i64(); break;
        // Values from 2^63 up turn negative here; a reader has to cast back to uint64_t to get the
        // number.
        case Primitive::UInt64: v.integer = int64_t(u64(8)); break;
        case Primitive::Single: v.real = double(bitsAs<float>(uint32_t(u64(4)))); break;
        case Primitive::Double: v.real = bitsAs<double>(u64(8)); break;
        case Primitive::Decimal:
            // A decimal is stored as text in the stream. It is appended first, so size() - 1 is
            // its index: 0 for the first one.
            m_graph.decimals.push_back(lengthPrefixedString());
            v.integer = int64_t(m_graph.decimals.size() - 1);
            break;
        default: fail("unknown primitive type");
    }
    return v;
}
