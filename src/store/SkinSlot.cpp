/*
 * Keeps one figure's sprite, tint and lock in step with the skins panel. The slot listens to the
 * panel's two static events while it is enabled, and works out its state from the panel's current
 * index and the unlock record.
 */
#include "store/SkinSlot.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/SavingScript.h"
#include "store/SkinsPanel.h"

void SkinSlot::onCreate() { m_renderer = gameObject().getComponent<eng::SpriteRenderer>(); }

void SkinSlot::onStart() { checkIfVisible(); }

void SkinSlot::onEnable() {
    m_reload = SkinsPanel::reloadSkinsEvent.add([this] {
        checkIfLocked();
        checkIfVisible();
    });
    m_next = SkinsPanel::nextButtonEvent.add([this] { checkIfVisible(); });
}

void SkinSlot::onDisable() {
    SkinsPanel::reloadSkinsEvent.remove(m_reload);
    SkinsPanel::nextButtonEvent.remove(m_next);
}

bool SkinSlot::drawn() const { return m_renderer && m_renderer->enabled(); }

void SkinSlot::checkIfLocked() {
    const bool unlocked = SkinsPanel::isUnlocked(idx);
    if (imgLock) imgLock->setActive(!unlocked);
    if (m_renderer) m_renderer->color = unlocked ? colorUnlocked : colorLocked;
}

void SkinSlot::checkIfVisible() {
    const int middle = panel ? panel->currentSkinIdx : 0;
    // With skin 2 in the middle, slots 1, 2 and 3 are near and the others are not drawn.
    const bool near = std::abs(idx - middle) <= 1;
    if (m_renderer) m_renderer->setEnabled(near);
    // Leaves before checkIfLocked, which would switch the lock of a hidden figure back on.
    if (!near) {
        if (imgLock) imgLock->setActive(false);
        return;
    }
    checkIfLocked();
}
