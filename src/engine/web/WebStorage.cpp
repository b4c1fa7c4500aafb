#include "engine/web/WebStorage.h"

#include <emscripten.h>

namespace eng {

std::map<uint32_t, Storage::Kept>& WebStorage::waiting() {
    // Outlives the storage itself: the run's last saves are answered after it ended.
    static std::map<uint32_t, Kept> w;
    return w;
}

void WebStorage::keep(Kept kept) {
    const uint32_t id = m_next++;
    waiting()[id] = std::move(kept);
    // The page answers later, from its own task: never inside this call.
    const int asked = MAIN_THREAD_EM_ASM_INT({
        if (!Module.ctKeep) return 0;
        Module.ctKeep($0);
        return 1;
    }, id);
    if (!asked) {
        // A page that keeps nothing (a runner without IndexedDB): nothing lasts.
        Kept k = std::move(waiting()[id]);
        waiting().erase(id);
        k(false);
    }
}

void WebStorage::answered(uint32_t id, bool kept) {
    auto it = waiting().find(id);
    if (it == waiting().end()) return;
    Kept k = std::move(it->second);
    waiting().erase(it);
    k(kept);
}

}  // namespace eng

extern "C" {
// The page: the copy `id` reached IndexedDB (1) or did not (0).
EMSCRIPTEN_KEEPALIVE void ct_kept(unsigned id, int kept) { eng::WebStorage::answered(id, kept != 0); }
}
