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

constexpr const char* kWindowAnim = "ui/layouts/level_windows.anim.json";
const eng::Color kInk{0.23f, 0.14f, 0.09f, 1};  // dark brown on the parchment panels
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGold{1.0f, 0.81f, 0.23f, 1};

// A term of the text table, or the English text while the table has no such term.
std::string tr(const char* term, const char* english) {
    return eng::Localization::has(term) ? eng::Localization::get(term) : std::string(english);
}

GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    return o;
}

// A fixed-size element at `pos` from the anchor point of its parent.
eng::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.setAnchors(anchor);
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(pos);
    return rt;
}

eng::RectTransform& fill(GameObject& o, float inset = 0) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.stretch(inset);
    return rt;
}

eng::Sprite sprite(const char* sheet, const char* clip = nullptr) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load(sheet);
    if (!s) return {};
    return clip && s->clip(clip) ? s->firstOfClip(clip) : s->sprite(0);
}

eng::Image& image(GameObject& o, const char* sheet, eng::Image::Type type = eng::Image::Type::Sliced, float ppu = 4) {
    auto& img = o.addComponent<eng::Image>(sprite(sheet), type);
    img.pixelsPerUnit = ppu;
    return img;
}

eng::Text& text(GameObject& o, const std::string& s, float size, eng::TextAlign align, eng::Color color) {
    auto& t = o.addComponent<eng::Text>(s, size, align);
    t.color = color;
    t.raycastTarget = false;
    t.wrap = false;
    return t;
}

eng::Text& label(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size, float fontSize,
                 eng::Color color = kInk, eng::TextAlign align = eng::TextAlign::Center) {
    GameObject& o = child(parent, name);
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return text(o, s, fontSize, align, color);
}

// A button from a button sheet, with an icon of the icon sheet and/or a caption.
eng::Button& button(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos, Vec2 size,
                    const char* icon, const std::string& caption, std::function<void()> onClick) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    image(o, sheet);
    auto& b = o.addComponent<eng::Button>();
    b.onClick.add(std::move(onClick));
    const float iconSize = std::min(size.y - 24, 64.0f);
    float textX = 0;
    if (icon) {
        GameObject& ic = child(o, "Icon");
        const float x = caption.empty() ? 0 : -size.x / 2 + 16 + iconSize / 2;
        place(ic, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 2}, {iconSize, iconSize});
        auto& img = ic.addComponent<eng::Image>(sprite("ui/ui_icons.json", icon));
        img.raycastTarget = false;
        textX = iconSize / 2;
    }
    if (!caption.empty()) {
        GameObject& t = child(o, "Caption");
        place(t, {0.5f, 0.5f}, {0.5f, 0.5f}, {textX, 2}, {size.x - 2 * std::abs(textX) - 16, size.y - 8});
        // White reads on the green and red buttons; the yellow ones need the dark ink.
        const bool pale = std::string_view(sheet).find("yellow") != std::string_view::npos;
        text(t, caption, 32, eng::TextAlign::Center, pale ? kInk : kWhite);
    }
    return b;
}

// A window panel: a full-screen dimmed layer (canvas group + show/hide animation)
// with a parchment window and its title banner in the middle. Hidden at first.
struct Window {
    GameObject* root = nullptr;
    GameObject* box = nullptr;
};

Window window(GameObject& parent, const std::string& name, const std::string& title, Vec2 size) {
    Window w;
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
    place(banner, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {std::max(320.0f, size.x * 0.7f), 84});
    image(banner, "ui/ui_banner.json");
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    text(t, title, 40, eng::TextAlign::Center, kWhite);
    return w;
}

