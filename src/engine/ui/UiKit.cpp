/*
 * Builds UI objects in small steps: an object is created under its parent, given a RectTransform,
 * then a picture, a text or a control. Buttons, bars and window frames are put together from those
 * steps, and the overloads taking a UiElement unpack its fields into the same calls. Sprite lookup
 * has a lenient form, which falls back to another sprite or an empty one, and a strict form that
 * throws ContentError. The kit keeps no state of its own between calls.
 */
#include "engine/ui/UiKit.h"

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"

namespace eng::uikit {

// A const at namespace scope is private to its source file by default; the extern declaration in
// the included header is what makes these three visible to other files.
const Color kInk{0.23f, 0.14f, 0.09f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kGold{1.0f, 0.81f, 0.23f, 1};

GameObject& child(GameObject& parent, const std::string& name, bool active) {
    GameObject& o = GameObject::create(name, active);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto* rt = o.getComponent<RectTransform>();
    // An existing RectTransform is reused, so an object can be placed again without gaining a
    // second one.
    if (!rt) rt = &o.addComponent<RectTransform>();
    rt->setAnchors(anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->setAnchoredPosition(pos);
    return *rt;
}

RectTransform& fill(GameObject& o, float inset) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) rt = &o.addComponent<RectTransform>();
    rt->stretch(inset);
    return *rt;
}

GameObject& focusFrame(GameObject& parent, float thickness) {
    GameObject& m = child(parent, "FocusMarker");
    fill(m);
    // Each bar's anchors span one whole edge, so its size along that edge is 0 extra and only the
    // other axis gets the thickness. The pivot lies on the same edge, which makes the bar grow
    // inward: with a thickness of 6, the first covers the top 6 units at full width.
    struct Bar {
        Vec2 min, max, pivot, size;
    } bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
                {{0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
                {{1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}}};
    for (const Bar& b : bars) {
        GameObject& o = child(m, "Bar");
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = b.min;
        rt.anchorMax = b.max;
        rt.pivot = b.pivot;
        rt.sizeDelta = b.size;
        rt.setAnchoredPosition({0, 0});
        auto& img = o.addComponent<Image>();
        img.color = kGold;
        // The marker lies over the element it frames and must not take that element's taps.
        img.raycastTarget = false;
    }
    return m;
}

Sprite sprite(const std::string& sheet, const char* clip) {
    const SpriteSheet* s = SpriteSheet::load(sheet);
    if (!s) return {};
    return clip && s->clip(clip) ? s->firstOfClip(clip) : s->sprite(0);
}

Sprite requireSprite(const std::string& sheet, const char* clip) {
    const SpriteSheet* s = SpriteSheet::load(sheet);
    if (!s) throw ContentError(sheet + ": no such sprite sheet");
    if (clip && !s->clip(clip)) throw ContentError(sheet + ": no clip '" + clip + "'");
    return clip ? s->firstOfClip(clip) : s->sprite(0);
}

Sprite findIcon(const std::string& name, std::initializer_list<const char*> sheets) {
    if (name.empty()) return {};
    // A name with a colon is split at the first one and looked up strictly: a missing sheet or
    // clip throws, and `sheets` is not consulted.
    if (const size_t colon = name.find(':'); colon != std::string::npos)
        return requireSprite(name.substr(0, colon), name.substr(colon + 1).c_str());
    // Besides giving an empty sprite, this guards the last-entry access below, which needs at
    // least one sheet.
    if (sheets.size() == 0) return {};
    for (const char* sheet : sheets) {
        const SpriteSheet* s = SpriteSheet::load(sheet);
        if (s && s->clip(name)) return s->firstOfClip(name);
    }
    // Reached when no sheet has the clip, so the lenient lookup ends at the last sheet's first
    // sprite, or at an empty one if that sheet does not load.
    return sprite(*(sheets.end() - 1), name.c_str());
}

Image& image(GameObject& o, const std::string& sheet, Image::Type type, float ppu) {
    auto& img = o.addComponent<Image>(sprite(sheet), type);
    img.pixelsPerUnit = ppu;
    return img;
}

GameObject& panel(GameObject& parent, const std::string& name, const std::string& sheet, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    image(o, sheet);
    return o;
}

Text& text(GameObject& o, const std::string& s, float size, TextAlign align, Color color) {
    auto& t = o.addComponent<Text>(s, size, align);
    t.color = color;
    t.raycastTarget = false;
    t.wrap = false;
    return t;
}

Text& label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, float fontSize,
            Color color, TextAlign align, Vec2 anchor) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    return text(o, s, fontSize, align, color);
}

