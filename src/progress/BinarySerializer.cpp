/*
 * Turns a DataState or an IntGrid into a binary-formatter graph and back, and moves the
 * DataState's bytes to and from disk. Saving runs encode and hands the finished bytes to SafeFile.
 * Loading reads the file into memory, and decode parses it into an NrbfGraph, then follows
 * references from the root to the list, its array and the entries. Both directions depend on the
 * same class and member names, so a name changed on one side must change on the other. Unexpected
 * content ends in an NrbfError naming the part that did not fit.
 */
#include "progress/BinarySerializer.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/SafeFile.h"
#include "progress/NrbfError.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "progress/SaveFileSettings.h"
#include "progress/SaveFileUnreadable.h"

using namespace nrbf;

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kListId = 3;
constexpr int32_t kArrayId = 4;
// Entries take the ids from 5 up and their strings the ids after the last entry: with three
// entries, the entries are 5 to 7 and the strings 8 to 13.
constexpr int32_t kFirstEntryId = 5;

// The names the C# compiler gives the hidden fields behind the properties Key and Value. They are
// part of the file format and must match to the letter.
const char* kKeyMember = "<Key>k__BackingField";
const char* kValueMember = "<Value>k__BackingField";

MemberType classType(std::string name, int32_t library) {
    MemberType t;
    t.binary = BinaryType::Class;
    t.className = std::move(name);
    t.libraryId = library;
    return t;
}

MemberType primitiveType(Primitive p) {
    MemberType t;
    t.binary = BinaryType::Primitive;
    t.primitive = p;
    return t;
}

MemberType stringType() {
    MemberType t;
    t.binary = BinaryType::String;
    return t;
}

// --- reading helpers: each names what it expected, so the log line says why a file was refused

const ClassObject& classAt(const NrbfGraph& g, const Value& v, const char* what) {
    if (v.kind != Value::Kind::Reference) throw NrbfError(std::string(what) + " is not an object");
    const Object* o = g.find(v.reference);
    if (!o || o->kind != Object::Kind::Class) throw NrbfError(std::string(what) + " is missing or not a class");
    return o->klass;
}

const Value& member(const ClassObject& c, const char* name) {
    // Checks the value count as well as the name, since the names come from metadata that entries
    // may share while the values belong to this one object.
    const int i = c.info->indexOf(name);
    if (i < 0 || size_t(i) >= c.values.size())
        throw NrbfError("class " + c.info->name + " has no member " + name);
    return c.values[size_t(i)];
}

int32_t int32Member(const ClassObject& c, const char* name) {
    const Value& v = member(c, name);
    if (v.kind != Value::Kind::Primitive || v.primitive != Primitive::Int32)
        throw NrbfError(std::string(name) + " is not a 32-bit integer");
    return int32_t(v.integer);
}

std::string stringAt(const NrbfGraph& g, const Value& v, const char* what) {
    // A null text is read as an empty one, so it is written back as an empty string and no longer
    // as null.
    if (v.kind == Value::Kind::Null) return {};
    if (v.kind == Value::Kind::Reference) {
        const Object* o = g.find(v.reference);
        if (o && o->kind == Object::Kind::String) return o->string.value;
    }
    throw NrbfError(std::string(what) + " is not a text");
}

}  // namespace

std::string BinarySerializer::listTypeName() {
    return "System.Collections.Generic.List`1[[SaveData, " + SaveFileSettings::fullLibraryName() + "]]";
}