// The focus marker: a gold frame laid round the focused button (ButtonFocus moves it).
GameObject& focusMarker(GameObject& parent) {
    GameObject& m = child(parent, "FocusMarker");
    fill(m);
    constexpr float kThick = 6;
    struct Bar {
        Vec2 min, max, pivot, size;
    } bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, kThick}},
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, kThick}},
                {{0, 0}, {0, 1}, {0, 0.5f}, {kThick, 0}},
                {{1, 0}, {1, 1}, {1, 0.5f}, {kThick, 0}}};
    for (const Bar& b : bars) {
        GameObject& o = child(m, "Bar");
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = b.min;
        rt.anchorMax = b.max;
        rt.pivot = b.pivot;
        rt.sizeDelta = b.size;
        rt.setAnchoredPosition({0, 0});
        auto& img = o.addComponent<eng::Image>();
        img.color = kGold;
        img.raycastTarget = false;
    }
    m.setActive(false);
    return m;
}

ButtonFocus& focus(GameObject& window, std::vector<eng::Button*> buttons, std::function<bool()> isOpen) {
    auto& f = window.addComponent<ButtonFocus>();
    f.buttons = std::move(buttons);
    f.marker = &focusMarker(window);
    f.isOpen = std::move(isOpen);
    return f;
}

GameObject& starImage(GameObject& parent, const std::string& name, bool big, Vec2 pos, float ppu) {
    GameObject& s = child(parent, name);
    const float px = big ? 32.0f : 24.0f;
    place(s, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {px * ppu, px * ppu});
    auto& img = image(s, big ? "ui/ui_star_big.json" : "ui/ui_star_small.json", eng::Image::Type::Simple, ppu);
    img.raycastTarget = false;
    s.addComponent<eng::Animator>(big ? "anim/ui_star_big.anim.json" : "anim/ui_star_small.anim.json");
    return s;
}

// ---- the HUD -----------------------------------------------------------------

LevelHud& buildHud(GameObject& canvas, LevelUi& ui) {
    GameObject& panel = child(canvas, "Panel_HUD");
    fill(panel);
    panel.addComponent<eng::CanvasGroup>();
    auto& hud = panel.addComponent<LevelHud>();

    // Timer: a banner at the top with the run time; fades in at the tap.
    GameObject& timer = child(panel, "Timer");
    place(timer, {0.5f, 1}, {0.5f, 1}, {0, -12}, {380, 84});
    image(timer, "ui/ui_banner.json").raycastTarget = false;
    timer.addComponent<eng::CanvasGroup>();
    timer.addComponent<eng::Animator>("ui/layouts/hud_timer.anim.json");
    GameObject& timerText = child(timer, "Text_Timer");
    fill(timerText, 6);
    hud.text_timer = &text(timerText, TimeCounter::Format(0), 44, eng::TextAlign::Center, kWhite);

    // Stars: three slots that fill as stars are picked up; slides in from the left.
    GameObject& stars = child(panel, "Panel_Stars");
    place(stars, {0, 1}, {0, 1}, {-340, -16}, {320, 130});
    image(stars, "ui/ui_panel_inner.json").raycastTarget = false;
    stars.addComponent<eng::Animator>("ui/layouts/hud_stars.anim.json");
    hud.panel_stars = &stars;
    hud.star_l = &starImage(stars, "Star_L", false, {-100, -6}, 3);
    hud.star_m = &starImage(stars, "Star_M", true, {0, 4}, 3);
    hud.star_r = &starImage(stars, "Star_R", false, {100, -6}, 3);

    // Carrot and coin totals: slide in from the right under the pause button.
    GameObject& texts = child(panel, "Panel_Texts");
    place(texts, {1, 1}, {1, 1}, {320, -120}, {260, 128});
    image(texts, "ui/ui_panel_inner.json").raycastTarget = false;
    texts.addComponent<eng::Animator>("ui/layouts/hud_texts.anim.json");
    hud.panel_texts = &texts;
    hud.text_carrots = &label(texts, "Text_Carrots", "0<sprite=2>", {0, 28}, {220, 48}, 40, kInk, eng::TextAlign::Right);
    hud.text_coins = &label(texts, "Text_Coins", "0<sprite=0>", {0, -28}, {220, 48}, 40, kInk, eng::TextAlign::Right);

    button(panel, "Button_Pause", "ui/ui_button_round.json", {1, 1}, {-64, -64}, {96, 96}, "pause", "",
           [&ui] { ui.PauseButton(); });
    return hud;
}

