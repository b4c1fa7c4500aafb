#include "menu/MenuPrefabs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "camera/BackgroundRotation.h"
#include "camera/ImageFlasher.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/BezierPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BestTimeCard.h"
#include "menu/BestTimesWindow.h"
#include "menu/ChickIcon.h"
#include "menu/QuitWindow.h"
#include "menu/FlagList.h"
#include "menu/FocusMarker.h"
#include "menu/GiftWindow.h"
#include "menu/LanguageWindow.h"
#include "menu/LoadingScreen.h"
#include "menu/MapBunny.h"
#include "menu/MapFlag.h"
#include "menu/MapLock.h"
#include "menu/MenuCamera.h"
#include "menu/MenuHooks.h"
#include "menu/MenuKit.h"
#include "menu/MessageBox.h"
#include "menu/Preloader.h"
#include "menu/RateWindow.h"
#include "menu/SettingsWindow.h"
#include "menu/TermText.h"
#include "menu/TitleBunny.h"
#include "menu/TitleCarrot.h"
#include "menu/TitleChick.h"
#include "menu/TitleOverlay.h"
#include "menu/UnlockLevelWindow.h"
#include "menu/WorldMap.h"
#include "progress/WorldTable.h"

using eng::GameObject;
using eng::Vec2;
using namespace menukit;

