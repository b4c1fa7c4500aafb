#pragma once
// The data folder in the page's IndexedDB: the page copies the folder there one
// copy at a time (Module.ctKeep), and tells the game when a copy it asked for is
// done or failed (ct_kept). A copy asked for while one runs waits for the next,
// so each answer covers everything written before it was asked for.
#include <cstdint>
#include <map>

#include "engine/Storage.h"

namespace eng {

class WebStorage : public Storage {
public:
    void keep(Kept kept) override;
    // The page's answer to the copy numbered `id`.
    static void answered(uint32_t id, bool kept);

private:
    static std::map<uint32_t, Kept>& waiting();
    uint32_t m_next = 1;
};

}  // namespace eng