Button& button(GameObject& parent, const std::string& name, const std::string& sheet, Vec2 anchor, Vec2 pos, Vec2 size,
               Sprite icon, const std::string& caption, std::function<void()> onClick, bool captionSlot) {
    GameObject& o = panel(parent, name, sheet, anchor, pos, size);
    auto& b = o.addComponent<Button>();
    b.onClick.add(std::move(onClick));
    // Leaves 12 units above and below the icon, up to a side of 64: a button 104 high gets 64, one
    // 70 high gets 46.
    const float iconSize = std::min(size.y - 24, 64.0f);
    float textX = 0;
    if (icon) {
        GameObject& ic = child(o, "Icon");
        // With a caption the icon's left edge sits 16 units inside the button's. For a width of
        // 400 and an icon of 64 that is -200 + 16 + 32 = -152 from the middle.
        const float x = caption.empty() ? 0 : -size.x / 2 + 16 + iconSize / 2;
        place(ic, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 2}, {iconSize, iconSize});
        auto& img = ic.addComponent<Image>(icon);
        img.raycastTarget = false;
        img.atUiScale = true;
        // The caption moves right by half an icon to balance the icon at the left.
        textX = caption.empty() ? 0 : iconSize / 2;
    }
    if (!caption.empty() || captionSlot) {
        GameObject& t = child(o, "Caption");
        // The width shrinks by twice the shift, so the shifted box still ends 8 units before the
        // right edge. At width 400 and shift 32 it is 320 wide and ends at 32 + 160 = 192 of 200.
        place(t, {0.5f, 0.5f}, {0.5f, 0.5f}, {textX, 2}, {size.x - 2 * std::abs(textX) - 16, size.y - 8});
        // White reads on the green and red buttons; the yellow ones need the dark ink.
        const bool pale = std::string_view(sheet).find("yellow") != std::string_view::npos;
        // The font follows the button's height until it reaches 32: a height of 60 gives 25.2, and
        // from about 77 up it stays at 32.
        text(t, caption, std::min(32.0f, size.y * 0.42f), TextAlign::Center, pale ? kInk : kWhite);
    }
    return b;
}

// Finds the text by the child name "Caption" that button() gives it, among direct children only.
// Renaming that child or nesting it deeper would make this return null.
Text* caption(Button& b) {
    for (auto* c : b.transform().children())
        if (c->gameObject().name() == "Caption") return c->gameObject().getComponent<Text>();
    return nullptr;
}

Slider& bar(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color fillColor, float inset,
            GameObject** fillOut) {
    GameObject& b = child(parent, name);
    place(b, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    b.addComponent<Image>().color = {0.25f, 0.16f, 0.1f, 1};
    GameObject& f = child(b, "Fill");
    auto& rect = fill(f, inset);
    f.addComponent<Image>().color = fillColor;
    auto& s = b.addComponent<Slider>();
    // The slider keeps the address of the fill's RectTransform, so the fill object has to stay as
    // long as the slider uses it.
    s.fillRect = &rect;
    if (fillOut) *fillOut = &f;
    return s;
}

// The returned Frame only points at objects in the tree under `parent`; it does not own them.
Frame windowFrame(GameObject& parent, const std::string& name, const std::string& title, Vec2 size, const FrameStyle& style) {
    Frame w;
    w.root = &child(parent, name);
    fill(*w.root);
    w.root->addComponent<Image>().color = style.dim;
    w.root->addComponent<CanvasGroup>().hide();
    w.root->addComponent<Animator>(style.animation);
    w.box = &panel(*w.root, "Window", style.panelSheet, {0.5f, 0.5f}, {0, -10}, size);
    // Anchored to the middle of the box's top edge, so the banner straddles it. The width is a
    // share of the box but at least 320: with a share of 0.6, a box of 1000 gives 600 and one of
    // 400 gives 320, not 240.
    GameObject& banner =
        panel(*w.box, "Title", style.bannerSheet, {0.5f, 1}, {0, 0}, {std::max(320.0f, size.x * style.bannerShare), 84});
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    w.title = &text(t, title, 40, TextAlign::Center, kWhite);
    return w;
}

RectTransform& place(GameObject& o, const UiElement& e, int i) { return place(o, e.anchor, e.pivot, e.posOf(i), e.size); }

GameObject& element(GameObject& parent, const UiElement& e, Image::Type type, float ppu) {
    GameObject& o = child(parent, e.name);
    place(o, e);
    // The sheet wins when an element names both. A missing sheet gives an empty picture here,
    // while a missing icon throws; `ppu` applies to the sheet's picture alone.
    if (!e.sprite.empty()) image(o, e.sprite, type, ppu).raycastTarget = false;
    else if (!e.icon.empty()) o.addComponent<Image>(findIcon(e.icon, {}), type).raycastTarget = false;
    return o;
}

Text& label(GameObject& parent, const UiElement& e, const std::string& s, Color color) {
    GameObject& o = child(parent, e.name);
    place(o, e);
    return text(o, s, e.fontSize, e.align, color);
}

Button& button(GameObject& parent, const UiElement& e, const std::string& caption, std::function<void()> onClick,
               bool captionSlot) {
    // The icon is resolved before anything is created, so a bad icon throws without leaving a
    // half-built button under the parent.
    return button(parent, e.name, e.sprite, e.anchor, e.pos, e.size, findIcon(e.icon, {}), caption, std::move(onClick),
                  captionSlot);
}

std::string termOr(const std::string& term, const std::string& fallback) {
    return Localization::has(term) ? Localization::get(term) : fallback;
}

std::string requireTerm(const std::string& term, const std::string& who) {
    if (!Localization::has(term))
        throw ContentError("text/terms.tsv: " + who + " the term '" + term + "', which the table lacks");
    return Localization::get(term);
}

}  // namespace eng::uikit