namespace {

// The game's levels and worlds, one lock a world.
int levelCount() { return WorldTable::get().levelCount(); }
int lockCount() { return WorldTable::get().worldCount(); }

eng::SpriteRenderer& spriteOn(GameObject& o, const std::string& sheet, const char* sortingLayer, int order) {
    auto& r = o.addComponent<eng::SpriteRenderer>(menukit::sprite(sheet));
    r.sortingLayer = sortingLayer;
    r.sortingOrder = order;
    return r;
}

// A text that follows the language (a term, with fixed text around it).
eng::Text& termLabel(GameObject& parent, const std::string& name, const std::string& term, Vec2 pos, Vec2 size,
                     float fontSize, eng::Color color = kInk, const std::string& suffix = "") {
    eng::Text& t = label(parent, name, tr(term) + suffix, pos, size, fontSize, color);
    auto& tt = t.gameObject().addComponent<TermText>();
    tt.term = term;
    tt.suffix = suffix;
    return t;
}

// The text follows the language; on a canvas already up it reads its term at once.
void followTerm(eng::Text& t, const std::string& term) {
    auto& tt = t.gameObject().addComponent<TermText>();
    tt.term = term;
    if (t.gameObject().activeInHierarchy()) tt.Refresh();
}

void termCaption(eng::Button& b, const std::string& term) {
    if (eng::Text* t = caption(b)) followTerm(*t, term);
}

void termTitle(const Frame& f, const std::string& term) {
    if (f.title) followTerm(*f.title, term);
}

// ---- map classes ---------------------------------------------------------------------------

void buildMapPath(GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    float dotSpacing = 0;
    p.read("dotSpacing", dotSpacing);
    auto& path = o.addComponent<eng::BezierPath>();
    std::vector<Vec2> pts = def.polygon;
    if (pts.size() < 4 || (pts.size() - 1) % 3 != 0)
        p.fail("a road needs 3n + 1 control points (anchor, handle, handle, anchor ...), not " +
               std::to_string(pts.size()));
    path.SetPoints(std::move(pts));
    if (dotSpacing <= 0) return;
    // The road: dots along it, evenly spaced in length.
    const int dots = int(path.Length() / dotSpacing);
    for (int i = 0; i <= dots; ++i) {
        GameObject& d = GameObject::create("RoadDot");
        d.transform().setParent(&o.transform(), false);
        const Vec2 at = path.GetLocalPointAt(float(i) / float(std::max(dots, 1)));
        d.transform().setLocalPosition({std::round(at.x), std::round(at.y), 0});
        spriteOn(d, "sprites/map_road.json", "Default", 1);
    }
}

void buildMapFlag(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& f = o.addComponent<MapFlag>();
    p.read("lvlNumber", f.lvlNumber);
    p.read("worldNumber", f.worldNumber);
    p.read("flagType", f.flagType);
    spriteOn(o, "sprites/map_flag.json", "Foreground", 2);
    o.addComponent<eng::Animator>(f.flagType == 1 ? "anim/map_flag_boss.anim.json" : "anim/map_flag.anim.json");
    // Its number on the cloth (one or two digits), and three star slots under the flag.
    GameObject& number = GameObject::create("Number");
    number.transform().setParent(&o.transform(), false);
    const std::string digits = std::to_string(std::max(f.lvlNumber, 0));
    for (size_t i = 0; i < digits.size(); ++i) {
        GameObject& d = GameObject::create("Digit");
        d.transform().setParent(&number.transform(), false);
        const float x = digits.size() == 1 ? 0.5f : (i == 0 ? -1.5f : 2.5f);
        d.transform().setLocalPosition({x, 17.5f, 0});
        const std::string clip = std::string("d") + digits[i];
        auto& r = d.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/menu/map_digits.json", clip.c_str()));
        r.sortingLayer = "Foreground";
        r.sortingOrder = 3;
    }
    f.text_lvlNumber = &number;
    const eng::Sprite empty = menukit::sprite("ui/menu/map_star.json", "empty");
    eng::SpriteRenderer** slots[3] = {&f.star_l, &f.star_m, &f.star_r};
    for (int i = 0; i < 3; ++i) {
        GameObject& s = GameObject::create("Star");
        s.transform().setParent(&o.transform(), false);
        s.transform().setLocalPosition({float(i - 1) * 7, -6.0f + (i == 1 ? -1.0f : 0.0f), 0});
        auto& r = s.addComponent<eng::SpriteRenderer>(empty);
        r.sortingLayer = "Foreground";
        r.sortingOrder = 3;
        *slots[i] = &r;
    }
}

void buildMapLock(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& l = o.addComponent<MapLock>();
    p.read("idx", l.idx);
    if (l.idx < 0 || l.idx >= lockCount())
        p.fail("lock idx " + std::to_string(l.idx) + " is outside 0-" + std::to_string(lockCount() - 1));
    spriteOn(o, "sprites/map_lock.json", "Foreground", 4);
    o.addComponent<eng::Animator>("anim/map_lock.anim.json");
}

void buildMapBunny(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& b = o.addComponent<MapBunny>();
    p.read("bunnyYPosOnCurve", b.bunnyYPosOnCurve);
    p.read("bunnyYPosOnWaypoint", b.bunnyYPosOnWaypoint);
    spriteOn(o, "sprites/bunny.json", "Foreground", 6);
    o.addComponent<eng::Animator>("anim/bunny.anim.json");
    GameObject& dust = GameObject::create("Dust");
    dust.transform().setParent(&o.transform(), false);
    dust.transform().setLocalPosition({0, -8, 0});
    auto& e = dust.addComponent<eng::ParticleEmitter>();
    e.playOnAwake = false;
    e.rateOverTime = 14;
    e.lifetime = 0.4f;
    e.velocityMin = {-14, 4};
    e.velocityMax = {14, 14};
    e.gravity = {0, -20};
    e.startColor = {0.93f, 0.86f, 0.72f, 0.9f};
    e.maxParticles = 16;
    e.sortingLayer = "Foreground";
    e.sortingOrder = 5;
    b.dust = &e;
}

void buildMapHand(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    std::string hint;
    p.read("hint", hint);
    if (hint != "first_level" && hint != "lock") p.fail("hint is \"first_level\" or \"lock\", not \"" + hint + "\"");
    o.setName(hint == "lock" ? "hand2" : "hand");
    spriteOn(o, "sprites/map_hand.json", "Front", 8);
    o.addComponent<eng::Animator>("anim/map_hand.anim.json");
    o.setActive(false);
}

void buildWorldMapObject(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& m = o.addComponent<WorldMap>();
    p.read("duration", m.duration);
    if (m.duration <= 0) p.fail("duration must be above 0");
    o.addComponent<FlagList>();
}

void buildMenuCamera(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    o.setTag("MainCamera");
    auto& cam = o.addComponent<eng::Camera>();
    p.read("backgroundColor", cam.backgroundColor);
    auto& c = o.addComponent<MenuCamera>();
    bool followBunny = false;
    p.read("moveSmoothly", c.moveSmoothly);
    p.read("cameraOffsetLEFT", c.cameraOffsetLEFT);
    p.read("cameraOffsetRIGHT", c.cameraOffsetRIGHT);
    p.read("camYPos", c.camYPos);
    p.read("cameraStep", c.cameraStep);
    p.read("SmoothTime", c.SmoothTime);
    p.read("swipeSpeed", c.swipeSpeed);
    p.read("instantSpeed", c.instantSpeed);
    p.read("followBunny", followBunny);
    if (c.cameraOffsetRIGHT < c.cameraOffsetLEFT) p.fail("cameraOffsetRIGHT is left of cameraOffsetLEFT");
    // The bunny is bound once the whole map is built (buildWorldMapScene).
    if (followBunny) o.setName("Main Camera (follows the bunny)");
}

// ---- the world map's screen -------------------------------------------------------------------

GameObject& counter(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, eng::Text*& text) {
    GameObject& box = child(parent, name);
    place(box, anchor, anchor, pos, {210, 64});
    image(box, "ui/ui_panel_inner.json").raycastTarget = false;
    text = &label(box, "Text", "", {0, 0}, {190, 56}, 36);
    return box;
}

GameObject& dot(GameObject& parent, Vec2 pos) {
    GameObject& d = child(parent, "Dot");
    place(d, {1, 1}, {0.5f, 0.5f}, pos, {32, 32});
    image(d, "ui/menu/menu_icons.json", false).sprite = menukit::sprite("ui/menu/menu_icons.json", "dot");
    d.getComponent<eng::Image>()->raycastTarget = false;
    return d;
}

template <typename W>
W& windowOf(GameObject& canvas, const std::string& name, const std::string& term, Vec2 size, Frame& f) {
    f = windowFrame(canvas, name, tr(term), size);
    termTitle(f, term);
    return f.root->addComponent<W>();
}

eng::Button& closeButton(Frame& f, std::function<void()> onClick) {
    return button(*f.box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-6, -6}, {80, 80}, "close", "",
                  std::move(onClick));
}

