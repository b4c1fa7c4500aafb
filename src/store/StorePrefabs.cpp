#include "store/StorePrefabs.h"

#include <algorithm>
#include <string>
#include <vector>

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
#include "engine/render/SpriteRenderer.h"
#include "progress/SavingScript.h"
#include "store/AchievementsScreen.h"
#include "store/CrownBoard.h"
#include "store/CrownSlot.h"
#include "store/FreeCoinsOffer.h"
#include "menu/SettingsWindow.h"
#include "store/RemindersSwitch.h"
#include "store/RewardBreakView.h"
#include "store/SkinSlot.h"
#include "store/SkinsPanel.h"
#include "store/RewardWindow.h"
#include "store/StoreWindow.h"

using eng::GameObject;
using eng::Vec2;
using namespace menukit;

namespace store {
namespace {

constexpr const char* kIcons = "ui/store/store_icons.json";

// The level the map stands at: the leaderboard screen opens on it.
int MapLevel() {
    const SavingScript* r = SavingScript::instance;
    return r ? std::max(r->targetLvl, 0) : 0;
}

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

// The row of figures stands in the world under the map's view; its panel
// follows the camera sideways. The buttons are on the map's canvas.
SkinsPanel& buildSkinsPanel(GameObject& canvas, WorldMap& map) {
    GameObject& stage = GameObject::create("SkinsStage");
    auto& panel = stage.addComponent<SkinsPanel>();
    const eng::SpriteSheet* logos = eng::SpriteSheet::load("ui/store/skin_logos.json");
    panel.skinCount = logos ? int(logos->clips().size()) : 1;
    // Under the map's view: the camera starts at the map's height and glides this far down.
    stage.transform().setPosition({0, 0, 0});
    GameObject& ground = GameObject::create("Stage");
    ground.transform().setParent(&stage.transform(), false);
    ground.transform().setLocalPosition({0, -58, 0});
    auto& g = ground.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/store/skin_stage.json", "stage"));
    g.sortingLayer = "Foreground";
    g.sortingOrder = 1;
    GameObject& row = GameObject::create("SkinsContainer");
    row.transform().setParent(&stage.transform(), false);
    panel.skinsContainer = &row.transform();
    for (int i = 0; i < panel.skinCount; ++i) {
        GameObject& f = GameObject::create("Skin_" + std::to_string(i));
        f.transform().setParent(&row.transform(), false);
        f.transform().setLocalPosition({SkinsPanel::kSlotSpacing * float(i) - SkinsPanel::kRowX, 0, 0});
        const std::string sheet = i == 0 ? "sprites/bunny.json" : "sprites/bunny_skin" + std::to_string(i) + ".json";
        auto& r = f.addComponent<eng::SpriteRenderer>(menukit::sprite(sheet, "idle"));
        r.sortingLayer = "Foreground";
        r.sortingOrder = 6;
        f.addComponent<eng::Animator>(i == 0 ? "anim/bunny.anim.json"
                                             : "anim/bunny_skin" + std::to_string(i) + ".anim.json");
        GameObject& lock = GameObject::create("Lock");
        lock.transform().setParent(&f.transform(), false);
        lock.transform().setLocalPosition({9, -8, 0});
        auto& l = lock.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/menu/menu_icons.json", "lock"));
        l.sortingLayer = "Foreground";
        l.sortingOrder = 7;
        auto& slot = f.addComponent<SkinSlot>();
        slot.idx = i;
        slot.panel = &panel;
        slot.img_lock = &lock;
        panel.slots.push_back(&slot);
    }

    GameObject& ui = child(canvas, "Panel_SkinSelect");
    fill(ui);
    auto& group = ui.addComponent<eng::CanvasGroup>();
    group.hide();
    panel.menu_skinSelection = &group;
    if (map.panel_levelSelect) {
        auto* lvl = map.panel_levelSelect->getComponent<eng::CanvasGroup>();
        panel.menu_lvlSelection = lvl ? lvl : &map.panel_levelSelect->addComponent<eng::CanvasGroup>();
        panel.menu_lvlSelection->blocksRaycasts = true;
    }
    GameObject& logo = child(ui, "Logo");
    place(logo, {0.5f, 1}, {0.5f, 0.5f}, {0, -90}, {480, 120});
    auto& logoImg = logo.addComponent<eng::Image>(menukit::sprite("ui/store/skin_logos.json", "skin_0"));
    logoImg.raycastTarget = false;
    panel.img_logo = &logoImg;
    panel.text_name = &label(ui, "Text_Name", "", {0, -170}, {400, 44}, 34, kWhite, eng::TextAlign::Center, {0.5f, 1});
    GameObject& coins = child(ui, "Coins");
    place(coins, {0, 1}, {0, 1}, {20, -20}, {210, 64});
    image(coins, "ui/ui_panel_inner.json").raycastTarget = false;
    panel.text_coins = &label(coins, "Text", "", {0, 0}, {190, 56}, 36);
    SkinsPanel* p = &panel;
    button(ui, "Button_Back", "ui/ui_button_round.json", {1, 1}, {-70, -70}, {100, 100}, "close", "",
                               [p] { p->OpenLvlSelectionPanel(); });
    eng::Button& left = button(ui, "Button_Left", "ui/ui_button_round.json", {0.5f, 0.5f}, {-330, -20}, {100, 100},
                               nullptr, "", [p] { p->NextRight(); });
    picture(left.gameObject(), "Icon", kIcons, "arrow_l", {0, 2}, {56, 56});
    eng::Button& right = button(ui, "Button_Right", "ui/ui_button_round.json", {0.5f, 0.5f}, {330, -20}, {100, 100},
                                nullptr, "", [p] { p->NextLeft(); });
    picture(right.gameObject(), "Icon", kIcons, "arrow_r", {0, 2}, {56, 56});
    eng::Button& buy = button(ui, "Button_Buy", "ui/ui_button_yellow.json", {0.5f, 0}, {0, 80}, {300, 120}, nullptr, "",
                              [p] { p->Buy(); });
    panel.buyButton = &buy.gameObject();
    panel.text_button_buy = &label(buy.gameObject(), "Text_Buy", "", {0, 10}, {260, 44}, 36);
    panel.text_price = &label(buy.gameObject(), "Text_Price", "", {0, -22}, {260, 40}, 32);
    panel.icon_checkmark = &picture(buy.gameObject(), "Checkmark", kIcons, "check", {0, 2}, {72, 72}).gameObject();
    return panel;
}

CrownBoard& buildCrownBoard(GameObject& canvas) {
    Frame f = windowFrame(canvas, "Window_Crowns", tr("crowns_title"), {1120, 600});
    if (f.title) f.title->gameObject().addComponent<TermText>().term = "crowns_title";
    auto& board = f.root->addComponent<CrownBoard>();
    CrownBoard* self = &board;
    eng::Button& close = button(*f.box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-6, -6}, {80, 80}, "close",
                                "", [self] { self->ExitWindow(); });
    const eng::Sprite on = menukit::sprite(kIcons, "crown"), off = menukit::sprite(kIcons, "crown_off");
    std::vector<eng::Button*> focus;
    for (int i = 0; i < 28; ++i) {
        const int col = i % 7, row = i / 7;
        GameObject& slotObject = child(*f.box, "Crown_" + std::to_string(i));
        place(slotObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {-444.0f + 148.0f * float(col), 170.0f - 118.0f * float(row)},
              {140, 112});
        image(slotObject, "ui/ui_panel_inner.json").raycastTarget = false;
        auto& slot = slotObject.addComponent<CrownSlot>();
        slot.idx = i;
        slot.sprite_crown_active = on;
        slot.sprite_crown_unactive = off;
        slot.ren_crown = &picture(slotObject, "Crown", kIcons, "crown_off", {0, 26}, {52, 52});
        label(slotObject, "Name", tr("crown_name_" + std::to_string(i)), {0, -12}, {136, 24}, 15)
            .gameObject()
            .addComponent<TermText>()
            .term = "crown_name_" + std::to_string(i);
        CrownSlot* c = &slot;
        eng::Button& claim = button(slotObject, "Label", "ui/ui_button_yellow.json", {0.5f, 0}, {0, 20}, {120, 36}, nullptr,
                                    tr("crowns_claim"), [c] { c->CollectCrown(); });
        termCaption(claim, "crowns_claim");
        slot.label = &claim.gameObject();
        slot.label_claimed = &termLabel(slotObject, "Label_Claimed", "crowns_claimed", {0, -36}, {130, 30}, 20,
                                        eng::Color{0.23f, 0.55f, 0.23f, 1})
                                  .gameObject();
        slot.label_disabled = &picture(slotObject, "Label_Disabled", "ui/menu/menu_icons.json", "lock", {0, -36}, {30, 30})
                                   .gameObject();
        board.crownControllers.push_back(&slot);
        focus.push_back(&claim);
    }
    eng::Button& games = button(*f.box, "Button_Achievements", "ui/ui_button.json", {0.5f, 0}, {0, 44}, {380, 70}, nullptr,
                                tr("achievements_title"), [self] { self->ShowGamesScreen(); });
    termCaption(games, "achievements_title");
    picture(games.gameObject(), "Icon", kIcons, "trophy", {-150, 2}, {44, 44});
    focus.push_back(&games);
    focus.push_back(&close);
    board.focusButtons = focus;
    return board;
}

void buildGamesScreens(GameObject& canvas) {
    Frame f = windowFrame(canvas, "Window_Achievements", tr("achievements_title"), {1160, 640});
    if (f.title) f.title->gameObject().addComponent<TermText>().term = "achievements_title";
    auto& a = f.root->addComponent<AchievementsScreen>();
    AchievementsScreen* self = &a;
    eng::Button& close = button(*f.box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-6, -6}, {80, 80}, "close",
                                "", [self] { self->Exit(); });
    for (int i = 0; i < 29; ++i) {
        const int col = i / 15, row = i % 15;
        const float x = col == 0 ? -280.0f : 280.0f, y = 230.0f - 32.0f * float(row);
        a.marks.push_back(&label(*f.box, "Mark_" + std::to_string(i), "", {x - 250, y}, {30, 30}, 22, kGold));
        a.rows.push_back(&label(*f.box, "Row_" + std::to_string(i), "", {x + 10, y}, {500, 30}, 20, kInk,
                                eng::TextAlign::Left));
    }
    a.text_summary = &label(*f.box, "Summary", "", {-280, -270}, {500, 30}, 22, kInk);
    eng::Button& boards = button(*f.box, "Button_Leaderboard", "ui/ui_button_yellow.json", {0.5f, 0}, {280, 40},
                                 {360, 66}, nullptr, tr("leaderboard_title"), [] {
                                     if (LeaderboardScreen::Instance) LeaderboardScreen::Instance->Show(MapLevel());
                                 });
    termCaption(boards, "leaderboard_title");
    a.focusButtons = {&boards, &close};

