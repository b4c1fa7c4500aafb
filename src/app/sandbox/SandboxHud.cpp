/*
 * Builds the overlay's object tree once on creation and keeps pointers to the text and the slider.
 * Each update then finds the clock, compares its ticks and the static pick-up count with the
 * values last shown, and rewrites the text and the slider only when one of them differs.
 */
#include "app/sandbox/SandboxHud.h"

#include <string>

#include "app/sandbox/SandboxClock.h"
#include "app/sandbox/SandboxPickup.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {

void SandboxHud::onCreate() {
    auto& canvas = gameObject();
    // The components are added only where they are lacking, so the object may come with its own.
    // The children below are all made under this canvas.
    if (!canvas.getComponent<eng::RectTransform>()) canvas.addComponent<eng::RectTransform>();
    if (!canvas.getComponent<eng::Canvas>()) canvas.addComponent<eng::Canvas>();

    auto& panel = eng::RectTransform::createChild("Counters", canvas, {0, 1}, {16, -16}, {430, 120});
    panel.addComponent<eng::Image>(eng::SpriteSheet::frameOf("ui/ui_panel.json"), eng::Image::Type::Sliced);
    auto& text = eng::RectTransform::createChild("Text", panel, {0, 1}, {24, -22}, {390, 90});
    // Starts empty; the first update fills it in.
    m_text = &text.addComponent<eng::Text>("", 32);
    m_text->color = {0.3f, 0.17f, 0.08f, 1};

    auto& bar = eng::RectTransform::createChild("Ticks", canvas, {0, 0}, {24, 28}, {400, 36});
    bar.addComponent<eng::Image>().color = {0.15f, 0.1f, 0.2f, 0.85f};
    m_slider = &bar.addComponent<eng::Slider>();
    auto& fill = eng::RectTransform::createChild("Fill", bar, {0, 0}, {0, 0}, {0, 0});
    fill.addComponent<eng::Image>().color = {0.35f, 0.85f, 0.3f, 1};
    // The fill is created with no size of its own. It is stretched over the bar with a margin of 4
    // and then handed to the slider as the part that shows the value.
    auto& fillRect = *fill.getComponent<eng::RectTransform>();
    fillRect.stretch(4);
    m_slider->fillRect = &fillRect;

    auto& button = eng::RectTransform::createChild("Button", canvas, {1, 0}, {-24, 24}, {260, 100});
    button.addComponent<eng::Image>(eng::SpriteSheet::frameOf("ui/ui_button.json"), eng::Image::Type::Sliced);
    button.addComponent<eng::Button>();
    auto& label = eng::RectTransform::createChild("Label", button, {0.5f, 0.5f}, {0, 4}, {260, 40});
    label.addComponent<eng::Text>("SANDBOX", 32, eng::TextAlign::Center).color = {0.2f, 0.12f, 0.05f, 1};
}

void SandboxHud::onUpdate() {
    auto* clock = eng::findObjectOfType<SandboxClock>();
    // Without a clock the text reads 0/1, and the slider still gets a range above zero.
    const int ticks = clock ? clock->ticks : 0, wanted = clock ? clock->ticksWanted : 1;
    // Both shown values start at -1, which no real count equals, so the first update gets past
    // this test even at 0 and 0.
    if (ticks == m_shownTicks && SandboxPickup::taken == m_shownPickups) return;
    m_shownTicks = ticks;
    m_shownPickups = SandboxPickup::taken;
    // With 2 pick-ups and 1 tick of 3 the first line shows the glyph, 2, the coloured word and
    // then 1/3, with the /3 at 60% size.
    m_text->setText("<sprite=2> " + std::to_string(m_shownPickups) + "  <color=#3C7D2C>ticks</color> " +
                    std::to_string(ticks) + "<size=60%>/" + std::to_string(wanted) + "</size>\n沙盒 <voffset=0.5em><size=60%>sandbox");
    m_slider->maxValue = float(wanted);
    m_slider->setValue(float(ticks));
}

}  // namespace app
