/*
 * Builds the store's windows, the skins stage and the reward break from layout files, and connects
 * them to the components that run them. Small helpers turn a layout element into a picture, a text
 * or a button; each builder makes a frame, adds its component, fills that component's pointers and
 * lists its buttons for key focus. The entry points at the end choose the windows for the map, the
 * village, a level, or the whole run. Button callbacks hold plain pointers to components, so a
 * component has to live as long as the buttons that call it.
 */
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
#include "engine/ui/UiLayout.h"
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

// The short name is expanded to a path: store_reward becomes ui/layouts/store_reward.layout.json.
// Callers keep references to the layout and its elements rather than copies.
const eng::UiLayout& layout(const char* name) { return eng::UiLayout::load(std::string("ui/layouts/") + name + ".layout.json"); }

// The level the map stands at: the leaderboard screen opens on it.
int MapLevel() {
    const SavingScript* r = SavingScript::instance;
    // Without a record, or with a negative target, the answer is level 0.
    return r ? std::max(r->targetLvl, 0) : 0;
}

// A picture of the element's icon (or its sheet's first sprite) kept to its shape,
// drawn at the UI's scale unless `onGrid` is off (art too large for its place).
eng::Image& picture(GameObject& parent, const eng::UiElement& e, bool onGrid = true) {
    GameObject& o = child(parent, e.name);
    place(o, e);
    auto& img = o.addComponent<eng::Image>(e.icon.empty() ? menukit::sprite(e.sprite) : eng::uikit::findIcon(e.icon, {}));
    // Pictures are often laid on top of buttons, and must not take the press meant for the button
    // beneath.
    img.raycastTarget = false;
    img.preserveAspect = true;
    img.atUiScale = onGrid;
    return img;
}

// A text of the layout; with a term it follows the language (`s` where the code writes it).
eng::Text& label(GameObject& parent, const eng::UiElement& e, const std::string& s, eng::Color color = kInk) {
    return eng::uikit::label(parent, e, s, color);
}
eng::Text& termLabel(GameObject& parent, const eng::UiElement& e, eng::Color color = kInk) {
    // The text is written at once in the present language; the TermText added below keeps the term
    // for later language changes.
    eng::Text& t = label(parent, e, tr(e.term), color);
    t.gameObject().addComponent<TermText>().term = e.term;
    return t;
}

void termCaption(eng::Button& b, const std::string& term) {
    // A button without a caption text is left alone.
    if (eng::Text* t = caption(b)) t->gameObject().addComponent<TermText>().term = term;
}

// A button of the layout with `caption`; its caption follows the language where the element has a term.
eng::Button& button(GameObject& parent, const eng::UiElement& e, const std::string& caption, std::function<void()> onClick) {
    eng::Button& b = eng::uikit::button(parent, e, caption, std::move(onClick));
    if (!e.term.empty()) termCaption(b, e.term);
    return b;
}
eng::Button& button(GameObject& parent, const eng::UiElement& e, std::function<void()> onClick) {
    // An element with no term shows the fixed text from its layout, and then no TermText is added
    // either.
    return button(parent, e, e.term.empty() ? e.text : tr(e.term), std::move(onClick));
}

// A round map button with one of the store's icons.
eng::Button& hudButton(GameObject& hud, const eng::UiLayout& L, const std::string& name, std::function<void()> onClick) {
    eng::Button& b = button(hud, L.at(name), std::move(onClick));
    // The icon's entry is found under the button's own name, as in Button_Store/Icon, so a new map
    // button needs both entries in the layout.
    picture(b.gameObject(), L.at(name + "/Icon"));
    return b;
}

