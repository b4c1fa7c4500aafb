#include "level_ui/LevelUiPrefabs.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/BackgroundMusic.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiLayout.h"
#include "level_ui/ButtonFocus.h"
#include "level_ui/GameOverWindow.h"
#include "level_ui/LevelHud.h"
#include "level_ui/LevelUi.h"
#include "level_ui/RecordReport.h"
#include "level_ui/ReviveWindow.h"
#include "level_ui/TimeCounter.h"
#include "level_ui/TutorialWindow.h"
#include "level_ui/VictoryWindow.h"

using eng::GameObject;
using eng::Vec2;

namespace {

using eng::uikit::child;
using eng::uikit::fill;
using eng::uikit::image;
using eng::uikit::kGold;
using eng::uikit::kInk;
using eng::uikit::kWhite;
using eng::uikit::label;
using eng::uikit::place;
using eng::uikit::text;

constexpr const char* kWindowAnim = "ui/layouts/level_windows.anim.json";
constexpr eng::uikit::FrameStyle kFrameStyle{"ui/ui_panel.json", "ui/ui_banner.json", kWindowAnim, 0.7f};

// A button of the layout: its sheet, icon and caption.
eng::Button& button(GameObject& parent, const eng::UiElement& e, std::function<void()> onClick) {
    return eng::uikit::button(parent, e, e.caption(), std::move(onClick));
}

using eng::uikit::element;

// A text of the layout with its caption.
eng::Text& label(GameObject& parent, const eng::UiElement& e) { return eng::uikit::label(parent, e, e.caption()); }

// A text filling its parent but for the element's inset.
eng::Text& fillText(GameObject& parent, const eng::UiElement& e, const std::string& s, eng::Color color) {
    GameObject& t = child(parent, e.name);
    fill(t, e.inset);
    return text(t, s, e.fontSize, e.align, color);
}

// A window panel: a full-screen dimmed layer (canvas group + show/hide animation)
// with a parchment window and its title banner in the middle. Hidden at first.
eng::uikit::Frame window(GameObject& parent, const eng::UiElement& e) {
    return eng::uikit::windowFrame(parent, e.name, e.caption(), e.size, kFrameStyle);
}

const eng::UiLayout& layout(const char* name) { return eng::UiLayout::load(std::string("ui/layouts/") + name + ".layout.json"); }

// The focus marker: a gold frame laid round the focused button (ButtonFocus moves it).
GameObject& focusMarker(GameObject& parent) {
    GameObject& m = eng::uikit::focusFrame(parent, 6);
    m.setActive(false);
    return m;
}

// Puts keyboard focus on a window. The order of the buttons matters, as the first one listed gets
// the focus first. isOpen is kept as a function and asked later, so it reflects the state of the
// window at that moment and not at build time.
ButtonFocus& focus(GameObject& window, std::vector<eng::Button*> buttons, std::function<bool()> isOpen) {
    auto& f = window.addComponent<ButtonFocus>();
    f.buttons = std::move(buttons);
    f.marker = &focusMarker(window);
    f.isOpen = std::move(isOpen);
    return f;
}

GameObject& starImage(GameObject& parent, const eng::UiElement& e, bool big, float ppu) {
    GameObject& s = element(parent, e, eng::Image::Type::Simple, ppu);
    s.addComponent<eng::Animator>(big ? "anim/ui_star_big.anim.json" : "anim/ui_star_small.anim.json");
    return s;
}

// ---- the HUD -----------------------------------------------------------------

LevelHud& buildHud(GameObject& canvas, LevelUi& ui) {
    const eng::UiLayout& L = layout("level_hud");
    GameObject& panel = child(canvas, "Panel_HUD");
    fill(panel);
    panel.addComponent<eng::CanvasGroup>();
    auto& hud = panel.addComponent<LevelHud>();

    // Timer: a banner at the top with the run time; fades in at the tap.
    GameObject& timer = element(panel, L.at("Timer"));
    timer.addComponent<eng::CanvasGroup>();
    timer.addComponent<eng::Animator>("ui/layouts/hud_timer.anim.json");
    hud.textTimer = &fillText(timer, L.at("Text_Timer"), TimeCounter::format(0), kWhite);

    // Stars: three slots that fill as stars are picked up; slides in from the left.
    GameObject& stars = element(panel, L.at("Panel_Stars"));
    stars.addComponent<eng::Animator>("ui/layouts/hud_stars.anim.json");
    hud.panelStars = &stars;
    hud.starL = &starImage(stars, L.at("Star_L"), false, 3);
    hud.starM = &starImage(stars, L.at("Star_M"), true, 3);
    hud.starR = &starImage(stars, L.at("Star_R"), false, 3);

    // Carrot and coin totals: slide in from the right under the pause button.
    GameObject& texts = element(panel, L.at("Panel_Texts"));
    texts.addComponent<eng::Animator>("ui/layouts/hud_texts.anim.json");
    hud.panelTexts = &texts;
    hud.textCarrots = &label(texts, L.at("Text_Carrots"));
    hud.textCoins = &label(texts, L.at("Text_Coins"));

    button(panel, L.at("Button_Pause"), [&ui] { ui.pauseButton(); });
    return hud;
}

// ---- the windows -------------------------------------------------------------

GameObject& buildTapToStart(GameObject& canvas) {
    const eng::UiLayout& L = layout("level_tap_to_start");
    GameObject& panel = child(canvas, "Panel_TapToStart");
    fill(panel);
    panel.addComponent<eng::CanvasGroup>().blocksRaycasts = false;  // the tap goes anywhere, the pause button too
    panel.addComponent<eng::Animator>(kWindowAnim);
    GameObject& banner = element(panel, L.at("Banner"));
    const eng::UiElement& t = L.at("Text");
    fillText(banner, t, t.caption(), kWhite);
    return panel;
}

GameObject& buildPause(GameObject& canvas, LevelUi& ui) {
    const eng::UiLayout& L = layout("level_pause");
    eng::uikit::Frame w = window(canvas, L.at("Panel_Pause"));
    ui.buttonResume = &button(*w.box, L.at("Button_Resume"), [&ui] { ui.resumeButton(); });
    auto& home = button(*w.box, L.at("Button_Home"), [&ui] { ui.homeButton(); });
    focus(*w.root, {ui.buttonResume, &home}, [&ui] { return ui.visiblePausePanel; });
    return *w.root;
}

GameObject& buildRevive(GameObject& canvas, LevelUi& ui) {
    const eng::UiLayout& L = layout("level_revive");
    eng::uikit::Frame w = window(canvas, L.at("Panel_Revive"));
    auto& win = w.root->addComponent<ReviveWindow>();
    win.textCarrots = &label(*w.box, L.at("Text_Carrots"));
    // The countdown bar.
    const eng::UiElement& bar = L.at("Slider_Time");
    auto& slider = eng::uikit::bar(*w.box, bar.name, bar.pos, bar.size, kGold, bar.inset);
    slider.maxValue = 5;
    slider.setValue(5);
    win.sliderTime = &slider;

    ReviveWindow* self = &win;
    win.buttonReviveCarrots = &button(*w.box, L.at("Button_ReviveCarrots"), [self] { self->reviveByCarrots(); });
    win.textContinuePrice = win.buttonReviveCarrots->gameObject().getComponentInChildren<eng::Text>(true);
    win.buttonReviveAds = &button(*w.box, L.at("Button_ReviveADS"), [self] { self->buttonReviveAd(); });
    // The free revive has the focus first: a key press by accident spends no carrots.
    // And only once the countdown runs, so that jumping as the bunny dies presses nothing.
    focus(*w.root, {win.buttonReviveAds, win.buttonReviveCarrots}, [&ui] { return ui.visibleRevivePanel; })
        .takesPresses = [self] { return self->timerActive; };
    return *w.root;
}

GameObject& buildGameOver(GameObject& canvas, LevelUi& ui) {
    const eng::UiLayout& L = layout("level_game_over");
    eng::uikit::Frame w = window(canvas, L.at("Panel_GameOver"));
    auto& win = w.root->addComponent<GameOverWindow>();
    GameOverWindow* self = &win;
    label(*w.box, L.at("Text_Hint"));
    win.buttonRestart = &button(*w.box, L.at("Button_Restart"), [self] { self->restart(); });
    win.buttonHome = &button(*w.box, L.at("Button_Home"), [self] { self->home(); });
    win.buttonIdle = &button(*w.box, L.at("Button_Idle"), [self] { self->idle(); });
    // The village has no icon of its own: its chick glyph, drawn as large as the icons.
    if (auto* t = win.buttonIdle->gameObject().getComponentInChildren<eng::Text>(true)) t->fontSize = 64;
    focus(*w.root, {win.buttonRestart, win.buttonHome, win.buttonIdle}, [&ui] { return ui.visibleGameOverPanel; });
    return *w.root;
}

GameObject& buildRatePanel(GameObject& parent, VictoryWindow& victory) {
    const eng::UiLayout& L = layout("level_rate");
    eng::uikit::Frame w = window(parent, L.at("Panel_Rate"));
    label(*w.box, L.at("Text_Stars"));
    label(*w.box, L.at("Text_Ask"));
    VictoryWindow* self = &victory;
    victory.buttonRate = &button(*w.box, L.at("Button_Rate"), [self] { self->rateGame(); });
    auto& later = button(*w.box, L.at("Button_Later"), [self] { self->exitRateWindow(); });
    // "Later" first: a rating is only given on purpose.
    focus(*w.root, {&later, victory.buttonRate}, [self] { return self->ratePanelShown(); });
    return *w.root;
}

GameObject& buildVictory(GameObject& canvas, LevelUi& ui) {
    const eng::UiLayout& L = layout("level_victory");
    eng::uikit::Frame w = window(canvas, L.at("Panel_Victory"));
    auto& win = w.root->addComponent<VictoryWindow>();
    VictoryWindow* self = &win;
    GameObject& box = *w.box;
    win.starL = &starImage(box, L.at("Star_L"), false, 4);
    win.starM = &starImage(box, L.at("Star_M"), true, 4);
    win.starR = &starImage(box, L.at("Star_R"), false, 4);

    win.textCarrots = &label(box, L.at("Text_Carrots"));
    win.textCoins = &label(box, L.at("Text_Coins"));
    win.textChicks = &label(box, L.at("Text_Chicks"));

    label(box, L.at("Label_Time"));
    win.textTimer = &label(box, L.at("Text_Timer"), TimeCounter::format(0));
    label(box, L.at("Label_Best"));
    win.textTimerBest = &label(box, L.at("Text_Timer_Best"), TimeCounter::format(0));
    GameObject& badge = element(box, L.at("Badge_Best"), eng::Image::Type::Simple);
    badge.getComponent<eng::Image>()->atUiScale = true;
    badge.addComponent<eng::Animator>("anim/ui_badge_best.anim.json");
    badge.setActive(false);
    win.timerBestBadge = &badge;

    win.x2ADButton = &button(box, L.at("Button_X2"), [self] { self->x2CarrotsbyAd(); });
    auto& restart = button(box, L.at("Button_Restart"), [self] { self->restart(); });
    auto& home = button(box, L.at("Button_Home"), [self] { self->home(); });
    win.buttonNext = &button(box, L.at("Button_Next"), [self] { self->nextLevel(); });
    focus(*w.root, {win.buttonNext, &restart, &home, win.x2ADButton},
          [&ui, self] { return ui.visibleVictoryPanel && !self->ratePanelShown(); });
    win.panelRate = &buildRatePanel(*w.root, win);
    return *w.root;
}

}  // namespace