MessageBox& buildMessageBox(GameObject& canvas) {
    Frame f = windowFrame(canvas, "Window_Message", "", {700, 380});
    auto& w = f.root->addComponent<MessageBox>();
    w.text_header = f.title;
    GameObject& body = child(*f.box, "Text_Message");
    fill(body, 56);
    auto& t = body.addComponent<eng::Text>("", 32, eng::TextAlign::Center);
    t.color = kInk;
    t.raycastTarget = false;
    w.text_message = &t;
    MessageBox* self = &w;
    eng::Button& ok = button(*f.box, "Button_OK", "ui/ui_button_yellow.json", {0.5f, 0}, {0, 60}, {260, 90}, nullptr,
                             tr("ok"), [self] { self->ExitMessage(); });
    termCaption(ok, "ok");
    w.exitButton = &ok.gameObject();
    w.focusButtons = {&ok};
    return w;
}

QuitWindow& buildExit(GameObject& canvas) {
    Frame f;
    auto& w = windowOf<QuitWindow>(canvas, "Window_Exit", "exit_title", {640, 340}, f);
    termLabel(*f.box, "Text_Ask", "exit_desc", {0, 40}, {560, 48}, 32);
    QuitWindow* self = &w;
    eng::Button& no = button(*f.box, "Button_No", "ui/ui_button.json", {0.5f, 0.5f}, {-130, -80}, {220, 96}, nullptr,
                             tr("no"), [self] { self->ExitWindow(); });
    eng::Button& yes = button(*f.box, "Button_Yes", "ui/ui_button_red.json", {0.5f, 0.5f}, {130, -80}, {220, 96},
                              "exit", tr("yes"), [self] { self->ExitApp(); });
    termCaption(no, "no");
    termCaption(yes, "yes");
    w.focusButtons = {&no, &yes};
    return w;
}

UnlockLevelWindow& buildUnlock(GameObject& canvas) {
    Frame f;
    auto& w = windowOf<UnlockLevelWindow>(canvas, "Window_Unlock", "unlock_title", {680, 420}, f);
    w.text_level = &label(*f.box, "Text_Level", "", {0, 100}, {560, 48}, 36);
    termLabel(*f.box, "Text_Desc", "unlock_desc", {0, 40}, {600, 40}, 28);
    UnlockLevelWindow* self = &w;
    eng::Button& ad = button(*f.box, "Button_Video", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -40}, {420, 96},
                             "video", tr("unlock_watch"), [self] { self->WatchAD(); });
    termCaption(ad, "unlock_watch");
    w.adButton = &ad;
    for (auto* c : ad.transform().children())
        if (c->gameObject().name() == "Icon") w.img_ad = &c->gameObject();
    w.img_dots = &label(ad.gameObject(), "Dots", "...", {-150, 0}, {60, 40}, 32).gameObject();
    eng::Button& prev = button(*f.box, "Button_Previous", "ui/ui_button.json", {0.5f, 0.5f}, {0, -150}, {420, 90},
                               "retry", tr("unlock_previous"), [self] { self->PlayPreviousLevel(); });
    termCaption(prev, "unlock_previous");
    eng::Button& close = closeButton(f, [self] { self->Exit(); });
    w.focusButtons = {&ad, &prev, &close};
    return w;
}