    Frame g = windowFrame(canvas, "Window_Leaderboard", tr("leaderboard_title"), {760, 560});
    if (g.title) g.title->gameObject().addComponent<TermText>().term = "leaderboard_title";
    auto& l = g.root->addComponent<LeaderboardScreen>();
    LeaderboardScreen* lb = &l;
    eng::Button& lclose = button(*g.box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-6, -6}, {80, 80}, "close",
                                 "", [lb] { lb->Exit(); });
    l.text_level = &label(*g.box, "Text_Level", "", {0, 190}, {400, 44}, 34);
    l.text_best = &label(*g.box, "Text_Best", "", {0, 140}, {600, 40}, 30, eng::Color{0.75f, 0.45f, 0.05f, 1});
    for (int i = 0; i < LeaderboardScreen::kRowsShown; ++i)
        l.rows.push_back(&label(*g.box, "Run_" + std::to_string(i), "", {0, 90.0f - 34.0f * float(i)}, {600, 32}, 24));
    eng::Button& prev = button(*g.box, "Button_Prev", "ui/ui_button_round.json", {0.5f, 0.5f}, {-300, 190}, {70, 70},
                               nullptr, "", [lb] { lb->Step(-1); });
    picture(prev.gameObject(), "Icon", kIcons, "arrow_l", {0, 2}, {40, 40});
    eng::Button& next = button(*g.box, "Button_Next", "ui/ui_button_round.json", {0.5f, 0.5f}, {300, 190}, {70, 70},
                               nullptr, "", [lb] { lb->Step(1); });
    picture(next.gameObject(), "Icon", kIcons, "arrow_r", {0, 2}, {40, 40});
    l.focusButtons = {&next, &prev, &lclose};
}

