/*
 * Builds village UI elements in layers: child creates and parents an object, place or fill gives
 * it a rectangle, and panel, label, button, bar and window add the visible components on top.
 * Sprites and translated terms are looked up strictly, so missing content throws ContentError
 * while the screen is being built. Elements come back as references or out parameters, and callers
 * keep those to change them later.
 */
#include "village/VillageUi.h"

#include <algorithm>

#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using eng::GameObject;
using eng::Vec2;

const eng::Color VillageUi::kInk{0.23f, 0.14f, 0.09f, 1};
const eng::Color VillageUi::kWhite{1, 1, 1, 1};
const eng::Color VillageUi::kGold{1.0f, 0.81f, 0.23f, 1};

GameObject& VillageUi::child(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

// An existing RectTransform is reused, so the call also works for moving an element that was
// placed before.
eng::RectTransform& VillageUi::place(GameObject& o, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
    auto* rt = o.getComponent<eng::RectTransform>();
    if (!rt) rt = &o.addComponent<eng::RectTransform>();
    rt->setAnchors(anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return *rt;
}

eng::RectTransform& VillageUi::fill(GameObject& o, float inset) {
    auto* rt = o.getComponent<eng::RectTransform>();
    if (!rt) rt = &o.addComponent<eng::RectTransform>();
    rt->stretch(inset);
    return *rt;
}

// A null clip means the sheet's first sprite. A named clip is checked before it is used, so the
// error can name both the sheet and the clip.
eng::Sprite VillageUi::sprite(const std::string& sheet, const char* clip) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load(sheet);
    if (!s) throw eng::ContentError(sheet + ": the village needs this sprite sheet");
    if (clip && !s->clip(clip)) throw eng::ContentError(sheet + ": no clip '" + clip + "'");
    return clip ? s->firstOfClip(clip) : s->sprite(0);
}

GameObject& VillageUi::panel(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = child(parent, name);
    place(o, anchor, pos, size);
    auto& img = o.addComponent<eng::Image>(sprite(sheet), eng::Image::Type::Sliced);
    img.pixelsPerUnit = 4;
    return o;
}

eng::Text& VillageUi::label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size,
                            float fontSize, eng::Color color, Vec2 anchor) {
    GameObject& o = child(parent, name);
    place(o, anchor, pos, size);
    auto& t = o.addComponent<eng::Text>(s, fontSize, eng::TextAlign::Center);
    t.color = color;
    // Labels ignore the pointer, so a press on the text reaches the element beneath it.
    t.raycastTarget = false;
    t.wrap = false;
    return t;
}

eng::Button& VillageUi::button(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos,
                               Vec2 size, const std::string& icon, const std::string& caption, std::function<void()> onClick) {
    GameObject& o = panel(parent, name, sheet, anchor, pos, size);
    auto& b = o.addComponent<eng::Button>();
    b.onClick.add(std::move(onClick));
    // The icon leaves 24 units of the button's height free and stops growing at 64: height 80
    // gives 56.
    const float iconSize = std::min(size.y - 24, 64.0f);
    float textX = 0;
    if (!icon.empty()) {
        GameObject& ic = child(o, "Icon");
        // Alone, the icon is centred; beside a caption it sits 16 units in from the left edge. On
        // a button 300 wide with a 56 icon, x is -150 + 16 + 28 = -106.
        const float x = caption.empty() ? 0 : -size.x / 2 + 16 + iconSize / 2;
        place(ic, {0.5f, 0.5f}, {x, 2}, {iconSize, iconSize});
        // Without a colon the string is a clip of the shared icon sheet; otherwise the part before
        // the first colon is the sheet and the rest the clip.
        const size_t colon = icon.find(':');
        eng::Sprite s = colon == std::string::npos ? sprite("ui/ui_icons.json", icon.c_str())
                                                   : sprite(icon.substr(0, colon), icon.substr(colon + 1).c_str());
        ic.addComponent<eng::Image>(s).raycastTarget = false;
        textX = caption.empty() ? 0 : iconSize / 2;
    }
    // With neither icon nor caption an empty text is still made, so that caption() can return it
    // for later filling. An icon-only button has none, and caption() then gives null.
    if (!caption.empty() || icon.empty()) {
        GameObject& t = child(o, "Caption");
        // Shifting the text right by half the icon also narrows it by twice that shift, which
        // keeps its right edge 8 units inside. For width 300 and shift 28 the text is 228 wide and
        // ends at 28 + 114 = 142 of 150.
        place(t, {0.5f, 0.5f}, {textX, 2}, {size.x - 2 * std::abs(textX) - 16, size.y - 8});
        // The text colour follows the sheet's file name: one containing "yellow" gets dark ink,
        // others white.
        const bool pale = std::string_view(sheet).find("yellow") != std::string_view::npos;
        auto& text = t.addComponent<eng::Text>(caption, std::min(32.0f, size.y * 0.42f), eng::TextAlign::Center);
        text.color = pale ? kInk : kWhite;
        text.raycastTarget = false;
        text.wrap = false;
    }
    return b;
}

eng::Text* VillageUi::caption(eng::Button& b) {
    // Looks only at direct children and depends on the object name that button() gives its text.
    for (auto* c : b.transform().children())
        if (c->gameObject().name() == "Caption") return c->gameObject().getComponent<eng::Text>();
    return nullptr;
}

eng::Slider& VillageUi::bar(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, eng::Color fillColor,
                            GameObject** fillOut) {
    GameObject& b = child(parent, name);
    place(b, {0.5f, 0.5f}, pos, size);
    b.addComponent<eng::Image>().color = {0.25f, 0.16f, 0.1f, 1};
    GameObject& f = child(b, "Fill");
    // The inset of 4 leaves a dark rim of the background around the fill, which the slider then
    // drives through fillRect.
    auto& rect = fill(f, 4);
    f.addComponent<eng::Image>().color = fillColor;
    auto& s = b.addComponent<eng::Slider>();
    s.fillRect = &rect;
    if (fillOut) *fillOut = &f;
    return s;
}

GameObject& VillageUi::window(GameObject& parent, const std::string& name, Vec2 size, GameObject*& box, eng::Text*& title) {
    GameObject& root = child(parent, name);
    fill(root);
    root.addComponent<eng::Image>().color = {0.05f, 0.04f, 0.08f, 0.6f};
    // The root carries the CanvasGroup and Animator that VillageWindow looks for on its own
    // object.
    root.addComponent<eng::CanvasGroup>().hide();
    root.addComponent<eng::Animator>("ui/menu/menu_window.anim.json");
    box = &panel(root, "Window", "ui/ui_panel.json", {0.5f, 0.5f}, {0, -10}, size);
    // The banner is centred on the box's top edge and takes 70% of its width, but at least 320: a
    // box of 400 gives 320, one of 600 gives 420.
    GameObject& banner = panel(*box, "Title", "ui/ui_banner.json", {0.5f, 1}, {0, 0}, {std::max(320.0f, size.x * 0.7f), 84});
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    auto& text = t.addComponent<eng::Text>("", 40, eng::TextAlign::Center);
    text.color = kWhite;
    text.raycastTarget = false;
    text.wrap = false;
    title = &text;
    return root;
}

std::string VillageUi::tr(const std::string& term) {
    if (!eng::Localization::has(term))
        throw eng::ContentError("text/terms.tsv: the village needs the term '" + term + "', which the table lacks");
    return eng::Localization::get(term);
}