SettingsWindow& buildSettings(GameObject& canvas) {
    Frame f;
    auto& w = windowOf<SettingsWindow>(canvas, "Window_Settings", "settings_title", {720, 520}, f);
    SettingsWindow* self = &w;
    eng::Button& music = button(*f.box, "Button_Music", "ui/ui_button_round.json", {0.5f, 0.5f}, {-200, 120}, {110, 110},
                                "music_on", "", [self] { self->SetMusicVolume(); });
    eng::Button& sound = button(*f.box, "Button_Sound", "ui/ui_button_round.json", {0.5f, 0.5f}, {-60, 120}, {110, 110},
                                "sound_on", "", [self] { self->SetSFXVolume(); });
    auto icon = [](eng::Button& b) {
        for (auto* c : b.transform().children())
            if (c->gameObject().name() == "Icon") return c->gameObject().getComponent<eng::Image>();
        return static_cast<eng::Image*>(nullptr);
    };
    w.image_music = icon(music);
    w.image_sound = icon(sound);
    eng::Button& lang = button(*f.box, "Button_Language", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {170, 120},
                               {250, 100}, "language", "English", [self] { self->LanguageWindowOpen(); });
    w.text_language = caption(lang);
    termLabel(*f.box, "Text_Links", "settings_links", {0, 20}, {600, 40}, 28);
    eng::Button& rate = button(*f.box, "Button_Store", "ui/ui_button.json", {0.5f, 0.5f}, {-190, -70}, {170, 90}, "home",
                               "", [self] { self->OpenURL("store"); });
    eng::Button& mail = button(*f.box, "Button_Mail", "ui/ui_button.json", {0.5f, 0.5f}, {0, -70}, {170, 90}, "mail", "",
                               [self] { self->Mail(); });
    eng::Button& social = button(*f.box, "Button_Social", "ui/ui_button.json", {0.5f, 0.5f}, {190, -70}, {170, 90},
                                 "social", "", [self] { self->Twitter(); });
    w.text_version = &label(*f.box, "Text_Version", "", {0, -180}, {400, 36}, 24);
    eng::Button& close = closeButton(f, [self] { self->ExitWindow(); });
    w.focusButtons = {&music, &sound, &lang, &rate, &mail, &social, &close};

    Frame lf;
    auto& lw = windowOf<LanguageWindow>(canvas, "Window_Language", "language_title", {560, 400}, lf);
    LanguageWindow* lself = &lw;
    eng::Button& en = button(*lf.box, "Button_English", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, 40}, {360, 96},
                             nullptr, "English", [lself] { lself->Choose("en"); });
    eng::Button& zh = button(*lf.box, "Button_Chinese", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -80}, {360, 96},
                             nullptr, "简体中文", [lself] { lself->Choose("zh"); });
    lw.focusButtons = {&en, &zh};
    w.languagePanel = &lw;
    return w;
}

GiftWindow& buildGift(GameObject& canvas, eng::Text* hudTimer) {
    Frame f;
    auto& w = windowOf<GiftWindow>(canvas, "Window_Gift", "gift_title", {600, 420}, f);
    GiftWindow* self = &w;
    w.text_timer_hud = hudTimer;
    w.text_timer_window = &label(*f.box, "Text_Timer", "", {0, 30}, {400, 56}, 48);
    auto pic = [&](const char* name, const char* sheet, const char* clip, Vec2 pos) {
        GameObject& o = child(*f.box, name);
        place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {72, 72});
        image(o, sheet, false).sprite = menukit::sprite(sheet, clip);
        o.getComponent<eng::Image>()->raycastTarget = false;
        return &o;
    };
    w.img_gift = pic("Img_Gift", "ui/menu/menu_icons.json", "gift", {0, 110});
    w.img_coins = pic("Img_Coins", "ui/ui_glyphs.json", nullptr, {0, 110});
    w.img_carrots = pic("Img_Carrots", "ui/ui_glyphs.json", nullptr, {0, 110});
    if (const eng::SpriteSheet* g = eng::SpriteSheet::load("ui/ui_glyphs.json")) {
        w.img_coins->getComponent<eng::Image>()->sprite = g->sprite(0);
        w.img_carrots->getComponent<eng::Image>()->sprite = g->sprite(2);
    }
    eng::Button& claim = button(*f.box, "Button_Claim", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -100}, {320, 96},
                                nullptr, tr("gift_claim"), [self] { self->Claim(); });
    termCaption(claim, "gift_claim");
    w.button_claim = &claim;
    eng::Button& close = closeButton(f, [self] { self->ExitWindow(); });
    w.focusButtons = {&claim, &close};
    return w;
}

