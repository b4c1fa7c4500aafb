// libFuzzer target for the save-file reader: any bytes must either decode or
// be refused with NrbfError; no crash, no leak, no large allocation.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "progress/BinarySerializer.h"
#include "progress/NrbfError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    try {
        const DataState state = BinarySerializer::decode(bytes);
        // Whatever loads must write and load back to the same entries.
        const DataState again = BinarySerializer::decode(BinarySerializer::encode(state));
        if (again.items != state.items || again.capacity() != state.capacity() || again.version() != state.version())
            __builtin_trap();
    } catch (const NrbfError&) {
    }
    try {
        BinarySerializer::decodeGrid(bytes);
    } catch (const NrbfError&) {
    }
    return 0;
}
