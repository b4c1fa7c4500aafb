#pragma once
// The sandbox's screen overlay: a panel with the pick-ups taken and the clock's
// ticks in rich text with glyphs, a slider that fills with the ticks and a
// button. It shows the UI layer drawing over the world.
#include "engine/Component.h"

namespace eng {
class Text;
class Slider;
}  // namespace eng

namespace app {

class SandboxHud : public eng::Copyable<SandboxHud> {
public:
    void onCreate() override;
    void onUpdate() override;

private:
    eng::Text* m_text = nullptr;
    eng::Slider* m_slider = nullptr;
    int m_shownPickups = -1, m_shownTicks = -1;
};

}  // namespace app