// Also built in every level, whose windows read their terms without the menus' check.
RewardWindow& buildRewardWindow(GameObject& canvas) {
    const eng::UiLayout& L = layout("store_reward");
    const eng::UiElement& we = L.at("Window_Reward");
    // The frame's title starts empty and gets no TermText, because showReward writes a new header
    // for each reward.
    Frame f = windowFrame(canvas, we.name, "", we.size);
    auto& w = f.root->addComponent<RewardWindow>();
    w.textHeader = f.title;
    const eng::UiElement& me = L.at("Text_Message");
    GameObject& msg = child(*f.box, me.name);
    place(msg, me);
    auto& t = msg.addComponent<eng::Text>("", me.fontSize, me.align);
    t.color = kInk;
    t.raycastTarget = false;
    w.textMessage = &t;
    w.coinAnim = &picture(*f.box, L.at("Coin")).gameObject();
    w.carrotAnim = &picture(*f.box, L.at("Carrot")).gameObject();
    // This art is a group of two carrots and a text under one parent, so RewardWindow can switch
    // it on and off as a single object like the other three.
    GameObject& doubler = eng::uikit::element(*f.box, L.at("CarrotDoubler"));
    picture(doubler, L.at("CarrotDoubler/Carrot_A"));
    picture(doubler, L.at("CarrotDoubler/Carrot_B"));
    label(doubler, L.at("CarrotDoubler/X2"), L.at("CarrotDoubler/X2").text, kGold);
    w.carrotDoublerAnim = &doubler;
    w.unlockLvlAnim = &picture(*f.box, L.at("Unlock")).gameObject();
    // The order matters to showReward: it writes coins into the first amount and carrots into the
    // second.
    w.textAmount1 = &label(*f.box, L.at("Text_Amount_1"), "", kGold);
    w.textAmount2 = &label(*f.box, L.at("Text_Amount_2"), "", kGold);
    RewardWindow* self = &w;
    const eng::UiElement& ce = L.at("Button_Claim");
    eng::Button& claim = button(*f.box, ce, eng::Localization::get(ce.term), [self] { self->buttonClaim(); });
    // Claim is the only button, so it is the only stop for key focus.
    w.focusButtons = {&claim};
    return w;
}

StoreWindow& buildStoreWindow(GameObject& canvas) {
    const eng::UiLayout& L = layout("store_window");
    const eng::UiElement& we = L.at("Window_Store");
    Frame f = windowFrame(canvas, we.name, tr(we.term), we.size);
    // The title is a term here, so it follows the language, unlike the reward window's.
    if (f.title) f.title->gameObject().addComponent<TermText>().term = we.term;
    auto& w = f.root->addComponent<StoreWindow>();
    StoreWindow* self = &w;
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->hideStore(); });
    eng::Button* videos[2] = {};
    const eng::UiElement& pe = L.at("Pack");
    // Both cards come from the same Pack element, with the index choosing the place. Pack 0 is
    // coins and pack 1 carrots, and buyPack receives the same number.
    for (int pack = 0; pack < 2; ++pack) {
        const std::string name = pack == 0 ? "Pack_Coins" : "Pack_Carrots";
        GameObject& card = child(*f.box, name);
        place(card, pe, pack);
        image(card, pe.sprite).raycastTarget = false;
        picture(card, L.at(name + "/Picture"));
        eng::Text& amount = label(card, L.at("Pack/Text_Amount"), "");
        // The pack number is captured by value; by reference it would point at a loop variable
        // that is gone when the button is pressed.
        eng::Button& video = button(card, L.at("Pack/Button_Video"), [self, pack] { self->buyPack(pack); });
        GameObject* icon = nullptr;
        // The icon was made inside the button helper, so it is looked up by name among the
        // button's children. If there is none, the window gets a null pointer for it.
        for (auto* c : video.transform().children())
            if (c->gameObject().name() == "Icon") icon = &c->gameObject();
        eng::Text& dots = label(video.gameObject(), L.at("Pack/Dots"), L.at("Pack/Dots").text);
        (pack == 0 ? w.textAmount0 : w.textAmount1) = &amount;
        (pack == 0 ? w.adButton : w.adButton2) = &video;
        (pack == 0 ? w.imgAd : w.imgAd2) = icon;
        (pack == 0 ? w.imgDots : w.imgDots2) = &dots.gameObject();
        videos[pack] = &video;
    }
    // The close button was made first but comes last in the focus order, after the two video
    // buttons.
    w.focusButtons = {videos[0], videos[1], &close};
    return w;
}

