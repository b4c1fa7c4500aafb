#include "story/BossLifeBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/health/Health.h"

namespace {

// The art is drawn at four canvas units per pixel: a 140 x 11 frame whose well
// (123 x 5, five pixels right of the frame's centre) the fill covers.
constexpr float kArtPixel = 4;
constexpr eng::Vec2 kFrame{140 * kArtPixel, 11 * kArtPixel}, kWell{123 * kArtPixel, 5 * kArtPixel};
constexpr eng::Vec2 kWellOffset{5 * kArtPixel, 0};

eng::GameObject& bar(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Vec2 at, const char* sheet,
                     eng::Color plain) {
    eng::GameObject& o = eng::GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors({0.5f, 0.5f});
    rt.sizeDelta = size;
    rt.setAnchoredPosition(at);
    auto& img = o.addComponent<eng::Image>();
    img.raycastTarget = false;
    img.sprite = eng::SpriteSheet::frameOf(sheet);
    if (!img.sprite.valid()) img.color = plain;  // a broken sheet (noted as such) still shows the bar
    return o;
}

}  // namespace

BossLifeBar& BossLifeBar::build(eng::GameObject& owner) {
    eng::GameObject& canvas = eng::GameObject::create("boss_lifebar_canvas");
    canvas.transform().setParent(&owner.transform(), false);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = 9;
    eng::GameObject& panel = eng::GameObject::create("hud_fight");
    panel.transform().setParent(&canvas.transform(), false);
    auto& rt = panel.addComponent<eng::RectTransform>();
    rt.setAnchors({0.5f, 1});
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = kFrame;
    rt.setAnchoredPosition({0, 60});  // above the screen; its animation brings it under the timer
    panel.addComponent<eng::Animator>("ui/layouts/boss_lifebar.anim.json");
    bar(panel, "frame", kFrame, {}, "ui/boss_lifebar.json", {0.08f, 0.06f, 0.12f, 1});
    eng::GameObject& f = bar(panel, "fill", kWell, kWellOffset, "ui/boss_lifebar_fill.json", {0.85f, 0.22f, 0.29f, 1});
    auto& lifeBar = panel.addComponent<BossLifeBar>();
    lifeBar.fill = f.getComponent<eng::Image>();
    lifeBar.fill->type = eng::Image::Type::Filled;
    return lifeBar;
}

void BossLifeBar::onUpdate() {
    if (!health || !fill) return;
    fill->fillAmount = health->maxHealth > 0 ? std::clamp(float(health->health) / float(health->maxHealth), 0.0f, 1.0f) : 0;
}
