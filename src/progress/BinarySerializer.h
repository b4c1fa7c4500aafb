#pragma once
// Reads and writes the save file: the DataState as a binary-formatter object
// graph (root "DataState", its generic list of "SaveData", the list's array).
// Writing goes through a temporary file of its own that is flushed to storage and
// then renamed over the old one, so a save cut short, or two saves at once, leave
// a whole file: the previous one or the new one.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "progress/DataState.h"
#include "progress/IntGrid.h"

class BinarySerializer {
public:
    // False (with a log line) when the file could not be written; the old file is then untouched.
    static bool saveBinary(const DataState& state, const std::string& dataPath);
    // Throws SaveFileUnreadable when the file cannot be opened or read, or is not a
    // plain file; NrbfError when it was read and is not a DataState graph.
    static DataState loadBinary(const std::string& dataPath);

    static std::vector<uint8_t> encode(const DataState& state);
    static DataState decode(std::span<const uint8_t> bytes);

    // A lone int[,] graph, for the record's array helpers.
    static std::vector<uint8_t> encodeGrid(const IntGrid& grid);
    static IntGrid decodeGrid(std::span<const uint8_t> bytes);

    // "System.Collections.Generic.List`1[[SaveData, <full library name>]]"
    static std::string listTypeName();

    // Files larger than this are not save files of ours.
    static constexpr size_t kMaxFileSize = 64u << 20;
};