// The row of figures stands in the world under the map's view; its panel
// follows the camera sideways. The buttons are on the map's canvas.
SkinsPanel& buildSkinsPanel(GameObject& canvas, WorldMap& map) {
    GameObject& stage = GameObject::create("SkinsStage");
    auto& panel = stage.addComponent<SkinsPanel>();
    const eng::SpriteSheet* logos = eng::SpriteSheet::load("ui/store/skin_logos.json");
    // One figure per logo clip replaces the header's default of 6. If the sheet does not load,
    // only the plain bunny remains.
    panel.skinCount = logos ? int(logos->clips().size()) : 1;
    // Under the map's view: the camera starts at the map's height and glides this far down.
    stage.transform().setPosition({0, 0, 0});
    // The fair's backdrop fills the camera's skins view (kStageAbove under the
    // row's panel) in front of whatever of the map lies below the map.
    GameObject& backdrop = GameObject::create("Backdrop");
    backdrop.transform().setParent(&stage.transform(), false);
    backdrop.transform().setLocalPosition({0, -SkinsPanel::kStageAbove, 0});
    auto& b = backdrop.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/store/skin_backdrop.json", "backdrop"));
    // Everything on the stage shares this layer and is stacked by order: backdrop 0, platform 1,
    // figures 6, locks 7.
    b.sortingLayer = "Foreground";
    b.sortingOrder = 0;
    panel.backdrop = &backdrop;
    // The platform's top (10 px over its middle) on the figures' feet, 8 px under the row.
    GameObject& ground = GameObject::create("Stage");
    ground.transform().setParent(&stage.transform(), false);
    // Works out at -50.02 below the panel: the row's -32.02, less 8 down to the feet and 10 to the
    // platform's middle.
    ground.transform().setLocalPosition({0, SkinsPanel::kRowY - 8 - 10, 0});
    auto& g = ground.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/store/skin_stage.json", "stage"));
    g.sortingLayer = "Foreground";
    g.sortingOrder = 1;
    GameObject& row = GameObject::create("SkinsContainer");
    row.transform().setParent(&stage.transform(), false);
    panel.skinsContainer = &row.transform();
    for (int i = 0; i < panel.skinCount; ++i) {
        GameObject& f = GameObject::create("Skin_" + std::to_string(i));
        f.transform().setParent(&row.transform(), false);
        // Figures 0, 1 and 2 stand at -52.2, -22.2 and 7.8. SkinsPanel::placeRow moves the row by
        // the opposite amount to center one of them, so the spacing and kRowX have to be the same
        // constants in both places.
        f.transform().setLocalPosition({SkinsPanel::kSlotSpacing * float(i) - SkinsPanel::kRowX, 0, 0});
        // Skin 0 uses the plain bunny files and the others carry their number, as in
        // bunny_skin3.json; the animation names below follow the same rule.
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
        // The slot compares idx with the panel's current index to decide whether it is drawn, so
        // both fields must be set, and idx must match the figure's place in the row.
        slot.idx = i;
        slot.panel = &panel;
        slot.imgLock = &lock;
        panel.slots.push_back(&slot);
    }

    GameObject& ui = child(canvas, "Panel_SkinSelect");
    fill(ui);
    auto& group = ui.addComponent<eng::CanvasGroup>();
    // The buttons stay hidden until the panel's delayed opening step shows the group.
    group.hide();
    panel.menuSkinSelection = &group;
    if (map.panelLevelSelect) {
        auto* lvl = map.panelLevelSelect->getComponent<eng::CanvasGroup>();
        // A group already on the level panel is reused; one is added only when there is none.
        // Without a level panel the pointer stays null, which SkinsPanel allows for.
        panel.menuLvlSelection = lvl ? lvl : &map.panelLevelSelect->addComponent<eng::CanvasGroup>();
        panel.menuLvlSelection->blocksRaycasts = true;
    }
    const eng::UiLayout& L = layout("skins_panel");
    GameObject& logo = eng::uikit::element(ui, L.at("Logo"), eng::Image::Type::Simple);
    panel.imgLogo = logo.getComponent<eng::Image>();
    panel.imgLogo->atUiScale = true;
    panel.textName = &label(ui, L.at("Text_Name"), "", kWhite);
    GameObject& coins = eng::uikit::element(ui, L.at("Coins"));
    panel.textCoins = &label(coins, L.at("Coins/Text"), "");
    SkinsPanel* p = &panel;
    eng::Button& back = button(ui, L.at("Button_Back"), [p] { p->openLvlSelectionPanel(); });
    // The left arrow calls nextRight: it lowers the index, and the row slides to the right.
    eng::Button& left = button(ui, L.at("Button_Left"), [p] { p->nextRight(); });
    picture(left.gameObject(), L.at("Button_Left/Icon"));
    eng::Button& right = button(ui, L.at("Button_Right"), [p] { p->nextLeft(); });
    picture(right.gameObject(), L.at("Button_Right/Icon"));
    eng::Button& buy = button(ui, L.at("Button_Buy"), [p] { p->buy(); });
    panel.buyButton = &buy.gameObject();
    // The caption and the price are separate texts, so setBuyButton can move the caption and blank
    // either one.
    panel.textButtonBuy = &label(buy.gameObject(), L.at("Text_Buy"), "");
    panel.textPrice = &label(buy.gameObject(), L.at("Text_Price"), "");
    panel.iconCheckmark = &picture(buy.gameObject(), L.at("Checkmark")).gameObject();
    // The arrows are not in the focus list. The map gets them on their own as the previous and
    // next buttons, beside the focus stops buy and back.
    map.skinsFocus = {&buy, &back};
    map.skinsPrevious = &left;
    map.skinsNext = &right;
    return panel;
}

