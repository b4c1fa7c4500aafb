#pragma once
// The building blocks every screen made in code shares: elements hung under a
// parent and placed on it, pictures of the UI sheets, texts, buttons with an
// icon and a caption, fill bars and the dimmed window frame. The looks (which
// sheets, which animation) are the caller's; the kit only puts them together.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
struct UiElement;
class Button;
class GameObject;
class RectTransform;
class Slider;
}  // namespace eng

namespace eng::uikit {

// The palette of the UI sheets: ink on parchment, white and gold on the banners.
extern const Color kInk, kWhite, kGold;

GameObject& child(GameObject& parent, const std::string& name, bool active = true);
// A fixed-size element `pos` away from the `anchor` point of its parent.
RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size);
RectTransform& fill(GameObject& o, float inset = 0);
// The focus marker's look: a child "FocusMarker" filling its parent, four gold
// bars `thickness` wide along its inner edges; the caller moves and sizes it.
GameObject& focusFrame(GameObject& parent, float thickness);

// A sheet's first sprite, or the first of a clip; an empty sprite for a sheet
// that does not load, the sheet's first for a clip it lacks.
Sprite sprite(const std::string& sheet, const char* clip = nullptr);
// The same, but a missing sheet or clip is a content error (eng::ContentError).
Sprite requireSprite(const std::string& sheet, const char* clip = nullptr);
// An icon: "sheet:clip", or a clip looked up in `sheets` in turn (the last
// sheet's first sprite when none has it); empty for an empty name.
Sprite findIcon(const std::string& name, std::initializer_list<const char*> sheets);

// A picture of a sheet over the element, by default a 9-slice at 4 units a pixel.
Image& image(GameObject& o, const std::string& sheet, Image::Type type = Image::Type::Sliced, float ppu = 4);
// A sliced picture of `sheet`, placed on its parent.
GameObject& panel(GameObject& parent, const std::string& name, const std::string& sheet, Vec2 anchor, Vec2 pos, Vec2 size);
// A one-line text that lets taps through.
Text& text(GameObject& o, const std::string& s, float size, TextAlign align, Color color);
Text& label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, float fontSize,
            Color color = kInk, TextAlign align = TextAlign::Center, Vec2 anchor = {0.5f, 0.5f});

// A button of a button sheet with an icon at its left (alone: in the middle) and
// a caption, white, or ink on the pale (yellow) sheets. `captionSlot` makes the
// caption element even without a caption, for a text set later.
Button& button(GameObject& parent, const std::string& name, const std::string& sheet, Vec2 anchor, Vec2 pos, Vec2 size,
               Sprite icon, const std::string& caption, std::function<void()> onClick, bool captionSlot = false);
// The caption text of a button made by `button` (null without one).
Text* caption(Button& b);

// A fill bar: a dark track with a coloured fill `inset` inside it.
Slider& bar(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color fillColor, float inset,
            GameObject** fillOut = nullptr);

// How a window looks: its box and banner sheets, the show/hide animation, the
// dimming over the screen, and the banner's width as a share of the box.
struct FrameStyle {
    const char* panelSheet;
    const char* bannerSheet;
    const char* animation;
    float bannerShare;
    Color dim{0.05f, 0.04f, 0.08f, 0.6f};
};
struct Frame {
    GameObject* root = nullptr;  // full screen: canvas group + animator
    GameObject* box = nullptr;   // the window's box
    Text* title = nullptr;
};
// A full-screen dimmed layer, hidden at first, with a box in the middle and a
// title banner on its top edge.
Frame windowFrame(GameObject& parent, const std::string& name, const std::string& title, Vec2 size, const FrameStyle& style);

// ---- elements of a layout (ui/layouts/*.layout.json) ----
// The element placed on its parent (the i-th of a repeated one).
RectTransform& place(GameObject& o, const UiElement& e, int i = 0);
// A child named as the element, placed, with its sheet's picture (if it names a
// sheet) or its icon (if it names one) that lets taps through.
GameObject& element(GameObject& parent, const UiElement& e, Image::Type type = Image::Type::Sliced, float ppu = 4);
// A one-line text of the element's size, font size and alignment.
Text& label(GameObject& parent, const UiElement& e, const std::string& s, Color color = kInk);
// A button of the element's sheet, icon and size; `caption` as the element's caption where the caller has read it.
Button& button(GameObject& parent, const UiElement& e, const std::string& caption, std::function<void()> onClick,
               bool captionSlot = false);

// A term of the text table in the current language, or `fallback` where the table lacks it.
std::string termOr(const std::string& term, const std::string& fallback);
// A term the table lacks is a content error: "text/terms.tsv: <who> the term '<term>', which the table lacks".
std::string requireTerm(const std::string& term, const std::string& who);

}  // namespace eng::uikit