// ---- the windows -------------------------------------------------------------

GameObject& buildTapToStart(GameObject& canvas) {
    GameObject& panel = child(canvas, "Panel_TapToStart");
    fill(panel);
    panel.addComponent<eng::CanvasGroup>().blocksRaycasts = false;  // the tap goes anywhere, the pause button too
    panel.addComponent<eng::Animator>(kWindowAnim);
    GameObject& banner = child(panel, "Banner");
    place(banner, {0.5f, 0}, {0.5f, 0}, {0, 90}, {560, 96});
    image(banner, "ui/ui_banner.json").raycastTarget = false;
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    text(t, tr("tap_to_start", "TAP TO START"), 48, eng::TextAlign::Center, kWhite);
    return panel;
}

GameObject& buildPause(GameObject& canvas, LevelUi& ui) {
    Window w = window(canvas, "Panel_Pause", tr("paused", "PAUSED"), {560, 400});
    ui.button_resume = &button(*w.box, "Button_Resume", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, 30}, {400, 104},
                               "play", tr("resume", "RESUME"), [&ui] { ui.ResumeButton(); });
    auto& home = button(*w.box, "Button_Home", "ui/ui_button.json", {0.5f, 0.5f}, {0, -100}, {400, 96}, "home",
                        tr("world_map", "MAP"), [&ui] { ui.HomeButton(); });
    focus(*w.root, {ui.button_resume, &home}, [&ui] { return ui.visible_pausePanel; });
    return *w.root;
}

GameObject& buildRevive(GameObject& canvas, LevelUi& ui) {
    Window w = window(canvas, "Panel_Revive", tr("continue", "CONTINUE?"), {640, 470});
    auto& win = w.root->addComponent<ReviveWindow>();
    win.text_carrots = &label(*w.box, "Text_Carrots", "0<sprite=2>", {0, 120}, {560, 48}, 36);
    // The countdown bar.
    GameObject& bar = child(*w.box, "Slider_Time");
    place(bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {520, 36});
    bar.addComponent<eng::Image>().color = {0.25f, 0.16f, 0.1f, 1};
    GameObject& fillArea = child(bar, "Fill");
    auto& fillRect = fill(fillArea, 5);
    fillArea.addComponent<eng::Image>().color = kGold;
    auto& slider = bar.addComponent<eng::Slider>();
    slider.fillRect = &fillRect;
    slider.maxValue = 5;
    slider.setValue(5);
    win.slider_time = &slider;

    ReviveWindow* self = &win;
    win.button_reviveCarrots = &button(*w.box, "Button_ReviveCarrots", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -40},
                                       {440, 104}, nullptr, "10<sprite=2>", [self] { self->ReviveByCarrots(); });
    win.text_continuePrice = win.button_reviveCarrots->gameObject().getComponentInChildren<eng::Text>(true);
    win.button_reviveADS = &button(*w.box, "Button_ReviveADS", "ui/ui_button.json", {0.5f, 0.5f}, {0, -160}, {440, 96},
                                   "video", tr("revive_free", "FREE"), [self] { self->ButtonReviveAD(); });
    // The free revive has the focus first: a key press by accident spends no carrots.
    // And only once the countdown runs, so that jumping as the bunny dies presses nothing.
    focus(*w.root, {win.button_reviveADS, win.button_reviveCarrots}, [&ui] { return ui.visible_revivePanel; })
        .takesPresses = [self] { return self->timerActive; };
    return *w.root;
}