BestTimesWindow& buildBestTimes(GameObject& canvas) {
    Frame f;
    auto& w = windowOf<BestTimesWindow>(canvas, "Window_BestTimes", "best_times_title", {620, 600}, f);
    BestTimesWindow* self = &w;
    GameObject& view = child(*f.box, "Viewport");
    auto& vr = fill(view, 0);
    vr.anchorMin = {0, 0};
    vr.anchorMax = {1, 1};
    vr.sizeDelta = {-60, -140};
    vr.setAnchoredPosition({0, -20});
    w.viewport = &vr;
    GameObject& content = child(view, "Content");
    place(content, {0.5f, 1}, {0.5f, 1}, {0, 0}, {520, 10});
    w.content = &content;
    for (int i = 0; i < levelCount(); ++i) {
        GameObject& card = child(content, "Card_" + std::to_string(i));
        place(card, {0.5f, 1}, {0.5f, 0.5f}, {0, BestTimeCard::PlaceY(i)}, {500, 150});
        image(card, "ui/ui_panel_inner.json").raycastTarget = false;
        auto& c = card.addComponent<BestTimeCard>();
        c.idx = i;
        c.text_level = &label(card, "Text_Level", "", {-130, 0}, {220, 50}, 34);
        c.text_time = &label(card, "Text_Time", "", {110, 0}, {240, 50}, 34);
        GameObject& medal = child(card, "Medal");
        place(medal, {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {40, 40});
        image(medal, "ui/ui_glyphs.json", false).sprite = menukit::sprite("ui/ui_glyphs.json");
        c.img_medal = &medal;
        GameObject& badge = child(card, "Badge_Best");
        place(badge, {1, 0.5f}, {0.5f, 0.5f}, {-20, 20}, {48, 64});
        image(badge, "ui/ui_badge_best.json", false, 2).raycastTarget = false;
        c.badge_best = &badge;
        w.cards.push_back(&c);
    }
    eng::Button& close = closeButton(f, [self] { self->ExitWindow(); });
    w.focusButtons = {&close};
    return w;
}

RateWindow& buildRate(GameObject& canvas) {
    Frame f;
    auto& w = windowOf<RateWindow>(canvas, "Window_Rate", "rate_title", {600, 360}, f);
    label(*f.box, "Text_Stars", "<sprite=5><sprite=5><sprite=5><sprite=5><sprite=5>", {0, 70}, {520, 64}, 56);
    termLabel(*f.box, "Text_Ask", "rate_ask", {0, 10}, {540, 40}, 30);
    RateWindow* self = &w;
    eng::Button& rate = button(*f.box, "Button_Rate", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {-120, -100}, {220, 96},
                               nullptr, tr("rate"), [self] { self->RateGame(); });
    termCaption(rate, "rate");
    eng::Button& later = button(*f.box, "Button_Later", "ui/ui_button.json", {0.5f, 0.5f}, {120, -100}, {220, 96},
                                "close", "", [self] { self->ExitWindow(); });
    w.focusButtons = {&rate, &later};
    return w;
}

void buildMapCanvas(WorldMap& map) {
    GameObject& canvas = GameObject::create("Map_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 10;
    WorldMap* m = &map;

    GameObject& select = child(canvas, "Panel_LevelSelect");
    fill(select);
    map.panel_levelSelect = &select;
    GameObject& hud = child(select, "HUD_Buttons");
    fill(hud);
    auto& hudGroup = hud.addComponent<eng::CanvasGroup>();
    hudGroup.blocksRaycasts = true;
    map.cg_hud_buttons = &hudGroup;

    counter(hud, "Coins", {0, 1}, {20, -20}, map.text_coins);
    counter(hud, "Stars", {0, 1}, {240, -20}, map.text_stars);
    eng::Button& settings = button(hud, "Button_Settings", "ui/ui_button_round.json", {1, 1}, {-70, -70}, {100, 100},
                                   "settings", "", [m] { if (m->settingsWindow && m->CanTakePress()) m->settingsWindow->ShowWindow(); });
    eng::Button& timers = button(hud, "Button_Timers", "ui/ui_button_round.json", {1, 1}, {-190, -70}, {100, 100},
                                 "timers", "", [m] { if (m->timersWindow && m->CanTakePress()) m->timersWindow->ShowWindow(); });
    map.dot_timers = &dot(timers.gameObject(), {-14, -14});
    eng::Button& gift = button(hud, "Button_Gift", "ui/ui_button_round.json", {1, 1}, {-310, -70}, {100, 100}, "gift", "",
                               [m] { if (m->giftWindow && m->CanTakePress()) m->giftWindow->ShowWindow(); });
    // The time to the next gift on a plate of its own, readable over any world's sky.
    GameObject& giftPlate = child(gift.gameObject(), "Timer_Plate");
    place(giftPlate, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -68}, {150, 38});
    image(giftPlate, "ui/ui_panel_inner.json").raycastTarget = false;
    eng::Text& giftTimer = label(giftPlate, "Text_Timer_HUD", "", {0, 0}, {150, 34}, 24);
    map.dot_achivements = &dot(settings.gameObject(), {-14, -14});

    // The home button (the village) and the chicks waiting at its door.
    eng::Button& home = button(hud, "Button_Home", "ui/ui_button_yellow_round.json", {0, 0}, {80, 80}, {120, 120},
                               "home_d", "", [m] { m->Button_Back(); });
    home.gameObject().addComponent<ImageFlasher>().image = &home.gameObject();
    map.button_home = &home.gameObject();
    map.dot_info = &dot(home.gameObject(), {-16, -16});
    GameObject& chicks = child(hud, "Chicks");
    place(chicks, {0, 0}, {0, 0.5f}, {150, 80}, {200, 60});
    image(chicks, "ui/ui_panel_inner.json").raycastTarget = false;
    map.text_chicksInQueue = &label(chicks, "Text", "", {0, 0}, {180, 52}, 34);

    eng::Button& play = button(select, "Button_Play", "ui/ui_button_yellow.json", {1, 0}, {-170, 80}, {280, 110}, "play",
                               tr("play"), [m] { m->Button_Play(); });
    termCaption(play, "play");
    map.button_play = &play.gameObject();
    map.hudFocus = {&play, &home, &gift, &timers, &settings};

    // Chick icons fly from a flag to the home button, over the map's HUD.
    GameObject& iconTemplate = child(canvas, "ChickIcon");
    place(iconTemplate, {0, 0}, {0.5f, 0.5f}, {0, 0}, {56, 56});
    image(iconTemplate, "ui/ui_glyphs.json", false).sprite =
        eng::SpriteSheet::load("ui/ui_glyphs.json") ? eng::SpriteSheet::load("ui/ui_glyphs.json")->sprite(1) : eng::Sprite{};
    iconTemplate.getComponent<eng::Image>()->raycastTarget = false;
    iconTemplate.addComponent<ChickIcon>();
    iconTemplate.setActive(false);
    map.chickIconTemplate = &iconTemplate;

    map.rateWindow = &buildRate(canvas);
    map.window_unlock = &buildUnlock(canvas);
    map.settingsWindow = &buildSettings(canvas);
    map.giftWindow = &buildGift(canvas, &giftTimer);
    map.timersWindow = &buildBestTimes(canvas);
    map.exitWindow = &buildExit(canvas);
    if (MenuHooks::BuildMapWindows) MenuHooks::BuildMapWindows(canvas, hud, map);
    buildMessageBox(canvas);

    // The same gold frame as in the level windows, laid round what Enter presses.
    GameObject& marker = child(canvas, "FocusMarker");
    place(marker, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    struct Bar {
        Vec2 min, max, pivot, size;
    } bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, FocusMarker::kThickness}},
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, FocusMarker::kThickness}},
                {{0, 0}, {0, 1}, {0, 0.5f}, {FocusMarker::kThickness, 0}},
                {{1, 0}, {1, 1}, {1, 0.5f}, {FocusMarker::kThickness, 0}}};
    for (const Bar& b : bars) {
        GameObject& bar = child(marker, "Bar");
        auto& rt = bar.addComponent<eng::RectTransform>();
        rt.anchorMin = b.min;
        rt.anchorMax = b.max;
        rt.pivot = b.pivot;
        rt.sizeDelta = b.size;
        rt.setAnchoredPosition({0, 0});
        auto& img = bar.addComponent<eng::Image>();
        img.color = kGold;
        img.raycastTarget = false;
        bar.setActive(false);
    }
    marker.addComponent<FocusMarker>().source = [m] { return m->FocusedButton(); };
    canvas.setActive(true);
}

