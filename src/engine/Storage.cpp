#include "engine/Storage.h"

namespace eng {

namespace {

// A file renamed into place on a disk is already kept.
class Disk : public Storage {
public:
    void keep(Kept kept) override { kept(true); }
};

std::unique_ptr<Storage>& installed() {
    static std::unique_ptr<Storage> s;
    return s;
}

}  // namespace

void Storage::install(std::unique_ptr<Storage> storage) { installed() = std::move(storage); }

Storage& Storage::current() {
    static Disk disk;
    Storage* s = installed().get();
    return s ? *s : disk;
}

}  // namespace eng
