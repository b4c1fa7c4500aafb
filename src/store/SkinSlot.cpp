/*
 * Draws or hides one figure of the skins row as the panel's middle index moves. While enabled it
 * listens to two static events of the panel, and it drops both subscriptions when disabled, since
 * their callbacks hold this slot.
 */
#include "store/SkinSlot.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/SavingScript.h"
#include "store/SkinsPanel.h"

void SkinSlot::onCreate() { m_renderer = gameObject().getComponent<eng::SpriteRenderer>(); }

void SkinSlot::onStart() { CheckIfVisible(); }

void SkinSlot::onEnable() {
    m_reload = SkinsPanel::reloadSkinsEvent.add([this] {
        // The lock comes first: it may switch the lock icon on for a far figure, which
        // CheckIfVisible then hides again.
        CheckIfLocked();
        CheckIfVisible();
    });
    m_next = SkinsPanel::nextButtonEvent.add([this] { CheckIfVisible(); });
}

void SkinSlot::onDisable() {
    SkinsPanel::reloadSkinsEvent.remove(m_reload);
    SkinsPanel::nextButtonEvent.remove(m_next);
}

bool SkinSlot::drawn() const { return m_renderer && m_renderer->enabled(); }

void SkinSlot::CheckIfLocked() {
    const bool unlocked = SkinsPanel::IsUnlocked(idx);
    if (img_lock) img_lock->setActive(!unlocked);
    if (m_renderer) m_renderer->color = unlocked ? color_unlocked : color_locked;
}

void SkinSlot::CheckIfVisible() {
    const int middle = panel ? panel->currentSkinIdx : 0;
    // With 3 in the middle, slots 2, 3 and 4 are drawn.
    const bool near = std::abs(idx - middle) <= 1;
    if (m_renderer) m_renderer->setEnabled(near);
    if (!near) {
        if (img_lock) img_lock->setActive(false);
        return;
    }
    CheckIfLocked();
}