// A flag a level in road order, each in its level's world; each lock once.
void checkMapContent(const std::string& file, const std::vector<MapFlag*>& flags, const std::vector<MapLock*>& locks,
                     const eng::BezierPath& road) {
    auto fail = [&](const std::string& what) { throw eng::ContentError(file + ": " + what); };
    if (flags.size() != size_t(levelCount()))
        fail("the map has " + std::to_string(flags.size()) + " flags; it needs one for each level 0-" +
             std::to_string(levelCount() - 1));
    float last = -1;
    const float length = road.Length();
    for (size_t i = 0; i < flags.size(); ++i) {
        const MapFlag& f = *flags[i];
        if (f.lvlNumber != int(i))
            fail("flag " + f.gameObject().name() + " has lvlNumber " + std::to_string(f.lvlNumber) + " where level " +
                 std::to_string(i) + " belongs (flags go in level order along the road)");
        const int world = WorldTable::get().worldOf(f.lvlNumber);
        if (f.worldNumber != world)
            fail("flag " + f.gameObject().name() + " has worldNumber " + std::to_string(f.worldNumber) + "; level " +
                 std::to_string(f.lvlNumber) + " is in world " + std::to_string(world));
        // Where along the road the flag stands (it must stand on it).
        float best = 1e9f, at = 0;
        const int samples = 2000;
        for (int k = 0; k <= samples; ++k) {
            const float t = float(k) / samples;
            const float d = Vec2::distance(road.GetPointAt(t), f.position());
            if (d < best) best = d, at = t;
        }
        if (best > 2) fail("flag " + f.gameObject().name() + " is " + std::to_string(int(best)) + " px off the road");
        if (at * length <= last * length + 1)
            fail("flag " + f.gameObject().name() + " comes before the flag of the level ahead of it on the road");
        last = at;
    }
    std::vector<int> seen(size_t(lockCount()), 0);
    for (const MapLock* l : locks) ++seen[size_t(l->idx)];
    for (int i = 0; i < lockCount(); ++i)
        if (seen[size_t(i)] != 1) fail("lock " + std::to_string(i) + " appears " + std::to_string(seen[size_t(i)]) + " times");
}

