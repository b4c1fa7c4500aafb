#include "store/StorePrefabs.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MenuKit.h"
#include "menu/TermText.h"
#include "menu/WorldMap.h"
#include "store/RewardBreakView.h"
#include "store/RewardWindow.h"
#include "store/StoreWindow.h"

using eng::GameObject;
using eng::Vec2;
using namespace menukit;

namespace store {
namespace {

constexpr const char* kIcons = "ui/store/store_icons.json";

eng::Image& picture(GameObject& parent, const std::string& name, const std::string& sheet, const char* clip, Vec2 pos,
                    Vec2 size) {
    GameObject& o = child(parent, name);
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto& img = o.addComponent<eng::Image>(menukit::sprite(sheet, clip));
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

// A round map button with one of the store's icons.
eng::Button& hudButton(GameObject& hud, const std::string& name, Vec2 anchor, Vec2 pos, const char* icon,
                       std::function<void()> onClick) {
    eng::Button& b = button(hud, name, "ui/ui_button_round.json", anchor, pos, {100, 100}, nullptr, "", std::move(onClick));
    picture(b.gameObject(), "Icon", kIcons, icon, {0, 2}, {64, 64});
    return b;
}

eng::Text& termLabel(GameObject& parent, const std::string& name, const std::string& term, Vec2 pos, Vec2 size,
                     float fontSize, eng::Color color = kInk) {
    eng::Text& t = label(parent, name, tr(term), pos, size, fontSize, color);
    t.gameObject().addComponent<TermText>().term = term;
    return t;
}

void termCaption(eng::Button& b, const std::string& term) {
    if (eng::Text* t = caption(b)) t->gameObject().addComponent<TermText>().term = term;
}

// Also built in every level, whose windows read their terms without the menus' check.
RewardWindow& buildRewardWindow(GameObject& canvas) {
    Frame f = windowFrame(canvas, "Window_Reward", "", {640, 440});
    auto& w = f.root->addComponent<RewardWindow>();
    w.text_header = f.title;
    GameObject& msg = child(*f.box, "Text_Message");
    place(msg, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {560, 80});
    auto& t = msg.addComponent<eng::Text>("", 32, eng::TextAlign::Center);
    t.color = kInk;
    t.raycastTarget = false;
    w.text_message = &t;
    w.coinAnim = &picture(*f.box, "Coin", "sprites/coin.json", nullptr, {-60, 10}, {96, 96}).gameObject();
    w.carrotAnim = &picture(*f.box, "Carrot", "sprites/carrot.json", nullptr, {-60, 10}, {96, 96}).gameObject();
    GameObject& doubler = child(*f.box, "CarrotDoubler");
    place(doubler, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {300, 110});
    picture(doubler, "Carrot_A", "sprites/carrot.json", nullptr, {-80, 0}, {96, 96});
    picture(doubler, "Carrot_B", "sprites/carrot.json", nullptr, {0, 0}, {96, 96});
    label(doubler, "X2", "x2", {100, 0}, {100, 80}, 56, kGold);
    w.carrotDoublerAnim = &doubler;
    w.unlockLvlAnim = &picture(*f.box, "Unlock", "ui/menu/menu_icons.json", "lock", {0, 10}, {110, 110}).gameObject();
    w.text_Amount_1 = &label(*f.box, "Text_Amount_1", "", {50, 10}, {200, 70}, 52, kGold);
    w.text_Amount_2 = &label(*f.box, "Text_Amount_2", "", {50, 10}, {200, 70}, 52, kGold);
    RewardWindow* self = &w;
    eng::Button& claim = button(*f.box, "Button_Claim", "ui/ui_button_yellow.json", {0.5f, 0}, {0, 70}, {300, 96}, nullptr,
                                eng::Localization::get("reward_claim"), [self] { self->Button_Claim(); });
    termCaption(claim, "reward_claim");
    w.focusButtons = {&claim};
    return w;
}

StoreWindow& buildStoreWindow(GameObject& canvas) {
    Frame f = windowFrame(canvas, "Window_Store", tr("store_title"), {760, 460});
    if (f.title) f.title->gameObject().addComponent<TermText>().term = "store_title";
    auto& w = f.root->addComponent<StoreWindow>();
    StoreWindow* self = &w;
    eng::Button& close = button(*f.box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-6, -6}, {80, 80}, "close",
                                "", [self] { self->HideStore(); });
    eng::Button* videos[2] = {};
    for (int pack = 0; pack < 2; ++pack) {
        const float x = pack == 0 ? -180.0f : 180.0f;
        GameObject& card = child(*f.box, pack == 0 ? "Pack_Coins" : "Pack_Carrots");
        place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 10}, {300, 320});
        image(card, "ui/ui_panel_inner.json").raycastTarget = false;
        picture(card, "Picture", pack == 0 ? "sprites/coin.json" : "sprites/carrot.json", nullptr, {0, 80}, {110, 110});
        eng::Text& amount = label(card, "Text_Amount", "", {0, -10}, {260, 56}, 40);
        eng::Button& video = button(card, "Button_Video", "ui/ui_button_yellow.json", {0.5f, 0}, {0, 60}, {240, 90}, "video",
                                    tr("store_free"), [self, pack] { self->BuyPack(pack); });
        termCaption(video, "store_free");
        GameObject* icon = nullptr;
        for (auto* c : video.transform().children())
            if (c->gameObject().name() == "Icon") icon = &c->gameObject();
        eng::Text& dots = label(video.gameObject(), "Dots", "...", {-70, 6}, {60, 50}, 40, kInk);
        (pack == 0 ? w.text_amount_0 : w.text_amount_1) = &amount;
        (pack == 0 ? w.adButton : w.adButton2) = &video;
        (pack == 0 ? w.img_ad : w.img_ad_2) = icon;
        (pack == 0 ? w.img_dots : w.img_dots_2) = &dots.gameObject();
        videos[pack] = &video;
    }
    w.focusButtons = {videos[0], videos[1], &close};
    return w;
}

}  // namespace

