#pragma once
// Reads a binary-formatter stream ([MS-NRBF]) into an NrbfGraph. Every length
// and count in the stream is checked against the bytes that are left, nesting
// is bounded, and anything malformed throws NrbfError: a hostile file can make
// the read fail, never make it allocate wildly or run off the buffer.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "progress/NrbfGraph.h"

class NrbfReader {
public:
    static NrbfGraph read(std::span<const uint8_t> bytes);

private:
    explicit NrbfReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    NrbfGraph run();

    // Raw fields.
    [[noreturn]] void fail(const std::string& what) const;
    void need(size_t n) const;
    size_t remaining() const { return m_bytes.size() - m_pos; }
    uint8_t u8();
    int32_t i32();
    int64_t i64();
    uint64_t u64(int size);
    std::string lengthPrefixedString();
    char32_t utf8Char();

    // Records.
    void header();
    void library();
    int32_t objectRecord(nrbf::Record type, int depth);
    std::shared_ptr<const nrbf::ClassInfo> classInfo(bool system, bool withTypes);
    nrbf::MemberType memberTypeInfo(nrbf::BinaryType type);
    int32_t classRecord(nrbf::Record type, int depth);
    int32_t arrayRecord(nrbf::Record type, int depth);
    void arrayItems(nrbf::ArrayObject& array, int depth);
    nrbf::Value memberValue(const nrbf::MemberType& type, int depth);
    nrbf::Value recordValue(int depth);
    nrbf::Value primitiveValue(nrbf::Primitive type);
    nrbf::Object& addObject(int32_t id, nrbf::Object::Kind kind);

    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    NrbfGraph m_graph;
    std::unordered_map<int32_t, std::shared_ptr<const nrbf::ClassInfo>> m_classInfos;
};