// ---- the title over the village ---------------------------------------------------------------

GameObject& titleImage(GameObject& parent, const std::string& name, const std::string& sheet, Vec2 anchor, Vec2 pos,
                       Vec2 size) {
    GameObject& o = child(parent, name);
    place(o, anchor, {0.5f, 0.5f}, pos, size);
    image(o, sheet, false).raycastTarget = false;
    return o;
}

void buildTitle(GameObject& titleObject, GameObject* idleScreen) {
    GameObject& canvas = GameObject::create("Title_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.sortingOrder = 50;
    auto& t = titleObject.addComponent<TitleOverlay>();
    t.idleScreen = idleScreen;
    GameObject& parent = child(canvas, "AnimationParent");
    fill(parent);
    parent.addComponent<eng::CanvasGroup>().blocksRaycasts = true;
    t.animationParent = &parent;
    auto full = [&](const std::string& name, const std::string& sheet) -> GameObject& {
        GameObject& o = child(parent, name);
        fill(o);
        image(o, sheet, false, 1).raycastTarget = false;
        return o;
    };
    t.background = &full("Background", "ui/menu/title_background.json");
    t.background_rotating = &full("Background_Rotating", "ui/menu/title_sunburst.json");
    t.background_rotating->addComponent<BackgroundRotation>().speed = 1;
    t.chick_shadow = &titleImage(parent, "Chick_Shadow", "ui/menu/title_chick_shadow.json", {0.5f, 0}, {0, 90}, {480, 80});
    GameObject& top = child(parent, "Border_Top");
    place(top, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1400, 70});
    top.addComponent<eng::Image>().color = {0.23f, 0.13f, 0.19f, 1};
    t.border_top = &top;
    GameObject& bottom = child(parent, "Border_Bottom");
    place(bottom, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1400, 70});
    bottom.addComponent<eng::Image>().color = {0.23f, 0.13f, 0.19f, 1};
    t.border_bottom = &bottom;
    t.logo = &titleImage(parent, "Logo", "ui/menu/title_logo.json", {0.5f, 0.5f}, {0, 130}, {700, 196});
    // Carrots fly in from the edges and bob around the logo.
    const Vec2 carrotEnds[4] = {{-420, 190}, {420, 190}, {-380, 40}, {380, 40}};
    for (int i = 0; i < 4; ++i) {
        GameObject& k = child(parent, "Carrot_" + std::to_string(i));
        place(k, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
        auto& img = k.addComponent<eng::Image>(menukit::sprite("sprites/carrot.json"));
        img.raycastTarget = false;
        k.addComponent<eng::Animator>("anim/carrot.anim.json");
        auto& m = k.addComponent<TitleCarrot>();
        m.endPos = carrotEnds[i];
        m.origPos = {carrotEnds[i].x * 2.2f, carrotEnds[i].y + 300};
        m.idlePos1 = m.endPos + Vec2{0, 8};
        m.idlePos2 = m.endPos - Vec2{0, 8};
        m.delayTime = 0.3f + 0.15f * float(i);
        k.transform().setLocalPosition(eng::Vec3(m.origPos));
        t.carrotsObjects.push_back(&k);
    }
    // The bunny runs in under the logo; three chicks fly after it.
    GameObject& bunny = child(parent, "Bunny");
    place(bunny, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 160});
    bunny.addComponent<eng::Image>(menukit::sprite("sprites/bunny.json")).raycastTarget = false;
    bunny.addComponent<eng::Animator>("anim/bunny.anim.json").play("Chicken_Run");
    auto& b = bunny.addComponent<TitleBunny>();
    b.origPos = {-760, -120};
    b.endPos = {0, -120};
    b.speed = 8;
    bunny.transform().setLocalPosition(eng::Vec3(b.origPos));
    t.bunny = &bunny;
    GameObject** chickSlots[3] = {&t.chick_fly_l, &t.chick_fly_m, &t.chick_fly_r};
    for (int i = 0; i < 3; ++i) {
        GameObject& ch = child(parent, "Chick_" + std::to_string(i));
        place(ch, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
        ch.addComponent<eng::Image>(menukit::sprite("sprites/chick.json")).raycastTarget = false;
        auto& cc = ch.addComponent<TitleChick>();
        cc.origPos = {-700.0f - 120 * float(i), 260};
        cc.endPos = {-200.0f + 200 * float(i), 250};
        ch.transform().setLocalPosition(eng::Vec3(cc.origPos));
        ch.setActive(false);
        *chickSlots[i] = &ch;
    }
    GameObject& tap = child(parent, "TapToStart");
    place(tap, {0.5f, 0}, {0.5f, 0}, {0, 90}, {560, 80});
    image(tap, "ui/ui_banner.json").raycastTarget = false;
    GameObject& tapText = child(tap, "Text");
    fill(tapText, 8);
    auto& tt = tapText.addComponent<eng::Text>(tr("tap_to_start"), 40, eng::TextAlign::Center);
    tt.color = kWhite;
    tt.raycastTarget = false;
    tapText.addComponent<TermText>().term = "tap_to_start";
    t.tapToStart = &tap;
    GameObject& flash = child(parent, "Flash");
    fill(flash);
    flash.addComponent<eng::Image>().raycastTarget = false;
    flash.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
    t.flash = &flash;
    GameObject& mosaic = child(canvas, "Mosaic");
    fill(mosaic);
    mosaic.addComponent<eng::Image>(menukit::sprite("ui/menu/mosaic.json")).raycastTarget = false;
    mosaic.addComponent<eng::Animator>("ui/menu/mosaic.anim.json");
    mosaic.setActive(false);
    t.mosaic = &mosaic;
    canvas.setActive(true);
}

}  // namespace

