#pragma once
// Where the data folder lasts beyond the run. On a disk a file replaced whole
// (SafeFile) is kept once it is renamed; in a browser the folder lives in memory
// and is copied to the browser's own storage afterwards, which takes a moment
// and may fail (full, turned off). Whoever tells the player that something is
// saved asks here first and says so only when told it is kept.
#include <functional>
#include <memory>

namespace eng {

class Storage {
public:
    using Kept = std::function<void(bool kept)>;
    virtual ~Storage() = default;
    // Calls `kept` once everything the data folder holds now lasts (true), or
    // could not be made to last (false). Never before the caller returns to
    // the frame it runs in on a storage that waits; at once on a disk.
    virtual void keep(Kept kept) = 0;

    // The storage under the data folder; null puts the disk back.
    static void install(std::unique_ptr<Storage> storage);
    static Storage& current();
};

}  // namespace eng
