#include "story/BossLifeBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/health/Health.h"

namespace {

eng::GameObject& bar(eng::GameObject& parent, const char* name, eng::Vec2 size, eng::Color colour) {
    eng::GameObject& o = eng::GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors({0.5f, 0.5f});
    rt.sizeDelta = size;
    auto& img = o.addComponent<eng::Image>();
    img.color = colour;
    img.raycastTarget = false;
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
    rt.sizeDelta = {560, 44};
    rt.setAnchoredPosition({0, 60});  // above the screen; its animation brings it under the timer
    panel.addComponent<eng::Animator>("ui/layouts/boss_lifebar.anim.json");
    bar(panel, "frame", {560, 44}, {0.08f, 0.06f, 0.12f, 1});
    bar(panel, "rim", {548, 32}, {0.93f, 0.82f, 0.35f, 1});
    bar(panel, "well", {540, 24}, {0.23f, 0.13f, 0.2f, 1});
    eng::GameObject& f = bar(panel, "fill", {540, 24}, {0.85f, 0.22f, 0.29f, 1});
    auto& lifeBar = panel.addComponent<BossLifeBar>();
    lifeBar.fill = f.getComponent<eng::Image>();
    lifeBar.fill->type = eng::Image::Type::Filled;
    return lifeBar;
}

void BossLifeBar::onUpdate() {
    if (!health || !fill) return;
    fill->fillAmount = health->maxHealth > 0 ? std::clamp(float(health->health) / float(health->maxHealth), 0.0f, 1.0f) : 0;
}