std::vector<uint8_t> BinarySerializer::encode(const DataState& state) {
    const auto count = int32_t(state.items.size());
    // items is public and may have been filled without addItem, so the capacity can lag behind.
    // Raising it to the count keeps the number of nulls written below from going negative.
    const int32_t capacity = std::max(state.capacity(), count);
    const std::string listName = listTypeName();

    NrbfWriter w;
    w.header(kRootId);
    w.library(kLibraryId, SaveFileSettings::fullLibraryName());

    ClassInfo root;
    root.name = "DataState";
    root.memberNames = {"items"};
    MemberType listType;
    listType.binary = BinaryType::SystemClass;
    listType.className = listName;
    root.memberTypes = {listType};
    root.libraryId = kLibraryId;
    w.classWithMembersAndTypes(kRootId, root);
    // Member values follow their class record directly, in the order of memberNames. A reference
    // may name an object that comes later in the stream, as the list does here.
    w.memberReference(kListId);

    ClassInfo list;
    list.name = listName;
    list.memberNames = {"_items", "_size", "_version"};
    list.memberTypes = {classType("SaveData[]", kLibraryId), primitiveType(Primitive::Int32),
                        primitiveType(Primitive::Int32)};
    list.system = true;
    w.systemClassWithMembersAndTypes(kListId, list);
    w.memberReference(kArrayId);
    w.int32(count);
    w.int32(state.version());

    w.binaryArray(kArrayId, ArrayShape::Single, {capacity}, classType("SaveData", kLibraryId));
    for (int32_t i = 0; i < count; ++i) w.memberReference(kFirstEntryId + i);
    // The unused slots are written too, so the array keeps its full capacity: five entries in a
    // capacity of eight are followed by three nulls.
    w.nulls(capacity - count);

    ClassInfo entry;
    entry.name = "SaveData";
    entry.memberNames = {kKeyMember, kValueMember};
    entry.memberTypes = {stringType(), stringType()};
    entry.libraryId = kLibraryId;
    int32_t nextId = kFirstEntryId + count;
    for (int32_t i = 0; i < count; ++i) {
        // The first entry carries the class description; the later ones point to it by id and
        // write just their values.
        if (i == 0)
            w.classWithMembersAndTypes(kFirstEntryId, entry);
        else
            w.classWithId(kFirstEntryId + i, kFirstEntryId);
        // Key before value, as in entry.memberNames; swapping the two lines would swap the texts
        // when the file is read.
        w.objectString(nextId++, state.items[size_t(i)].key);
        w.objectString(nextId++, state.items[size_t(i)].value);
    }
    w.messageEnd();
    return w.take();
}

DataState BinarySerializer::decode(std::span<const uint8_t> bytes) {
    // The references taken below point into this graph, so it has to live until the texts have
    // been copied into the state.
    const NrbfGraph g = NrbfReader::read(bytes);
    const ClassObject& root = classAt(g, Value::ref(g.rootId), "the root");
    if (root.info->name != "DataState") throw NrbfError("the root is a " + root.info->name + ", not a DataState");
    const ClassObject& list = classAt(g, member(root, "items"), "items");
    // rfind from position 0 tests the start of the name only. The library name after the comma is
    // not compared, so a list written under another library name is still accepted.
    if (list.info->name.rfind("System.Collections.Generic.List`1[[SaveData,", 0) != 0)
        throw NrbfError("items is a " + list.info->name + ", not a list of SaveData");
    const int32_t size = int32Member(list, "_size");
    const int32_t version = int32Member(list, "_version");
    const Value& itemsRef = member(list, "_items");
    const Object* arrayObject = itemsRef.kind == Value::Kind::Reference ? g.find(itemsRef.reference) : nullptr;
    if (!arrayObject || arrayObject->kind != Object::Kind::Array || !arrayObject->array ||
        arrayObject->array->lengths.size() != 1)
        throw NrbfError("_items is not an array");
    const ArrayObject& array = *arrayObject->array;
    // _size counts the slots in use and array.count all slots, so a smaller _size is normal. This
    // check also bounds the reserve below.
    if (size < 0 || size > array.count) throw NrbfError("_size does not fit the array");

    DataState state;
    state.items.reserve(size_t(size));
    const ClassInfo* known = nullptr;  // entries share their metadata: look its names up once
    size_t k = 0, v = 0;
    for (int32_t i = 0; i < size; ++i) {
        // Each item carries its slot index, and a null slot leaves a gap. If slot 1 is null,
        // position 1 holds index 2 or nothing, and the file is refused.
        if (size_t(i) >= array.items.size() || array.items[size_t(i)].first != i)
            throw NrbfError("entry " + std::to_string(i) + " is null");
        const ClassObject& entry = classAt(g, array.items[size_t(i)].second, "an entry");
        if (entry.info.get() != known) {
            if (entry.info->name != "SaveData") throw NrbfError("an entry is a " + entry.info->name);
            // These two calls matter for their exceptions: once both pass, indexOf below cannot
            // return -1, which the cast would turn into a huge index.
            member(entry, kKeyMember);
            member(entry, kValueMember);
            known = entry.info.get();
            k = size_t(known->indexOf(kKeyMember));
            v = size_t(known->indexOf(kValueMember));
        }
        // Needed for every entry, even when the metadata is already known, because the number of
        // values can differ from object to object.
        if (std::max(k, v) >= entry.values.size()) throw NrbfError("an entry lacks its members");
        // Added directly and not through addItem, which would count a modification and grow the
        // capacity for each entry read.
        state.items.emplace_back(stringAt(g, entry.values[k], "a key"), stringAt(g, entry.values[v], "a value"));
    }
    // Comes after the entries are in place, since restoreListState raises the capacity to at least
    // the number of items it finds.
    state.restoreListState(int32_t(array.count), version);
    return state;
}