// The settings' switch for the reminders (off until the player turns it on).
void addRemindersSwitch(WorldMap& map) {
    if (!map.settingsWindow) return;
    GameObject* box = nullptr;
    for (auto* c : map.settingsWindow->transform().children())
        if (c->gameObject().name() == "Window") box = &c->gameObject();
    if (!box) return;
    eng::Button& b = button(*box, "Button_Reminders", "ui/ui_button.json", {0.5f, 0.5f}, {0, -225}, {320, 54}, nullptr,
                            eng::Localization::get("settings_reminders"), {});
    auto& toggle = b.gameObject().addComponent<RemindersSwitch>();
    toggle.caption = caption(b);
    toggle.Refresh();
    RemindersSwitch* s = &toggle;
    b.onClick.add([s] { s->Toggle(); });
    map.settingsWindow->focusButtons.insert(map.settingsWindow->focusButtons.end() - 1, &b);
}

}  // namespace

void buildMapWindows(GameObject& canvas, GameObject& hud, WorldMap& map) {
    StoreWindow& storeWindow = buildStoreWindow(canvas);
    map.storeWindow = &storeWindow;
    map.rewardWindow = &buildRewardWindow(canvas);
    StoreWindow* s = &storeWindow;
    eng::Button& storeButton = hudButton(hud, "Button_Store", {1, 1}, {-430, -70}, "store", [s] { s->ShowStore(); });
    eng::Button& offer = button(hud, "Button_FreeCoins", "ui/ui_button_yellow_round.json", {0, 1}, {480, -52}, {64, 64},
                                "video", "", [s] { s->ShowStore(); });
    offer.gameObject().addComponent<FreeCoinsOffer>();
    SkinsPanel& skins = buildSkinsPanel(canvas, map);
    SkinsPanel* k = &skins;
    eng::Button& skinsButton = hudButton(hud, "Button_Skins", {1, 0}, {-380, 80}, "skins", [k] { k->OpenSkinsPanel(); });
    CrownBoard& board = buildCrownBoard(canvas);
    map.crownBoard = &board;
    CrownBoard* b = &board;
    eng::Button& crowns = hudButton(hud, "Button_Crowns", {1, 1}, {-550, -70}, "crown", [b] { b->ShowWindow(); });
    buildGamesScreens(canvas);
    // The achievements dot belongs on the crown board's button.
    if (map.dot_achivements) map.dot_achivements->setActive(false);
    GameObject& dot = child(crowns.gameObject(), "Dot");
    place(dot, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {32, 32});
    image(dot, "ui/menu/menu_icons.json", false).sprite = menukit::sprite("ui/menu/menu_icons.json", "dot");
    dot.getComponent<eng::Image>()->raycastTarget = false;
    dot.setActive(false);
    map.dot_achivements = &dot;
    addRemindersSwitch(map);
    map.hudFocus.push_back(&storeButton);
    map.hudFocus.push_back(&skinsButton);
    map.hudFocus.push_back(&crowns);
}

void buildVillageWindows(GameObject& canvas) {
    buildStoreWindow(canvas);
    buildRewardWindow(canvas);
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
    view.text_escape = &label(root, "Text_Escape", "", {-440, -330}, {400, 30}, 20, {0.7f, 0.7f, 0.8f, 1});
    RewardBreakView* v = &view;
    eng::Button& close = button(root, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-70, -70}, {100, 100},
                                "close", "", [v] { v->Close(); });
    view.closeButton = &close.gameObject();
    close.gameObject().setActive(false);
    canvas.setActive(true);
    eng::keepAcrossLoads(canvas);
}

}  // namespace store
