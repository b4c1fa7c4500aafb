// The save file's codec on its own: our writer's bytes, our reader on files the
// other side wrote (fixtures captured from it), and hostile streams.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "progress/BinarySerializer.h"
#include "progress/DataState.h"
#include "progress/NrbfError.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Entries go in through addItem, in the order given, so capacity() and version() advance as they
// would in the running store; five entries leave them at 8 and 5.
DataState stateOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
    DataState s;
    for (auto& [k, v] : entries) s.addItem(SaveData(k, v));
    return s;
}

void put32(Bytes& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// The start of every stream: header with root 1, then the game's library record.
Bytes prologue() {
    // No end record is written here, so a test can append records of its own. The library takes id
    // 2, which is the libraryId the classes below name, and the object given id 1 is the root that
    // decoding starts from.
    NrbfWriter w;
    w.header(1);
    w.library(2, "CarrotTrail, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    return w.take();
}

}  // namespace

TEST(NrbfCodec, EmptyStoreMatchesTheFormattersOwnBytes) {
    // Captured from the reference formatter for `new DataState()` under the library name "CarrotTrail".
    const Bytes bytes = BinarySerializer::encode(DataState{});
    // An ASSERT, because the comparison below steps back from the end of the buffer and would read
    // outside one that is too short. The size is also the only check here on the 393 bytes between
    // the 23 of the head and the 29 of the tail.
    ASSERT_EQ(bytes.size(), 0x1BDu);
    const uint8_t tail[] = {0x07, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x04, 0x08, 'S',  'a',  'v',  'e',  'D',  'a',  't',  'a',  0x02, 0x00, 0x00, 0x00, 0x0b};
    EXPECT_EQ(0, std::memcmp(bytes.data() + bytes.size() - sizeof tail, tail, sizeof tail));
    const uint8_t head[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x02, 0x00, 0x00, 0x00, 0x42};
    EXPECT_EQ(0, std::memcmp(bytes.data(), head, sizeof head));
}

TEST(NrbfCodec, RoundTripKeepsEntriesOrderCapacityAndVersion) {
    DataState s = stateOf({{"A1", "k"}, {"", ""}, {"DateString", "wjijnhbclo"}, {"名前", "üñï €"}, {"A5", "x"}});
    const DataState back = BinarySerializer::decode(BinarySerializer::encode(s));
    EXPECT_EQ(back.items, s.items);
    EXPECT_EQ(back.capacity(), 8);
    EXPECT_EQ(back.version(), 5);
}

TEST(NrbfCodec, LoadedListGrowsLikeTheFormattersList) {
    DataState s = stateOf({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    ASSERT_EQ(s.capacity(), 8);
    DataState loaded = BinarySerializer::decode(BinarySerializer::encode(s));
    // The first three fill the loaded capacity of 8 and the ninth entry doubles it to 16. A reader
    // that trimmed the list to its five entries would grow from 5 to 10 instead.
    for (const char* k : {"f", "g", "h", "i"}) loaded.addItem(SaveData(k, "v"));
    // Encoding once more checks that the grown capacity and version reach the file, not just
    // memory; the version runs on from the loaded 5 to 9.
    const DataState next = BinarySerializer::decode(BinarySerializer::encode(loaded));
    EXPECT_EQ(next.items.size(), 9u);
    EXPECT_EQ(next.capacity(), 16);
    EXPECT_EQ(next.version(), 9);
}

TEST(NrbfCodec, GrowthRuleFromEmpty) {
    DataState s;
    std::vector<int> capacities;
    for (int i = 0; i < 9; ++i) {
        s.addItem(SaveData(std::to_string(i), ""));
        capacities.push_back(s.capacity());
    }
    // The first entry takes the capacity from 0 to 4; after that it doubles when an entry finds
    // the list full, so the fifth gives 8 and the ninth 16.
    EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
}

TEST(NrbfCodec, ReadsSharedStringsAndNullValuesAsTheFormatterWritesThem) {
    // Shape of the formatter's output when two entries share one string instance
    // (the second is a reference) and one value is null.
    Bytes b = prologue();
    NrbfWriter w;
    // The types are filled in below, once listType exists. They must match the member names in
    // number and order, since a class record is followed by bare values in that same order.
    nrbf::ClassInfo root{"DataState", {"items"}, {}, 2, false};
    nrbf::MemberType listType;
    listType.binary = nrbf::BinaryType::SystemClass;
    listType.className = BinarySerializer::listTypeName();
    root.memberTypes = {listType};
    w.classWithMembersAndTypes(1, root);
    w.memberReference(3);
    nrbf::ClassInfo list{BinarySerializer::listTypeName(), {"_items", "_size", "_version"}, {}, 0, true};
    nrbf::MemberType arrayType;
    arrayType.binary = nrbf::BinaryType::Class;
    arrayType.className = "SaveData[]";
    arrayType.libraryId = 2;
    nrbf::MemberType int32Type;
    int32Type.binary = nrbf::BinaryType::Primitive;
    int32Type.primitive = nrbf::Primitive::Int32;
    list.memberTypes = {arrayType, int32Type, int32Type};
    w.systemClassWithMembersAndTypes(3, list);
    w.memberReference(4);
    // _size, then _version. The 7 differs from the three entries, so a reader that counted entries
    // instead of reading the stored version would fail the last check.
    w.int32(3);
    w.int32(7);
    nrbf::MemberType entryType = arrayType;
    entryType.className = "SaveData";
    w.binaryArray(4, nrbf::ArrayShape::Single, {4}, entryType);
    // Entries out of id order and after the array, as the formatter's queue writes them.
    w.memberReference(5);
    w.memberReference(6);
    w.memberReference(7);
    // Three references and this one null fill the four slots of the array. Its length is what
    // comes back as the capacity of 4, while _size limits the entries to three.
    w.nulls(1);
    nrbf::MemberType str;
    str.binary = nrbf::BinaryType::String;
    nrbf::ClassInfo entry{"SaveData", {"<Key>k__BackingField", "<Value>k__BackingField"}, {str, str}, 2, false};
    w.classWithMembersAndTypes(5, entry);
    w.objectString(10, "A1");
    w.objectString(11, "xy");
    w.classWithId(6, 5);
    w.objectString(12, "A2");
    w.memberReference(11);
    w.classWithId(7, 5);
    w.objectString(13, "A3");
    w.nulls(1);
    w.messageEnd();
    const Bytes rest = w.take();
    b.insert(b.end(), rest.begin(), rest.end());

    const DataState s = BinarySerializer::decode(b);
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[1], SaveData("A2", "xy"));
    EXPECT_EQ(s.items[2], SaveData("A3", ""));
    EXPECT_EQ(s.capacity(), 4);
    EXPECT_EQ(s.version(), 7);
}

TEST(NrbfCodec, GridMatchesTheFormattersBytesAndRoundTrips) {
    IntGrid g(2, 3);
    g.values = {1, 2, 3, 4, 5, 6};
    // Captured from the reference formatter for new int[,]{{1,2,3},{4,5,6}}.
    const Bytes expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x00, 0x02,
                            0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00, 0x00, 0x00, 0x02,
                            0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00,
                            0x00, 0x06, 0x00, 0x00, 0x00, 0x0b};
    EXPECT_EQ(BinarySerializer::encodeGrid(g), expected);
    EXPECT_EQ(BinarySerializer::decodeGrid(expected), g);
    EXPECT_EQ(BinarySerializer::decodeGrid(BinarySerializer::encodeGrid(IntGrid(0, 0))), IntGrid(0, 0));
    // Both streams are well formed; each decoder has to refuse the one it gets because the root is
    // of the other's kind.
    EXPECT_THROW(BinarySerializer::decodeGrid(BinarySerializer::encode(DataState{})), NrbfError);
    EXPECT_THROW(BinarySerializer::decode(expected), NrbfError);
}

TEST(NrbfCodec, RefusesMalformedStreams) {
    const Bytes good = BinarySerializer::encode(stateOf({{"A1", "k"}, {"A2", "j"}}));
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"truncated", Bytes(good.begin(), good.end() - 1)});
    cases.push_back({"no header", Bytes(good.begin() + 1, good.end())});
    {
        Bytes b = prologue();
        b.push_back(6);  // a string claiming 2 GiB of text
        put32(b, 1);
        // Each byte carries seven bits of the length, lowest group first, and a set top bit means
        // another byte follows: four groups of 127 and a last 7 make 2147483647. No text follows.
        for (uint8_t x : {0xff, 0xff, 0xff, 0xff, 0x07}) b.push_back(x);
        cases.push_back({"huge string length", b});
    }
    {
        Bytes b = prologue();
        b.push_back(15);  // a primitive array claiming a billion ints
        put32(b, 1);
        // No elements follow, so a reader that allocated from the count alone would ask for 4 GiB,
        // 2^30 times four bytes, before it noticed.
        put32(b, 1 << 30);
        b.push_back(8);
        cases.push_back({"huge primitive array", b});
    }
    {
        Bytes b = prologue();
        b.push_back(16);  // object array of 3 with a null run of 200
        put32(b, 1);
        put32(b, 3);
        b.push_back(13);
        b.push_back(200);
        b.push_back(11);
        cases.push_back({"null run past the end", b});
    }
    {
        Bytes b = prologue();
        b.push_back(5);  // class with two billion members
        put32(b, 1);
        b.push_back(1);
        b.push_back('X');
        put32(b, 0x7fffffff);
        cases.push_back({"huge member count", b});
    }
    {
        Bytes b = prologue();
        b.push_back(1);  // class by metadata that was never seen
        put32(b, 1);
        put32(b, 99);
        b.push_back(11);
        cases.push_back({"unknown metadata", b});
    }
    {
        Bytes b = prologue();
        b.push_back(6);
        put32(b, 1);
        b.push_back(0);
        b.push_back(6);  // the same id twice
        put32(b, 1);
        b.push_back(0);
        b.push_back(11);
        cases.push_back({"duplicate id", b});
    }
    {
        // Nested value-type records a thousand deep must not exhaust the stack.
        Bytes b = prologue();
        nrbf::MemberType obj;
        obj.binary = nrbf::BinaryType::Object;
        NrbfWriter w;
        w.classWithMembersAndTypes(1, nrbf::ClassInfo{"N", {"n"}, {obj}, 2, false});
        // Each object is the value of the member n of the one before it, so ids 1 to 999 go one
        // level deeper each time.
        for (int i = 2; i < 1000; ++i) w.classWithId(i, 1);
        const Bytes rest = w.take();
        b.insert(b.end(), rest.begin(), rest.end());
        cases.push_back({"deep nesting", b});
    }
    {
        DataState s;
        Bytes b = BinarySerializer::encode(stateOf({{"A1", "k"}}));
        // Point the list's _size (right after the array reference) beyond the array.
        const Bytes needle = {0x09, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
        auto it = std::search(b.begin(), b.end(), needle.begin(), needle.end());
        ASSERT_NE(it, b.end());
        // The five bytes before it are the array reference, so index 5 is the low byte of _size.
        // It goes from 1 to 9, while an array grown for one entry has four slots.
        it[5] = 9;
        cases.push_back({"size beyond capacity", b});
    }
    // Only NrbfError counts: a std::bad_alloc or another exception from one of the oversized
    // claims fails the case too.
    for (const auto& c : cases) EXPECT_THROW(BinarySerializer::decode(c.bytes), NrbfError) << c.name;
}

TEST(NrbfCodec, RefusesAForeignRoot) {
    Bytes b = prologue();
    nrbf::MemberType str;
    str.binary = nrbf::BinaryType::String;
    NrbfWriter w;
    w.classWithMembersAndTypes(1, nrbf::ClassInfo{"Settings", {"name"}, {str}, 2, false});
    w.objectString(2, "x");
    w.messageEnd();
    const Bytes rest = w.take();
    b.insert(b.end(), rest.begin(), rest.end());
    try {
        BinarySerializer::decode(b);
        FAIL() << "a Settings root was accepted";
    } catch (const NrbfError& e) {
        // Other malformed input raises an NrbfError as well, so the text is checked to be sure
        // that the root caused the refusal.
        EXPECT_NE(std::string(e.what()).find("not a DataState"), std::string::npos) << e.what();
    }
}