void registerMenuPrefabs() {
    eng::PrefabFactory::add("MapPath", buildMapPath);
    eng::PrefabFactory::add("MapFlag", buildMapFlag);
    eng::PrefabFactory::add("MapLock", buildMapLock);
    eng::PrefabFactory::add("MapBunny", buildMapBunny);
    eng::PrefabFactory::add("MapHand", buildMapHand);
    eng::PrefabFactory::add("WorldMap", buildWorldMapObject);
    eng::PrefabFactory::add("MenuCamera", buildMenuCamera);
    eng::PrefabFactory::add("Preloader", [](GameObject& o, const eng::ObjectDef&, eng::Properties&) { o.addComponent<Preloader>(); });
    // Built with its screen by buildVillageScene; here it only says what it is.
    eng::PrefabFactory::add("TitleOverlay", [](GameObject& o, const eng::ObjectDef&, eng::Properties&) { o.setTag("TitleOverlay"); });
}

void buildWorldMapScene(const std::filesystem::path& path) {
    eng::MapData& data = eng::MapData::loadIntoScene(path);
    const std::string file = data.map().file();
    WorldMap* map = eng::findObjectOfType<WorldMap>(true);
    eng::BezierPath* road = eng::findObjectOfType<eng::BezierPath>(true);
    MapBunny* bunny = eng::findObjectOfType<MapBunny>(true);
    if (!map || !road || !bunny) throw eng::ContentError(file + ": a world map needs a WorldMap, a MapPath and a MapBunny");
    std::vector<MapFlag*> flags;
    std::vector<MapLock*> locks;
    for (GameObject* o : data.map().objects()) {
        if (auto* f = o->getComponent<MapFlag>()) flags.push_back(f);
        if (auto* l = o->getComponent<MapLock>()) locks.push_back(l);
    }
    checkMapContent(file, flags, locks, *road);
    // The texts the map shows later (messages, the unlock window, the board's
    // cards): a missing one stops the map here, not in the middle of play.
    for (const char* term : {"cant_sel_lvl", "cant_sel_lvl_desc", "chicks_village_info", "chicks_village_info_desc",
                             "lock_cant_title", "you_need", "lock_cant_desc", "video_not_ready", "video_not_ready_desc",
                             "Level", "level", "关卡已解锁", "太棒了！你现在可以玩这个关卡了！", "GIFT!"})
        tr(term);
    map->curveObject = road;
    map->bunny = bunny;
    map->locks = locks;
    map->gameObject().getComponent<FlagList>()->waypoints = flags;
    for (GameObject* o : data.map().objects()) {
        if (o->name() == "hand") map->hand = o;
        if (o->name() == "hand2") map->hand2 = o;
    }
    if (MenuCamera* cam = eng::findObjectOfType<MenuCamera>(true); cam && cam->gameObject().name().find("bunny") != std::string::npos)
        cam->bunny = &bunny->transform();
    buildMapCanvas(*map);
}

void buildVillageScene(const std::filesystem::path& path) {
    eng::MapData::loadIntoScene(path);
    GameObject* screen = MenuHooks::BuildVillageScreen ? MenuHooks::BuildVillageScreen() : nullptr;
    if (GameObject* title = eng::World::current().findWithTag("TitleOverlay")) buildTitle(*title, screen);
}

void createLoadingScreen() { LoadingScreen::create(); }

MessageBox& buildMessageWindow(GameObject& canvas) { return buildMessageBox(canvas); }
