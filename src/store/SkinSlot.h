#pragma once
// One bunny figure in the skins row: its skin's sheet, tinted and with a lock
// while the skin is locked. Only the figure in the middle and its two
// neighbours are drawn.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class SkinsPanel;

class SkinSlot : public eng::Component {
public:
    int idx = 0;
    SkinsPanel* panel = nullptr;
    eng::GameObject* imgLock = nullptr;
    eng::Color colorUnlocked{1, 1, 1, 1}, colorLocked{0.5f, 0.46f, 0.62f, 1};

    void checkIfLocked();
    void checkIfVisible();
    bool drawn() const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::SpriteRenderer* m_renderer = nullptr;
    uint64_t m_reload = 0, m_next = 0;
};