GameObject& buildLevelUi() {
    RecordReport::ensure();
    // Built inactive so that every component sees its references when it is created.
    GameObject& canvas = GameObject::create("Level_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 10;
    canvas.addComponent<TimeCounter>();
    canvas.addComponent<BackgroundMusic>();
    auto& ui = canvas.addComponent<LevelUi>();
    LevelHud& hud = buildHud(canvas, ui);
    ui.panelHud = &hud.gameObject();
    ui.panelTapToStart = &buildTapToStart(canvas);
    ui.panelTapToStart->setActive(false);
    ui.panelPause = &buildPause(canvas, ui);
    ui.panelRevive = &buildRevive(canvas, ui);
    ui.panelGameOver = &buildGameOver(canvas, ui);
    ui.panelVictory = &buildVictory(canvas, ui);
    canvas.setActive(true);
    return canvas;
}

namespace {

// A tutorial window placed in a level map: properties "title" and "text" (term
// keys of the text table, or plain text).
void buildTutorialWindow(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    std::string title = "HOW TO PLAY", body;
    p.read("title", title);
    p.read("text", body);
    auto term = [](const std::string& s) { return eng::uikit::termOr(s, s); };
    const eng::UiLayout& L = layout("level_tutorial");
    fill(o);
    o.addComponent<eng::Image>().color = {0.05f, 0.04f, 0.08f, 0.6f};
    o.addComponent<eng::CanvasGroup>().hide();
    o.addComponent<eng::Animator>(kWindowAnim);
    GameObject& box = element(o, L.at("Window"));
    box.getComponent<eng::Image>()->raycastTarget = true;
    GameObject& banner = element(box, L.at("Title"));
    banner.getComponent<eng::Image>()->raycastTarget = true;
    GameObject& t = child(banner, "Text");
    fill(t, L.at("Text_Title").inset);
    text(t, term(title), L.at("Text_Title").fontSize, eng::TextAlign::Center, kWhite);
    auto& bt = fillText(box, L.at("Text_Body"), term(body), kInk);
    bt.wrap = true;
    label(box, L.at("Text_Tap"));
    o.addComponent<TutorialWindow>();
}

// The finale's last line, placed in its map (inactive; its EndingShow turns it
// on): "text" a term key of the text table, or plain text, along the bottom of
// the screen below the victory window, over everything else.
void buildEndingLine(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    std::string line;
    p.read("text", line);
    o.addComponent<eng::RectTransform>();
    auto& c = o.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 12;
    const eng::UiLayout& L = layout("level_ending_line");
    GameObject& strip = element(o, L.at("Strip"));
    auto& shade = strip.addComponent<eng::Image>();
    shade.color = {0.05f, 0.04f, 0.08f, 0.75f};
    shade.raycastTarget = false;
    fillText(strip, L.at("Text"), eng::uikit::termOr(line, line), kGold);
}

}  // namespace

void registerLevelUiPrefabs() {
    eng::PrefabFactory::add("TutorialWindow", buildTutorialWindow);
    eng::PrefabFactory::add("EndingLine", buildEndingLine);
    eng::PrefabFactory::add("BackgroundMusic", [](GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
        p.read("clip", o.addComponent<BackgroundMusic>().clip);
    });
}