void buildMapWindows(GameObject& canvas, GameObject& hud, WorldMap& map) {
    StoreWindow& storeWindow = buildStoreWindow(canvas);
    map.storeWindow = &storeWindow;
    map.rewardWindow = &buildRewardWindow(canvas);
    StoreWindow* s = &storeWindow;
    eng::Button& storeButton = hudButton(hud, "Button_Store", {1, 1}, {-430, -70}, "store", [s] { s->ShowStore(); });
    map.hudFocus.push_back(&storeButton);
}

void buildLevelRewardWindow() {
    GameObject& canvas = GameObject::create("Reward_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 40;
    buildRewardWindow(canvas);
    canvas.setActive(true);
}

// Made with the long-lived objects, before any scene: its terms are read
// without the menus' check (a missing one shows as its key; the content check lists it).
void buildRewardBreak() {
    GameObject& canvas = GameObject::create("RewardBreak_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 200;
    auto& view = canvas.addComponent<RewardBreakView>();
    GameObject& root = child(canvas, "Break");
    fill(root);
    auto& back = root.addComponent<eng::Image>();
    back.color = {0.10f, 0.07f, 0.16f, 1};  // blocks every tap under it
    auto& group = root.addComponent<eng::CanvasGroup>();
    group.hide();
    view.group = &group;
    label(root, "Title", eng::Localization::get("break_title"), {0, 300}, {800, 60}, 44, kGold).gameObject().addComponent<TermText>().term =
        "break_title";
    GameObject& card = child(root, "Card");
    place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {768, 432});
    auto& img = card.addComponent<eng::Image>(menukit::sprite("ui/store/reward_break.json", "village"));
    img.raycastTarget = false;
    view.card = &img;
    view.text_card = &label(root, "Text_Card", "", {0, -230}, {1100, 50}, 36, kWhite);
    view.text_countdown = &label(root, "Text_Countdown", "", {0, -290}, {900, 44}, 30, kGold);
    label(root, "Text_Escape", eng::Localization::get("break_escape"), {-440, -330}, {400, 30}, 20, {0.7f, 0.7f, 0.8f, 1});
    RewardBreakView* v = &view;
    eng::Button& close = button(root, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-70, -70}, {100, 100},
                                "close", "", [v] { v->Close(); });
    view.closeButton = &close.gameObject();
    close.gameObject().setActive(false);
    canvas.setActive(true);
    eng::keepAcrossLoads(canvas);
}

}  // namespace store