GameObject& buildGameOver(GameObject& canvas, LevelUi& ui) {
    Window w = window(canvas, "Panel_GameOver", tr("game_over", "GAME OVER"), {620, 380});
    auto& win = w.root->addComponent<GameOverWindow>();
    GameOverWindow* self = &win;
    label(*w.box, "Text_Hint", tr("game_over_hint", "The carrots you found are yours to keep."), {0, 80}, {560, 40}, 24);
    win.button_restart = &button(*w.box, "Button_Restart", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -20}, {420, 100},
                                 "retry", tr("restart", "RETRY"), [self] { self->Restart(); });
    win.button_home = &button(*w.box, "Button_Home", "ui/ui_button.json", {0.5f, 0.5f}, {-110, -140}, {200, 96}, "home", "",
                              [self] { self->Home(); });
    win.button_idle = &button(*w.box, "Button_Idle", "ui/ui_button.json", {0.5f, 0.5f}, {110, -140}, {200, 96}, nullptr,
                              "<sprite=1>", [self] { self->Idle(); });
    // The village has no icon of its own: its chick glyph, drawn as large as the icons.
    if (auto* t = win.button_idle->gameObject().getComponentInChildren<eng::Text>(true)) t->fontSize = 64;
    focus(*w.root, {win.button_restart, win.button_home, win.button_idle}, [&ui] { return ui.visible_gameOverPanel; });
    return *w.root;
}

GameObject& buildRatePanel(GameObject& parent, VictoryWindow& victory) {
    Window w = window(parent, "Panel_Rate", tr("rate_title", "ENJOYING THE GAME?"), {600, 360});
    label(*w.box, "Text_Stars", "<sprite=5><sprite=5><sprite=5><sprite=5><sprite=5>", {0, 70}, {520, 64}, 56);
    label(*w.box, "Text_Ask", tr("rate_ask", "Tell us with a rating!"), {0, 10}, {540, 40}, 30);
    VictoryWindow* self = &victory;
    victory.button_rate = &button(*w.box, "Button_Rate", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {-120, -100}, {220, 96},
                                  nullptr, tr("rate", "RATE"), [self] { self->RateGame(); });
    auto& later = button(*w.box, "Button_Later", "ui/ui_button.json", {0.5f, 0.5f}, {120, -100}, {220, 96}, "close", "",
                         [self] { self->ExitRateWindow(); });
    // "Later" first: a rating is only given on purpose.
    focus(*w.root, {&later, victory.button_rate}, [self] { return self->ratePanelShown(); });
    return *w.root;
}

