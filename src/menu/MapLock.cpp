/*
 * Opens a lock when the record's star total reaches the threshold for its idx, and otherwise shows
 * a message with the number needed. An opening is recorded and saved at once, while the object
 * stays until the delayed Unactive call; on a later start onStart switches it off directly.
 */
#include "menu/MapLock.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "menu/MenuKit.h"
#include "menu/MessageBox.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

void MapLock::onCreate() {
    m_anim = gameObject().getComponent<eng::Animator>();
    // Bound here so that unlockLock can invoke it by name.
    bindMethod("Unactive", [this] { unactive(); });
}

void MapLock::onStart() {
    SavingScript* r = SavingScript::instance;
    if (r && size_t(idx) < r->unlockedLocks.size() && r->unlockedLocks[size_t(idx)] == 1) {
        unlocked = true;
        gameObject().setActive(false);
    }
}

bool MapLock::containsTap(eng::Vec2 w) const {
    const eng::Vec2 p = transform().position().xy();
    return std::abs(w.x - p.x) <= kTapHalfSize.x && std::abs(w.y - p.y) <= kTapHalfSize.y;
}

void MapLock::unlockLock() {
    SavingScript* r = SavingScript::instance;
    if (!r || unlocked) return;
    // A lock with no threshold in the list needs 0 stars.
    const int need = size_t(idx) < r->starsToUnlockMap.size() ? r->starsToUnlockMap[size_t(idx)] : 0;
    if (r->stars < need) {
        if (MessageBox::Instance)
            MessageBox::Instance->showMessage(menukit::tr("lock_cant_title"),
                                              menukit::tr("you_need") + " " + std::to_string(need) + "<sprite=5> " +
                                                  menukit::tr("lock_cant_desc"),
                                              true);
        return;
    }
    if (m_anim) m_anim->play("lock_open");
    invoke("Unactive", kOpenTime);
    // Set while the opening clip still plays, so another tap during those 2.2 s returns at the
    // top.
    unlocked = true;
    // Grows the list with closed entries: with 2 entries and idx 4 it becomes 5 long, and entries
    // 2 and 3 stay 0.
    if (r->unlockedLocks.size() <= size_t(idx)) r->unlockedLocks.resize(size_t(idx) + 1, 0);
    r->unlockedLocks[size_t(idx)] = 1;
    if (idx == 1 && WorldMap::Instance && WorldMap::Instance->hand2) WorldMap::Instance->hand2->setActive(false);
    r->saveAllData();
}

void MapLock::unactive() { gameObject().setActive(false); }