CrownBoard& buildCrownBoard(GameObject& canvas) {
    const eng::UiLayout& L = layout("crown_board");
    const eng::UiElement& we = L.at("Window_Crowns");
    Frame f = windowFrame(canvas, we.name, tr(we.term), we.size);
    if (f.title) f.title->gameObject().addComponent<TermText>().term = we.term;
    auto& board = f.root->addComponent<CrownBoard>();
    CrownBoard* self = &board;
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exitWindow(); });
    // Both sprites are fetched once, before the loop, and given to each slot.
    const eng::Sprite on = menukit::sprite("ui/store/store_icons.json", "crown");
    const eng::Sprite off = menukit::sprite("ui/store/store_icons.json", "crown_off");
    std::vector<eng::Button*> focus;
    const eng::UiElement& se = L.at("Crown");
    // The index serves three ends at once: the card's place, the slot's idx and the name's term,
    // crown_name_0 to crown_name_27. Changing the count calls for matching terms and places in the
    // layout.
    for (int i = 0; i < 28; ++i) {
        GameObject& slotObject = child(*f.box, "Crown_" + std::to_string(i));
        place(slotObject, se, i);
        image(slotObject, se.sprite).raycastTarget = false;
        auto& slot = slotObject.addComponent<CrownSlot>();
        slot.idx = i;
        slot.spriteCrownActive = on;
        slot.spriteCrownUnactive = off;
        // The crown and lock art is larger than a card holds at the UI's scale: sized to the card.
        slot.renCrown = &picture(slotObject, L.at("Crown/Crown"), false);
        const std::string name = "crown_name_" + std::to_string(i);
        eng::Text& crownName = label(slotObject, L.at("Crown/Name"), tr(name));
        crownName.wrap = true;  // a long name takes two lines rather than the card's border
        crownName.gameObject().addComponent<TermText>().term = name;
        CrownSlot* c = &slot;
        // The claim button, the claimed text and the disabled picture are all made for each card
        // and handed to its slot as objects it can switch.
        eng::Button& claim = button(slotObject, L.at("Crown/Label"), [c] { c->collectCrown(); });
        slot.label = &claim.gameObject();
        slot.labelClaimed = &termLabel(slotObject, L.at("Crown/Label_Claimed"), eng::Color{0.23f, 0.55f, 0.23f, 1}).gameObject();
        slot.labelDisabled = &picture(slotObject, L.at("Crown/Label_Disabled"), false).gameObject();
        board.crownControllers.push_back(&slot);
        focus.push_back(&claim);
    }
    eng::Button& games = button(*f.box, L.at("Button_Achievements"), [self] { self->showGamesScreen(); });
    picture(games.gameObject(), L.at("Button_Achievements/Icon"));
    focus.push_back(&games);
    focus.push_back(&close);
    // The order is the 28 claim buttons, then achievements, then close.
    board.focusButtons = focus;
    return board;
}