std::vector<uint8_t> BinarySerializer::encodeGrid(const IntGrid& grid) {
    NrbfWriter w;
    w.header(1);
    // The lengths announce rows * columns numbers, so grid.values must hold exactly that many: a
    // grid of 2 rows and 3 columns is followed by six.
    w.binaryArray(1, ArrayShape::Rectangular, {grid.rows, grid.columns}, primitiveType(Primitive::Int32));
    for (int32_t v : grid.values) w.int32(v);
    w.messageEnd();
    return w.take();
}

IntGrid BinarySerializer::decodeGrid(std::span<const uint8_t> bytes) {
    const NrbfGraph g = NrbfReader::read(bytes);
    const Object* o = g.find(g.rootId);
    if (!o || o->kind != Object::Kind::Array || !o->array || o->array->lengths.size() != 2 ||
        o->array->itemType.binary != BinaryType::Primitive || o->array->itemType.primitive != Primitive::Int32)
        throw NrbfError("the root is not a two-dimensional integer array");
    IntGrid grid(o->array->lengths[0], o->array->lengths[1]);
    // The index runs through the grid row by row: with 3 columns, index 4 is row 1, column 1.
    // Slots without an item keep the 0 from the constructor.
    for (const auto& [index, value] : o->array->items) grid.values[size_t(index)] = int32_t(value.integer);
    return grid;
}

bool BinarySerializer::saveBinary(const DataState& state, const std::string& dataPath) {
    const std::vector<uint8_t> bytes = encode(state);
    std::string error;
    if (!eng::SafeFile::replace(dataPath, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error)) {
        eng::Log::info("[SaveGame] --> Could not write the save file: " + dataPath + " (" + error +
                       "); the previous file is kept");
        return false;
    }
    return true;
}

DataState BinarySerializer::loadBinary(const std::string& dataPath) {
    // Not waited on: a pipe under the save's name would otherwise hold the start for ever.
    const int fd = ::open(dataPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing file ends here as well, so the caller sees it as unreadable and not as a damaged
    // save.
    if (fd < 0) throw SaveFileUnreadable(std::strerror(errno));
    struct Closer {
        int fd;
        // Closes the descriptor on every way out, including the exceptions thrown below and by
        // decode.
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asked of the open descriptor and not of the path, so type and size belong to the file being
    // read even if a save renames a new one into place meanwhile.
    struct stat st;
    if (::fstat(fd, &st) != 0) throw SaveFileUnreadable(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw SaveFileUnreadable("not a plain file");
    // Must come before the buffer is allocated, or the file's size alone would decide how much
    // memory is taken. A file of exactly kMaxFileSize still passes.
    if (uint64_t(st.st_size) > kMaxFileSize) throw NrbfError("the file is too large to be a save file");
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A signal interrupted the call before it read anything; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw SaveFileUnreadable(std::strerror(errno));
        if (n == 0) break;  // shorter than it was a moment ago: what is there is the file
        got += size_t(n);
    }
    // Drops the zero bytes left at the end when the file turned out shorter than fstat said.
    bytes.resize(got);
    return decode(bytes);
}