GameObject& buildVictory(GameObject& canvas, LevelUi& ui) {
    Window w = window(canvas, "Panel_Victory", tr("level_complete", "LEVEL COMPLETE"), {760, 560});
    auto& win = w.root->addComponent<VictoryWindow>();
    VictoryWindow* self = &win;
    GameObject& box = *w.box;
    win.star_l = &starImage(box, "Star_L", false, {-140, 170}, 4);
    win.star_m = &starImage(box, "Star_M", true, {0, 190}, 4);
    win.star_r = &starImage(box, "Star_R", false, {140, 170}, 4);

    win.text_carrots = &label(box, "Text_Carrots", "+0<sprite=2>", {-220, 70}, {200, 48}, 40);
    win.text_coins = &label(box, "Text_Coins", "+0<sprite=0>", {0, 70}, {200, 48}, 40);
    win.text_chicks = &label(box, "Text_Chicks", "+0<sprite=1>", {220, 70}, {200, 48}, 40);

    label(box, "Label_Time", tr("time", "TIME"), {-170, 10}, {160, 40}, 30, kInk, eng::TextAlign::Right);
    win.text_timer = &label(box, "Text_Timer", TimeCounter::Format(0), {40, 10}, {240, 44}, 40, kInk, eng::TextAlign::Left);
    label(box, "Label_Best", tr("best", "BEST"), {-170, -40}, {160, 40}, 30, kInk, eng::TextAlign::Right);
    win.text_timer_best = &label(box, "Text_Timer_Best", TimeCounter::Format(0), {40, -40}, {240, 44}, 40, kInk,
                                 eng::TextAlign::Left);
    GameObject& badge = child(box, "Badge_Best");
    place(badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {230, -30}, {72, 96});
    image(badge, "ui/ui_badge_best.json", eng::Image::Type::Simple, 3).raycastTarget = false;
    badge.addComponent<eng::Animator>("anim/ui_badge_best.anim.json");
    badge.setActive(false);
    win.timer_best_badge = &badge;

    win.x2ADButton = &button(box, "Button_X2", "ui/ui_button.json", {0.5f, 0.5f}, {0, -120}, {360, 84}, "video",
                             "x2<sprite=2>", [self] { self->X2CarrotsbyAD(); });
    auto& restart = button(box, "Button_Restart", "ui/ui_button_round.json", {0.5f, 0.5f}, {-250, -220}, {100, 100}, "retry",
                           "", [self] { self->Restart(); });
    auto& home = button(box, "Button_Home", "ui/ui_button_round.json", {0.5f, 0.5f}, {-130, -220}, {100, 100}, "home", "",
                        [self] { self->Home(); });
    win.button_next = &button(box, "Button_Next", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {110, -220}, {300, 100}, "next",
                              tr("next", "NEXT"), [self] { self->NextLevel(); });
    focus(*w.root, {win.button_next, &restart, &home, win.x2ADButton},
          [&ui, self] { return ui.visible_victoryPanel && !self->ratePanelShown(); });
    win.panel_rate = &buildRatePanel(*w.root, win);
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
    ui.panel_hud = &hud.gameObject();
    ui.panel_tapToStart = &buildTapToStart(canvas);
    ui.panel_tapToStart->setActive(false);
    ui.panel_pause = &buildPause(canvas, ui);
    ui.panel_revive = &buildRevive(canvas, ui);
    ui.panel_gameOver = &buildGameOver(canvas, ui);
    ui.panel_victory = &buildVictory(canvas, ui);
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
    auto term = [](const std::string& s) { return eng::Localization::has(s) ? eng::Localization::get(s) : s; };
    fill(o);
    o.addComponent<eng::Image>().color = {0.05f, 0.04f, 0.08f, 0.6f};
    o.addComponent<eng::CanvasGroup>().hide();
    o.addComponent<eng::Animator>(kWindowAnim);
    GameObject& box = child(o, "Window");
    place(box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {720, 380});
    image(box, "ui/ui_panel.json");
    GameObject& banner = child(box, "Title");
    place(banner, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {480, 84});
    image(banner, "ui/ui_banner.json");
    GameObject& t = child(banner, "Text");
    fill(t, 8);
    text(t, term(title), 40, eng::TextAlign::Center, kWhite);
    GameObject& bodyText = child(box, "Text_Body");
    fill(bodyText, 48);
    auto& bt = text(bodyText, term(body), 32, eng::TextAlign::Center, kInk);
    bt.wrap = true;
    label(box, "Text_Tap", tr("tap_to_continue", "Tap to continue"), {0, -150}, {600, 36}, 26);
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
    GameObject& strip = child(o, "Strip");
    place(strip, {0.5f, 0}, {0.5f, 0}, {0, 12}, {1280, 64});
    auto& shade = strip.addComponent<eng::Image>();
    shade.color = {0.05f, 0.04f, 0.08f, 0.75f};
    shade.raycastTarget = false;
    GameObject& t = child(strip, "Text");
    fill(t, 6);
    text(t, eng::Localization::has(line) ? eng::Localization::get(line) : line, 36, eng::TextAlign::Center, kGold);
}

}  // namespace

void registerLevelUiPrefabs() {
    eng::PrefabFactory::add("TutorialWindow", buildTutorialWindow);
    eng::PrefabFactory::add("EndingLine", buildEndingLine);
    eng::PrefabFactory::add("BackgroundMusic", [](GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
        p.read("clip", o.addComponent<BackgroundMusic>().clip);
    });
}