void buildGamesScreens(GameObject& canvas) {
    const eng::UiLayout& L = layout("achievements");
    const eng::UiElement& we = L.at("Window_Achievements");
    Frame f = windowFrame(canvas, we.name, tr(we.term), we.size);
    if (f.title) f.title->gameObject().addComponent<TermText>().term = we.term;
    auto& a = f.root->addComponent<AchievementsScreen>();
    AchievementsScreen* self = &a;
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exit(); });
    const eng::UiElement& mark = L.at("Mark");
    const eng::UiElement& row = L.at("Row");
    // Each row is a mark and a text with the same index in two lists. Both texts are made from one
    // shared element, so they are renamed and placed again by index afterwards.
    for (int i = 0; i < 29; ++i) {
        eng::Text& m = label(*f.box, mark, "", kGold);
        m.gameObject().setName("Mark_" + std::to_string(i));
        place(m.gameObject(), mark, i);
        a.marks.push_back(&m);
        eng::Text& r = label(*f.box, row, "");
        r.gameObject().setName("Row_" + std::to_string(i));
        place(r.gameObject(), row, i);
        a.rows.push_back(&r);
    }
    a.textSummary = &label(*f.box, L.at("Summary"), "");
    eng::Button& boards = button(*f.box, L.at("Button_Leaderboard"), [] {
        // The leaderboard is built further down, so its instance is looked up when the button is
        // pressed, not captured here. The map's level is read at that moment too.
        if (LeaderboardScreen::Instance) LeaderboardScreen::Instance->show(MapLevel());
    });
    a.focusButtons = {&boards, &close};

    const eng::UiLayout& G = layout("leaderboard");
    const eng::UiElement& ge = G.at("Window_Leaderboard");
    Frame g = windowFrame(canvas, ge.name, tr(ge.term), ge.size);
    if (g.title) g.title->gameObject().addComponent<TermText>().term = ge.term;
    auto& l = g.root->addComponent<LeaderboardScreen>();
    LeaderboardScreen* lb = &l;
    // The callbacks of this second window hold lb, its own component, and not the achievements
    // screen above.
    eng::Button& lclose = button(*g.box, G.at("Button_Close"), [lb] { lb->exit(); });
    l.textLevel = &label(*g.box, G.at("Text_Level"), "");
    l.textBest = &label(*g.box, G.at("Text_Best"), "", eng::Color{0.75f, 0.45f, 0.05f, 1});
    const eng::UiElement& run = G.at("Run");
    // The screen's own constant sets the number of texts, so the rows list has exactly kRowsShown
    // entries.
    for (int i = 0; i < LeaderboardScreen::kRowsShown; ++i) {
        eng::Text& r = label(*g.box, run, "");
        r.gameObject().setName("Run_" + std::to_string(i));
        place(r.gameObject(), run, i);
        l.rows.push_back(&r);
    }
    // Previous and next share one method and differ only in sign.
    eng::Button& prev = button(*g.box, G.at("Button_Prev"), [lb] { lb->step(-1); });
    picture(prev.gameObject(), G.at("Button_Prev/Icon"));
    eng::Button& next = button(*g.box, G.at("Button_Next"), [lb] { lb->step(1); });
    picture(next.gameObject(), G.at("Button_Next/Icon"));
    l.focusButtons = {&next, &prev, &lclose};
}

// The settings' switch for the reminders (off until the player turns it on).
void addRemindersSwitch(WorldMap& map) {
    // The switch is an extra: with no settings window, or no box named Window in it, the map goes
    // without it.
    if (!map.settingsWindow) return;
    GameObject* box = nullptr;
    for (auto* c : map.settingsWindow->transform().children())
        if (c->gameObject().name() == "Window") box = &c->gameObject();
    if (!box) return;
    const eng::UiElement& e = layout("menu_settings").at("Button_Reminders");
    // Made with an empty callback because the handler needs the RemindersSwitch, which can only be
    // added once the button exists. It is attached below.
    eng::Button& b = eng::uikit::button(*box, e, eng::Localization::get(e.term), {});
    auto& toggle = b.gameObject().addComponent<RemindersSwitch>();
    toggle.caption = caption(b);
    toggle.refresh();
    RemindersSwitch* s = &toggle;
    b.onClick.add([s] { s->toggle(); });
    // Goes in just before the last entry: a list of A, B and close becomes A, B, reminders, close.
    // The list must not be empty, as end() - 1 would then be invalid.
    map.settingsWindow->focusButtons.insert(map.settingsWindow->focusButtons.end() - 1, &b);
}

}  // namespace

