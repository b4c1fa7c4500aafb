#pragma once
// Writes the records of a binary-formatter stream ([MS-NRBF]) into a buffer.
// The caller lays out the graph (which record comes when, which ids); this
// class gets the bytes of each record right.
#include <cstdint>
#include <string_view>
#include <vector>

#include "progress/NrbfGraph.h"

class NrbfWriter {
public:
    void header(int32_t rootId);
    void library(int32_t id, std::string_view name);
    // The class records write their metadata; the member values follow through the calls below.
    void classWithMembersAndTypes(int32_t id, const nrbf::ClassInfo& info);
    void systemClassWithMembersAndTypes(int32_t id, const nrbf::ClassInfo& info);
    void classWithId(int32_t id, int32_t metadataId);
    void objectString(int32_t id, std::string_view utf8);
    void memberReference(int32_t id);
    // count nulls in a row, in the shortest form the format has for them.
    void nulls(int32_t count);
    void binaryArray(int32_t id, nrbf::ArrayShape shape, const std::vector<int32_t>& lengths,
                     const nrbf::MemberType& itemType);
    void int32(int32_t value);
    void messageEnd();

    const std::vector<uint8_t>& bytes() const { return m_out; }
    std::vector<uint8_t> take() { return std::move(m_out); }

private:
    void byte(uint8_t b) { m_out.push_back(b); }
    void record(nrbf::Record r) { byte(uint8_t(r)); }
    void lengthPrefixedString(std::string_view utf8);
    void classInfo(int32_t id, const nrbf::ClassInfo& info);
    void memberTypes(const nrbf::ClassInfo& info);
    void typeInfo(const nrbf::MemberType& type);

    std::vector<uint8_t> m_out;
};
