/*
 * Emits a binary-formatter stream record by record, in the layout NrbfReader parses. The caller
 * supplies ids and order: header first, a library before a class that names it, an object with
 * full type info before classWithId borrows its layout, messageEnd last. Class and array records
 * stop after their description, so the caller must write the member values or items next.
 */
#include "progress/NrbfWriter.h"

using namespace nrbf;

void NrbfWriter::int32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) byte(uint8_t(u >> (8 * i)));
}

void NrbfWriter::lengthPrefixedString(std::string_view utf8) {
    auto length = static_cast<uint32_t>(utf8.size());
    // Seven bits per byte, low group first, high bit set while more follow: 300 becomes AC 02. The
    // do-while makes an empty text still write its zero length byte.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        byte(b);
    } while (length);
    m_out.insert(m_out.end(), utf8.begin(), utf8.end());
}

void NrbfWriter::header(int32_t rootId) {
    record(Record::SerializedStreamHeader);
    int32(rootId);
    int32(-1);  // header id: the formatter writes -1 when there are no remoting headers
    int32(1);
    int32(0);
}

void NrbfWriter::library(int32_t id, std::string_view name) {
    record(Record::BinaryLibrary);
    int32(id);
    lengthPrefixedString(name);
}

void NrbfWriter::classInfo(int32_t id, const ClassInfo& info) {
    int32(id);
    lengthPrefixedString(info.name);
    int32(int32_t(info.memberNames.size()));
    for (const auto& name : info.memberNames) lengthPrefixedString(name);
}

void NrbfWriter::typeInfo(const MemberType& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: byte(uint8_t(type.primitive)); break;
        case BinaryType::SystemClass: lengthPrefixedString(type.className); break;
        case BinaryType::Class:
            lengthPrefixedString(type.className);
            int32(type.libraryId);
            break;
        default: break;
    }
}

// Two passes, because the format wants all type bytes together before any extra info.
void NrbfWriter::memberTypes(const ClassInfo& info) {
    for (const auto& t : info.memberTypes) byte(uint8_t(t.binary));
    for (const auto& t : info.memberTypes) typeInfo(t);
}

void NrbfWriter::classWithMembersAndTypes(int32_t id, const ClassInfo& info) {
    record(Record::ClassWithMembersAndTypes);
    classInfo(id, info);
    memberTypes(info);
    // The library id comes after the member types; system classes have none.
    int32(info.libraryId);
}

void NrbfWriter::systemClassWithMembersAndTypes(int32_t id, const ClassInfo& info) {
    record(Record::SystemClassWithMembersAndTypes);
    classInfo(id, info);
    memberTypes(info);
}

void NrbfWriter::classWithId(int32_t id, int32_t metadataId) {
    record(Record::ClassWithId);
    int32(id);
    int32(metadataId);
}

void NrbfWriter::objectString(int32_t id, std::string_view utf8) {
    record(Record::BinaryObjectString);
    int32(id);
    lengthPrefixedString(utf8);
}

void NrbfWriter::memberReference(int32_t id) {
    record(Record::MemberReference);
    int32(id);
}

// Picks the shortest record: 1 takes a single byte, 2 to 255 take two, larger runs five. Zero or
// less writes nothing, so callers need no check of their own.
void NrbfWriter::nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        record(Record::ObjectNull);
    } else if (count < 256) {
        record(Record::ObjectNullMultiple256);
        byte(uint8_t(count));
    } else {
        record(Record::ObjectNullMultiple);
        int32(count);
    }
}

// Writes no lower bounds, so the shape must be one of the three without offsets. Items follow in a
// number equal to the product of the lengths.
void NrbfWriter::binaryArray(int32_t id, ArrayShape shape, const std::vector<int32_t>& lengths,
                             const MemberType& itemType) {
    record(Record::BinaryArray);
    int32(id);
    byte(uint8_t(shape));
    int32(int32_t(lengths.size()));
    for (int32_t n : lengths) int32(n);
    byte(uint8_t(itemType.binary));
    typeInfo(itemType);
}

void NrbfWriter::messageEnd() { record(Record::MessageEnd); }