void buildMapWindows(GameObject& canvas, GameObject& hud, WorldMap& map) {
    // Built before the map's buttons, because two of them open this window and capture its
    // pointer.
    StoreWindow& storeWindow = buildStoreWindow(canvas);
    map.storeWindow = &storeWindow;
    map.rewardWindow = &buildRewardWindow(canvas);
    const eng::UiLayout& L = layout("map_hud");
    StoreWindow* s = &storeWindow;
    eng::Button& storeButton = hudButton(hud, L, "Button_Store", [s] { s->showStore(); });
    eng::Button& offer = button(hud, L.at("Button_FreeCoins"), [s] { s->showStore(); });
    offer.gameObject().addComponent<FreeCoinsOffer>();
    SkinsPanel& skins = buildSkinsPanel(canvas, map);
    SkinsPanel* k = &skins;
    // The skins panel and the crown board likewise exist before the buttons that open them.
    eng::Button& skinsButton = hudButton(hud, L, "Button_Skins", [k] { k->openSkinsPanel(); });
    CrownBoard& board = buildCrownBoard(canvas);
    map.crownBoard = &board;
    CrownBoard* b = &board;
    eng::Button& crowns = hudButton(hud, L, "Button_Crowns", [b] { b->showWindow(); });
    buildGamesScreens(canvas);
    // The achievements dot belongs on the crown board's button.
    if (map.dotAchivements) map.dotAchivements->setActive(false);
    // The map's former dot has been switched off; this one takes over its pointer, so code that
    // goes through map.dotAchivements now reaches the crown button. It starts hidden.
    GameObject& dot = eng::uikit::element(crowns.gameObject(), L.at("Button/Dot"), eng::Image::Type::Simple);
    dot.getComponent<eng::Image>()->atUiScale = true;
    dot.setActive(false);
    map.dotAchivements = &dot;
    addRemindersSwitch(map);
    // Added at the end of the focus list, so entries already there keep their places.
    map.hudFocus.push_back(&storeButton);
    map.hudFocus.push_back(&skinsButton);
    map.hudFocus.push_back(&crowns);
}

void buildVillageWindows(GameObject& canvas) {
    // The returned references are not needed here: the windows hang under the canvas, and each can
    // be reached through its class's Instance.
    buildStoreWindow(canvas);
    buildRewardWindow(canvas);
}

void buildLevelRewardWindow() {
    // A level has no menu canvas to borrow, so the window gets one of its own. It is switched on
    // at the end, when the window's fields and buttons are in place.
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
    // Well above the 40 of the level's reward canvas, so the break covers that window too.
    c.sortingOrder = 200;
    // The view sits on the canvas while the group is on the child Break, so hiding the picture
    // does not switch off the object that has to show it again.
    auto& view = canvas.addComponent<RewardBreakView>();
    GameObject& root = child(canvas, "Break");
    fill(root);
    auto& back = root.addComponent<eng::Image>();
    back.color = {0.10f, 0.07f, 0.16f, 1};  // blocks every tap under it
    auto& group = root.addComponent<eng::CanvasGroup>();
    group.hide();
    view.group = &group;
    const eng::UiLayout& L = layout("reward_break");
    const eng::UiElement& te = L.at("Title");
    // Drawn in the present language now; the term goes along, since this object outlives scenes
    // and the language may change meanwhile.
    label(root, te, eng::Localization::get(te.term), kGold).gameObject().addComponent<TermText>().term = te.term;
    view.card = eng::uikit::element(root, L.at("Card"), eng::Image::Type::Simple).getComponent<eng::Image>();
    view.textCard = &label(root, L.at("Text_Card"), "", kWhite);
    view.textCountdown = &label(root, L.at("Text_Countdown"), "", kGold);
    view.textEscape = &label(root, L.at("Text_Escape"), "", {0.7f, 0.7f, 0.8f, 1});
    RewardBreakView* v = &view;
    eng::Button& close = button(root, L.at("Button_Close"), [v] { v->close(); });
    view.closeButton = &close.gameObject();
    // Starts off, because the break opens with its countdown and the view offers the button only
    // once that is over.
    close.gameObject().setActive(false);
    canvas.setActive(true);
    // Keeps the whole break when scenes change, so it is built once and not again with each scene.
    eng::keepAcrossLoads(canvas);
}

}  // namespace store
