/*
 * Builds UI elements by making a child object, giving it a rect and then adding Image, Text or
 * Button components. The small helpers feed the large ones: `button` and `windowFrame` are put
 * together from `child`, `place`, `fill` and `image`. Callers reach the parts later through the
 * returned references or by the child names "Icon" and "Caption", so those two names must stay as
 * they are. Apart from the constants, nothing is kept here between calls.
 */
#include "menu/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::GameObject;
using eng::Vec2;

namespace menukit {

const eng::Color kInk{0.23f, 0.14f, 0.09f, 1};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGold{1.0f, 0.81f, 0.23f, 1};

GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

// Reuses a RectTransform the object already has, so calling this again moves the element and does
// not add a second one.
eng::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto* rt = o.getComponent<eng::RectTransform>();
    if (!rt) rt = &o.addComponent<eng::RectTransform>();
    rt->setAnchors(anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return *rt;
}

eng::RectTransform& fill(GameObject& o, float inset) {
    auto* rt = o.getComponent<eng::RectTransform>();
    if (!rt) rt = &o.addComponent<eng::RectTransform>();
    rt->stretch(inset);
    return *rt;
}

// A sheet that does not load gives an empty sprite, and a clip name the sheet lacks falls back to
// its first sprite. A misspelt clip therefore shows up as a different picture, not as an error.
eng::Sprite sprite(const std::string& sheet, const char* clip) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load(sheet);
    if (!s) return {};
    return clip && s->clip(clip) ? s->firstOfClip(clip) : s->sprite(0);
}

eng::Image& image(GameObject& o, const std::string& sheet, bool sliced, float ppu) {
    auto& img = o.addComponent<eng::Image>(sprite(sheet), sliced ? eng::Image::Type::Sliced : eng::Image::Type::Simple);
    img.pixelsPerUnit = ppu;
    return img;
}

eng::Text& label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, float fontSize,
                 eng::Color color, eng::TextAlign align, Vec2 anchor) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    auto& t = o.addComponent<eng::Text>(s, fontSize, align);
    t.color = color;
    // Texts take no raycasts, so a label laid over a button leaves the press to the button.
    t.raycastTarget = false;
    t.wrap = false;
    return t;
}

eng::Button& button(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos, Vec2 size,
                    const char* icon, const std::string& caption, std::function<void()> onClick) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    image(o, sheet);
    auto& b = o.addComponent<eng::Button>();
    b.onClick.add(std::move(onClick));
    // For a 280 x 110 button with both parts, the icon is 64 wide and centred at -140 + 16 + 32 =
    // -92. The caption then moves right by 32 and is 280 - 64 - 16 = 200 wide, which ends it 8
    // short of the right edge. An icon without a caption sits in the middle.
    const float iconSize = std::min(size.y - 24, 64.0f);
    float textX = 0;
    if (icon) {
        GameObject& ic = child(o, "Icon");
        const float x = caption.empty() ? 0 : -size.x / 2 + 16 + iconSize / 2;
        place(ic, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 2}, {iconSize, iconSize});
        // The shared icon sheet is asked first, so a clip that both sheets have comes from
        // ui_icons.json.
        const eng::SpriteSheet* icons = eng::SpriteSheet::load("ui/ui_icons.json");
        const std::string sheetName = icons && icons->clip(icon) ? "ui/ui_icons.json" : "ui/menu/menu_icons.json";
        auto& img = ic.addComponent<eng::Image>(sprite(sheetName, icon));
        img.raycastTarget = false;
        textX = caption.empty() ? 0 : iconSize / 2;
    }
    if (!caption.empty()) {
        GameObject& t = child(o, "Caption");
        place(t, {0.5f, 0.5f}, {0.5f, 0.5f}, {textX, 2}, {size.x - 2 * std::abs(textX) - 16, size.y - 8});
        // The text colour hangs on the sheet's file name: "yellow" in it gives dark ink, other
        // sheets get white.
        const bool pale = std::string_view(sheet).find("yellow") != std::string_view::npos;
        auto& text = t.addComponent<eng::Text>(caption, std::min(32.0f, size.y * 0.42f), eng::TextAlign::Center);
        text.color = pale ? kInk : kWhite;
        text.raycastTarget = false;
        text.wrap = false;
    }
    return b;
}

// Looks at direct children only and goes by the name that `button` gives its text.
eng::Text* caption(eng::Button& b) {
    for (auto* c : b.transform().children())
        if (c->gameObject().name() == "Caption") return c->gameObject().getComponent<eng::Text>();
    return nullptr;
}

Frame windowFrame(GameObject& parent, const std::string& name, const std::string& title, Vec2 size) {
    Frame w;
    w.root = &child(parent, name);
    fill(*w.root);
    auto& dim = w.root->addComponent<eng::Image>();
    dim.color = {0.05f, 0.04f, 0.08f, 0.6f};
    w.root->addComponent<eng::CanvasGroup>().hide();
    w.root->addComponent<eng::Animator>(kWindowAnim);
    w.box = &child(*w.root, "Window");
    place(*w.box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, size);
    image(*w.box, "ui/ui_panel.json");
    GameObject& banner = child(*w.box, "Title");
    // The banner takes four fifths of the window's width, 560 for a 700 wide one; the floor of 320
    // matters only below 400.
    place(banner, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {std::max(320.0f, size.x * 0.8f), 84});
    image(banner, "ui/ui_banner.json");
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    auto& text = t.addComponent<eng::Text>(title, 40, eng::TextAlign::Center);
    text.color = kWhite;
    text.raycastTarget = false;
    text.wrap = false;
    w.title = &text;
    return w;
}

std::string tr(const std::string& term) {
    if (!eng::Localization::has(term))
        throw eng::ContentError("text/terms.tsv: the menus need the term '" + term + "', which the table lacks");
    return eng::Localization::get(term);
}

}  // namespace menukit
