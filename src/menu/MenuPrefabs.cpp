/*
 * Builds the world map scene and the village title from map objects, UI layouts and the code that
 * joins the two. registerMenuPrefabs has to run before a map is loaded, since the scene builders
 * look for components and tags that the registered builders add. buildWorldMapScene loads the map,
 * checks its flags, locks, road and terms, links the parts to the WorldMap and builds the canvas
 * last. The windows are made hidden on that canvas and reached through pointers kept in WorldMap.
 * Both canvases are created inactive and switched on once their parts are in place.
 */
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
#include "engine/ui/UiLayout.h"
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
// Lock indexes share the range of the world indexes: with five worlds the valid locks are 0 to 4,
// which buildMapLock and checkMapContent both rely on.
int lockCount() { return WorldTable::get().worldCount(); }

eng::SpriteRenderer& spriteOn(GameObject& o, const std::string& sheet, const char* sortingLayer, int order) {
    auto& r = o.addComponent<eng::SpriteRenderer>(menukit::sprite(sheet));
    r.sortingLayer = sortingLayer;
    r.sortingOrder = order;
    return r;
}

// Callers pass the short name alone: "map_hud" loads ui/layouts/map_hud.layout.json.
const eng::UiLayout& layout(const char* name) { return eng::UiLayout::load(std::string("ui/layouts/") + name + ".layout.json"); }

// The element's caption: its term (which the text table must have), else its text.
std::string captionOf(const eng::UiElement& e) { return e.term.empty() ? e.text : tr(e.term); }

// A text of the layout; one with a term follows the language.
eng::Text& label(GameObject& parent, const eng::UiElement& e, const std::string& s, eng::Color color = kInk) {
    return eng::uikit::label(parent, e, s, color);
}
// The text is created with its translated caption already in it. TermText is added just where the
// element has a term, so a literal text stays as it is when the language changes.
eng::Text& label(GameObject& parent, const eng::UiElement& e) {
    eng::Text& t = label(parent, e, captionOf(e));
    if (!e.term.empty()) t.gameObject().addComponent<TermText>().term = e.term;
    return t;
}

// The text follows the language; on a canvas already up it reads its term at once.
void followTerm(eng::Text& t, const std::string& term) {
    auto& tt = t.gameObject().addComponent<TermText>();
    tt.term = term;
    if (t.gameObject().activeInHierarchy()) tt.refresh();
}

// A button without a caption gives null here and gets no follower.
void termCaption(eng::Button& b, const std::string& term) {
    if (eng::Text* t = caption(b)) followTerm(*t, term);
}

void termTitle(const Frame& f, const std::string& term) {
    if (f.title) followTerm(*f.title, term);
}

// A button of the layout; its caption follows the language where it is a term.
eng::Button& button(GameObject& parent, const eng::UiElement& e, std::function<void()> onClick) {
    eng::Button& b = eng::uikit::button(parent, e, captionOf(e), std::move(onClick));
    if (!e.term.empty()) termCaption(b, e.term);
    return b;
}

// The Icon a button made by the kit shows.
GameObject* iconOf(eng::Button& b) {
    // The child is matched by name, so this depends on the kit calling it "Icon". A button made
    // without an icon gives null.
    for (auto* c : b.transform().children())
        if (c->gameObject().name() == "Icon") return &c->gameObject();
    return nullptr;
}

// ---- map classes ---------------------------------------------------------------------------

void buildMapPath(GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    // Turns the polygon drawn in the map into a Bezier road and, where dotSpacing is above 0, lays
    // dot sprites along it as children. checkMapContent later measures the flags against this same
    // path.
    float dotSpacing = 0;
    p.read("dotSpacing", dotSpacing);
    auto& path = o.addComponent<eng::BezierPath>();
    std::vector<Vec2> pts = def.polygon;
    // Segments share their end anchors, so one segment takes 4 points, two take 7 and three take
    // 10. Six points fail, since 5 % 3 is 2. The size test comes first because size() is unsigned
    // and size() - 1 would wrap on an empty polygon.
    if (pts.size() < 4 || (pts.size() - 1) % 3 != 0)
        p.fail("a road needs 3n + 1 control points (anchor, handle, handle, anchor ...), not " +
               std::to_string(pts.size()));
    path.setPoints(std::move(pts));
    // A spacing of 0 or less keeps the path itself, which the flags and the bunny need, and draws
    // no dots.
    if (dotSpacing <= 0) return;
    // The road: dots along it, evenly spaced in length.
    const int dots = int(path.length() / dotSpacing);
    // The count is rounded down and both ends get a dot, so the real gap is at least dotSpacing: a
    // road of 100 with a spacing of 30 has dots = 3 and places four, about 33 apart.
    for (int i = 0; i <= dots; ++i) {
        GameObject& d = GameObject::create("RoadDot");
        d.transform().setParent(&o.transform(), false);
        // A road shorter than one spacing has dots = 0; dividing by at least 1 then puts its
        // single dot at the start instead of computing 0 / 0.
        const Vec2 at = path.getLocalPointAt(float(i) / float(std::max(dots, 1)));
        // Rounded to whole units so the dots sit on the pixel grid of the map's art.
        d.transform().setLocalPosition({std::round(at.x), std::round(at.y), 0});
        spriteOn(d, "sprites/map_road.json", "Default", 1);
    }
}

// Builds a flag with its cloth, number and star slots. The level and world numbers are taken as
// they are written in the map; whether they fit the world table is tested later in
// checkMapContent, when all the flags are known.
void buildMapFlag(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& f = o.addComponent<MapFlag>();
    p.read("lvlNumber", f.lvlNumber);
    p.read("worldNumber", f.worldNumber);
    p.read("flagType", f.flagType);
    spriteOn(o, "sprites/map_flag.json", "Foreground", 2);
    // Type 1 takes the boss animation; any other value, including one the map leaves out, takes
    // the plain one unless MapFlag's own default is 1.
    o.addComponent<eng::Animator>(f.flagType == 1 ? "anim/map_flag_boss.anim.json" : "anim/map_flag.anim.json");
    // Its number on the cloth (one or two digits), and three star slots under the flag.
    GameObject& number = GameObject::create("Number");
    number.transform().setParent(&o.transform(), false);
    // A negative level number is drawn as 0, which keeps a minus sign out of the clip names built
    // below.
    const std::string digits = std::to_string(std::max(f.lvlNumber, 0));
    for (size_t i = 0; i < digits.size(); ++i) {
        GameObject& d = GameObject::create("Digit");
        d.transform().setParent(&number.transform(), false);
        // Both cases are centred on x = 0.5: a single digit stands there, and two digits stand 2
        // to either side, at -1.5 and 2.5. Level 12 puts the "1" left and the "2" right.
        const float x = digits.size() == 1 ? 0.5f : (i == 0 ? -1.5f : 2.5f);
        d.transform().setLocalPosition({x, 17.5f, 0});
        // The digit's character picks the clip, so '7' becomes "d7" in map_digits.json.
        const std::string clip = std::string("d") + digits[i];
        auto& r = d.addComponent<eng::SpriteRenderer>(menukit::sprite("ui/menu/map_digits.json", clip.c_str()));
        r.sortingLayer = "Foreground";
        r.sortingOrder = 3;
    }
    // The flag keeps the parent of the digits, so the whole number can be shown or hidden through
    // one object.
    f.textLvlNumber = &number;
    const eng::Sprite empty = menukit::sprite("ui/menu/map_star.json", "empty");
    // Pointers to the three fields let one loop fill them in the order left, middle, right.
    eng::SpriteRenderer** slots[3] = {&f.starL, &f.starM, &f.starR};
    for (int i = 0; i < 3; ++i) {
        GameObject& s = GameObject::create("Star");
        s.transform().setParent(&o.transform(), false);
        // The stars stand at x = -7, 0 and 7; the middle one hangs a unit lower, at y = -7 against
        // -6.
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
    // The range has to be tested here, because checkMapContent uses idx directly as an index into
    // its counting vector.
    if (l.idx < 0 || l.idx >= lockCount())
        p.fail("lock idx " + std::to_string(l.idx) + " is outside 0-" + std::to_string(lockCount() - 1));
    spriteOn(o, "sprites/map_lock.json", "Foreground", 4);
    o.addComponent<eng::Animator>("anim/map_lock.anim.json");
}

// Builds the bunny that travels the road, with a dust emitter as its child so the dust moves along
// with it. The two heights are read into MapBunny, and the bunny is joined to the WorldMap in
// buildWorldMapScene.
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
    // The emitter is silent at first; MapBunny gets a pointer to it below and with that the means
    // to start it.
    e.playOnAwake = false;
    e.rateOverTime = 14;
    e.lifetime = 0.4f;
    e.velocityMin = {-14, 4};
    e.velocityMax = {14, 14};
    e.gravity = {0, -20};
    e.startColor = {0.93f, 0.86f, 0.72f, 0.9f};
    // Well above what the rate needs: 14 particles a second living 0.4 seconds make about 6 at a
    // time.
    e.maxParticles = 16;
    e.sortingLayer = "Foreground";
    // One below the bunny's order of 6 on the same layer, so the dust is drawn behind it.
    e.sortingOrder = 5;
    b.dust = &e;
}

// Builds one of the two pointing hands. Its kind is carried by the object's name alone, which is
// how buildWorldMapScene tells the hands apart, so both places have to use the same names.
void buildMapHand(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    std::string hint;
    p.read("hint", hint);
    // hint starts empty, so a hand whose map entry leaves it out is reported here as well.
    if (hint != "first_level" && hint != "lock") p.fail("hint is \"first_level\" or \"lock\", not \"" + hint + "\"");
    o.setName(hint == "lock" ? "hand2" : "hand");
    spriteOn(o, "sprites/map_hand.json", "Front", 8);
    o.addComponent<eng::Animator>("anim/map_hand.anim.json");
    // Hidden at first; the WorldMap receives both hands and can show them.
    o.setActive(false);
}

void buildWorldMapObject(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& m = o.addComponent<WorldMap>();
    p.read("duration", m.duration);
    if (m.duration <= 0) p.fail("duration must be above 0");
    // FlagList has to be on the same object as WorldMap: buildWorldMapScene fetches it from there
    // without a test and fills in its waypoints.
    o.addComponent<FlagList>();
}

// Builds the camera shared by the map and the village from the map's properties. The map's width
// and height are not among them; buildWorldMapScene sets those from the loaded map.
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
    // Read just when present, so a map without it keeps the infinite default, which means no upper
    // limit.
    if (p.has("viewTop")) p.read("viewTop", c.viewTop);
    p.read("cameraStep", c.cameraStep);
    p.read("SmoothTime", c.smoothTime);
    p.read("swipeSpeed", c.swipeSpeed);
    p.read("instantSpeed", c.instantSpeed);
    // MenuCamera has no field for this flag. It travels in the object's name, where
    // buildWorldMapScene searches for "bunny", so the name given below must keep that word.
    p.read("followBunny", followBunny);
    // The camera's x is held between the two offsets, which needs them in order. Equal values are
    // accepted and pin the camera to one x.
    if (c.cameraOffsetRIGHT < c.cameraOffsetLEFT) p.fail("cameraOffsetRIGHT is left of cameraOffsetLEFT");
    // The bunny is bound once the whole map is built (buildWorldMapScene).
    if (followBunny) o.setName("Main Camera (follows the bunny)");
}

// ---- the world map's screen -------------------------------------------------------------------

GameObject& counter(GameObject& parent, const eng::UiElement& e, const eng::UiElement& textElement, eng::Text*& text) {
    // The text goes back to the caller through the reference and starts empty. The box and its
    // text are separate layout elements, so several counters can share one text element.
    GameObject& box = eng::uikit::element(parent, e);
    text = &label(box, textElement, "");
    return box;
}

GameObject& dot(GameObject& parent, const eng::UiElement& e) {
    GameObject& d = eng::uikit::element(parent, e, eng::Image::Type::Simple);
    d.getComponent<eng::Image>()->atUiScale = true;
    return d;
}

// A window of the layout: its frame with the element's size and title term.
template <typename W>
W& windowOf(GameObject& canvas, const eng::UiElement& e, Frame& f) {
    // The frame goes out through f, because the callers put their content into f.box after this
    // returns. The window's component sits on the frame's root, so a pointer to it also leads to
    // the object that is shown and hidden.
    f = windowFrame(canvas, e.name, tr(e.term), e.size);
    termTitle(f, e.term);
    return f.root->addComponent<W>();
}

// Builds the general message window. Its title and body have no fixed term, so it uses windowFrame
// directly and hands both empty texts to MessageBox, which gets a new message each time.
MessageBox& buildMessageBox(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_message");
    const eng::UiElement& we = L.at("Window_Message");
    Frame f = windowFrame(canvas, we.name, "", we.size);
    auto& w = f.root->addComponent<MessageBox>();
    w.textHeader = f.title;
    const eng::UiElement& te = L.at("Text_Message");
    GameObject& body = child(*f.box, te.name);
    fill(body, te.inset);
    auto& t = body.addComponent<eng::Text>("", te.fontSize, te.align);
    t.color = kInk;
    // The text fills the box, so it is taken out of pointer hits and cannot catch taps meant for
    // something else.
    t.raycastTarget = false;
    w.textMessage = &t;
    // The handler runs long after this function has returned, so it captures a copy of the pointer
    // and not the local reference. The other window builders do the same.
    MessageBox* self = &w;
    eng::Button& ok = button(*f.box, L.at("Button_OK"), [self] { self->exitMessage(); });
    w.exitButton = &ok.gameObject();
    w.focusButtons = {&ok};
    return w;
}

QuitWindow& buildExit(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_exit");
    // The frame is empty until windowOf fills it, so f.box may be used just after that call. The
    // same order holds in the builders below.
    Frame f;
    auto& w = windowOf<QuitWindow>(canvas, L.at("Window_Exit"), f);
    label(*f.box, L.at("Text_Ask"));
    QuitWindow* self = &w;
    eng::Button& no = button(*f.box, L.at("Button_No"), [self] { self->exitWindow(); });
    eng::Button& yes = button(*f.box, L.at("Button_Yes"), [self] { self->exitApp(); });
    w.focusButtons = {&no, &yes};
    return w;
}

UnlockLevelWindow& buildUnlock(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_unlock");
    Frame f;
    auto& w = windowOf<UnlockLevelWindow>(canvas, L.at("Window_Unlock"), f);
    // Created with "" and without a TermText: this line depends on the level, so the window has to
    // write it itself, also after a change of language.
    w.textLevel = &label(*f.box, L.at("Text_Level"), "");
    label(*f.box, L.at("Text_Desc"));
    UnlockLevelWindow* self = &w;
    eng::Button& ad = button(*f.box, L.at("Button_Video"), [self] { self->watchAd(); });
    w.adButton = &ad;
    w.imgAd = iconOf(ad);
    // The icon and the dots are both children of the video button and are kept separately, so the
    // window can switch between them without touching the button.
    w.imgDots = &label(ad.gameObject(), L.at("Button_Video/Dots")).gameObject();
    eng::Button& prev = button(*f.box, L.at("Button_Previous"), [self] { self->playPreviousLevel(); });
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exit(); });
    w.focusButtons = {&ad, &prev, &close};
    return w;
}

// Builds the settings window together with the language window it opens. The language window hangs
// on the canvas beside the settings frame, not inside it, and is linked through languagePanel.
SettingsWindow& buildSettings(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_settings");
    Frame f;
    auto& w = windowOf<SettingsWindow>(canvas, L.at("Window_Settings"), f);
    SettingsWindow* self = &w;
    eng::Button& music = button(*f.box, L.at("Button_Music"), [self] { self->setMusicVolume(); });
    eng::Button& sound = button(*f.box, L.at("Button_Sound"), [self] { self->setSfxVolume(); });
    // Both buttons need an icon in the layout, since their Image is taken straight from the child
    // that iconOf finds. The window keeps these images to show whether music and sound are on.
    w.imageMusic = iconOf(music)->getComponent<eng::Image>();
    w.imageSound = iconOf(sound)->getComponent<eng::Image>();
    eng::Button& lang = button(*f.box, L.at("Button_Language"), [self] { self->languageWindowOpen(); });
    // Keeps the button's own caption, so the window can write the language's name into it.
    w.textLanguage = caption(lang);
    label(*f.box, L.at("Text_Links"));
    eng::Button& rate = button(*f.box, L.at("Button_Store"), [self] { self->openUrl("store"); });
    eng::Button& mail = button(*f.box, L.at("Button_Mail"), [self] { self->mail(); });
    eng::Button& social = button(*f.box, L.at("Button_Social"), [self] { self->openSocialPage(); });
    w.textVersion = &label(*f.box, L.at("Text_Version"), "");
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exitWindow(); });
    w.focusButtons = {&music, &sound, &lang, &rate, &mail, &social, &close};

    const eng::UiLayout& LL = layout("menu_language");
    Frame lf;
    auto& lw = windowOf<LanguageWindow>(canvas, LL.at("Window_Language"), lf);
    LanguageWindow* lself = &lw;
    eng::Button& en = button(*lf.box, LL.at("Button_English"), [lself] { lself->choose("en"); });
    eng::Button& zh = button(*lf.box, LL.at("Button_Chinese"), [lself] { lself->choose("zh"); });
    lw.focusButtons = {&en, &zh};
    w.languagePanel = &lw;
    return w;
}

// One window drives two timers: its own and the one on the map's HUD. The HUD timer is passed in,
// so the HUD has to be built before this is called.
GiftWindow& buildGift(GameObject& canvas, eng::Text* hudTimer) {
    const eng::UiLayout& L = layout("menu_gift");
    Frame f;
    auto& w = windowOf<GiftWindow>(canvas, L.at("Window_Gift"), f);
    GiftWindow* self = &w;
    w.textTimerHud = hudTimer;
    w.textTimerWindow = &label(*f.box, L.at("Text_Timer"), "");
    w.imgGift = &eng::uikit::element(*f.box, L.at("Img_Gift"), eng::Image::Type::Simple);
    w.imgGift->getComponent<eng::Image>()->atUiScale = true;
    w.imgCoins = &eng::uikit::element(*f.box, L.at("Img_Coins"), eng::Image::Type::Simple);
    w.imgCarrots = &eng::uikit::element(*f.box, L.at("Img_Carrots"), eng::Image::Type::Simple);
    eng::Button& claim = button(*f.box, L.at("Button_Claim"), [self] { self->claim(); });
    w.buttonClaim = &claim;
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exitWindow(); });
    w.focusButtons = {&claim, &close};
    return w;
}

// Builds the board of best times with one card a level, inside a viewport that the window scrolls.
// The content object is the common parent of the cards, so moving it moves them together.
BestTimesWindow& buildBestTimes(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_best_times");
    Frame f;
    auto& w = windowOf<BestTimesWindow>(canvas, L.at("Window_BestTimes"), f);
    BestTimesWindow* self = &w;
    // The viewport stretches over the box, short of it by its size.
    const eng::UiElement& ve = L.at("Viewport");
    GameObject& view = child(*f.box, ve.name);
    auto& vr = fill(view, 0);
    // fill has made the anchors stretch, so this size is added to the box's: with a box 600 wide
    // and a size of -40 the viewport is 560 wide. It has to follow fill, which sets the rectangle
    // itself.
    vr.sizeDelta = ve.size;
    vr.setAnchoredPosition(ve.pos);
    w.viewport = &vr;
    GameObject& content = child(view, L.at("Content").name);
    place(content, L.at("Content"));
    w.content = &content;
    const eng::UiElement& ce = L.at("Card");
    for (int i = 0; i < levelCount(); ++i) {
        GameObject& card = child(content, "Card_" + std::to_string(i));
        // The layout gives the x and size common to the cards, while y comes from
        // BestTimeCard::placeY, so the row spacing is kept in one place.
        place(card, ce.anchor, ce.pivot, {ce.pos.x, BestTimeCard::placeY(i)}, ce.size);
        image(card, ce.sprite).raycastTarget = false;
        auto& c = card.addComponent<BestTimeCard>();
        c.idx = i;
        c.textLevel = &label(card, L.at("Card/Text_Level"), "");
        c.textTime = &label(card, L.at("Card/Text_Time"), "");
        GameObject& medal = child(card, "Medal");
        place(medal, L.at("Card/Medal"));
        image(medal, "ui/ui_glyphs.json", false).sprite = menukit::sprite("ui/ui_glyphs.json");
        c.imgMedal = &medal;
        c.badgeBest = &eng::uikit::element(card, L.at("Card/Badge_Best"), eng::Image::Type::Simple, 2);
        // Pushed in level order, so cards[i] belongs to level i, the same number as its idx.
        w.cards.push_back(&c);
    }
    eng::Button& close = button(*f.box, L.at("Button_Close"), [self] { self->exitWindow(); });
    w.focusButtons = {&close};
    return w;
}

RateWindow& buildRate(GameObject& canvas) {
    const eng::UiLayout& L = layout("menu_rate");
    Frame f;
    auto& w = windowOf<RateWindow>(canvas, L.at("Window_Rate"), f);
    label(*f.box, L.at("Text_Stars"));
    label(*f.box, L.at("Text_Ask"));
    RateWindow* self = &w;
    eng::Button& rate = button(*f.box, L.at("Button_Rate"), [self] { self->rateGame(); });
    eng::Button& later = button(*f.box, L.at("Button_Later"), [self] { self->exitWindow(); });
    w.focusButtons = {&rate, &later};
    return w;
}

// Builds the map's HUD, its windows and the focus marker on one canvas and stores the pointers in
// the WorldMap. The order matters: the HUD comes first because the gift window needs its timer and
// the hook needs the hud object.
void buildMapCanvas(WorldMap& map) {
    GameObject& canvas = GameObject::create("Map_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    auto& c = canvas.addComponent<eng::Canvas>();
    c.referenceResolution = {1280, 720};
    c.sortingOrder = 10;
    WorldMap* m = &map;

    // The panel holds the HUD and the play button, while the windows hang on the canvas itself, so
    // hiding the panel leaves an open window visible.
    GameObject& select = child(canvas, "Panel_LevelSelect");
    fill(select);
    map.panelLevelSelect = &select;
    GameObject& hud = child(select, "HUD_Buttons");
    fill(hud);
    // This group covers the counters and buttons under hud. The play button is a child of the
    // panel instead, so changes to the group do not reach it.
    auto& hudGroup = hud.addComponent<eng::CanvasGroup>();
    hudGroup.blocksRaycasts = true;
    map.cgHudButtons = &hudGroup;

    const eng::UiLayout& L = layout("map_hud");
    counter(hud, L.at("Coins"), L.at("Counter/Text"), map.textCoins);
    counter(hud, L.at("Stars"), L.at("Counter/Text"), map.textStars);
    // The windows are built further down, so settingsWindow is not set yet at this point. The
    // handler looks it up through the map when pressed, and canTakePress decides whether the map
    // accepts the press just then. The timers and gift buttons work the same way.
    eng::Button& settings = button(hud, L.at("Button_Settings"),
                                   [m] { if (m->settingsWindow && m->canTakePress()) m->settingsWindow->showWindow(); });
    eng::Button& timers = button(hud, L.at("Button_Timers"),
                                 [m] { if (m->timersWindow && m->canTakePress()) m->timersWindow->showWindow(); });
    map.dotTimers = &dot(timers.gameObject(), L.at("Button/Dot"));
    eng::Button& gift = button(hud, L.at("Button_Gift"),
                               [m] { if (m->giftWindow && m->canTakePress()) m->giftWindow->showWindow(); });
    // The time to the next gift on a plate of its own, readable over any world's sky.
    GameObject& giftPlate = eng::uikit::element(gift.gameObject(), L.at("Timer_Plate"));
    eng::Text& giftTimer = label(giftPlate, L.at("Text_Timer_HUD"), "");
    // Despite the field's name this dot hangs on the settings button. It uses the same layout
    // element as the dot on the timers button.
    map.dotAchivements = &dot(settings.gameObject(), L.at("Button/Dot"));

    // The home button (the village) and the chicks waiting at its door.
    eng::Button& home = button(hud, L.at("Button_Home"), [m] { m->buttonBack(); });
    home.gameObject().addComponent<ImageFlasher>().image = &home.gameObject();
    map.buttonHome = &home.gameObject();
    map.dotInfo = &dot(home.gameObject(), L.at("Button_Home/Dot"));
    GameObject& chicks = eng::uikit::element(hud, L.at("Chicks"));
    map.textChicksInQueue = &label(chicks, L.at("Chicks/Text"), "");

    eng::Button& play = button(select, L.at("Button_Play"), [m] { m->buttonPlay(); });
    map.playButton = &play.gameObject();
    map.hudFocus = {&play, &home, &gift, &timers, &settings};

    // Chick icons fly from a flag to the home button, over the map's HUD.
    GameObject& iconTemplate = child(canvas, "ChickIcon");
    place(iconTemplate, L.at("ChickIcon"));
    // Takes the sprite at index 1 of the glyph sheet. A sheet that does not load leaves an empty
    // sprite instead of a null access.
    image(iconTemplate, "ui/ui_glyphs.json", false).sprite =
        eng::SpriteSheet::load("ui/ui_glyphs.json") ? eng::SpriteSheet::load("ui/ui_glyphs.json")->sprite(1) : eng::Sprite{};
    iconTemplate.getComponent<eng::Image>()->raycastTarget = false;
    iconTemplate.addComponent<ChickIcon>();
    // The template stays inactive, so it never shows itself; the WorldMap keeps it as the model
    // for the flying icons.
    iconTemplate.setActive(false);
    map.chickIconTemplate = &iconTemplate;

    map.rateWindow = &buildRate(canvas);
    map.windowUnlock = &buildUnlock(canvas);
    map.settingsWindow = &buildSettings(canvas);
    map.giftWindow = &buildGift(canvas, &giftTimer);
    map.timersWindow = &buildBestTimes(canvas);
    map.exitWindow = &buildExit(canvas);
    // Runs when the map's own windows are already stored in map, so the hook may refer to them.
    // With an empty hook the map simply has no store windows.
    if (MenuHooks::BuildMapWindows) MenuHooks::BuildMapWindows(canvas, hud, map);
    // Built after the hook's windows, so it follows them among the canvas's children. The map
    // keeps no pointer to it here, unlike the windows above.
    buildMessageBox(canvas);

    // The same gold frame as in the level windows, laid round what Enter presses.
    GameObject& marker = child(canvas, "FocusMarker");
    place(marker, L.at("FocusMarker"));
    struct Bar {
        Vec2 min, max, pivot, size;
    } bars[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, FocusMarker::kThickness}},
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, FocusMarker::kThickness}},
                {{0, 0}, {0, 1}, {0, 0.5f}, {FocusMarker::kThickness, 0}},
                {{1, 0}, {1, 1}, {1, 0.5f}, {FocusMarker::kThickness, 0}}};
    // Each bar stretches along one edge of the marker and is kThickness deep, with the pivot on
    // that edge so it grows inwards. The top bar is anchored from (0, 1) to (1, 1) with pivot y =
    // 1: it is as wide as the marker and hangs down from its upper edge.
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
        // The bars start hidden while the marker object stays active, so the FocusMarker on it can
        // run before there is anything to frame.
        bar.setActive(false);
    }
    auto& focus = marker.addComponent<FocusMarker>();
    // The marker asks the map for the focus through these two callbacks instead of holding a
    // button, so a change of focus needs no message to it.
    focus.source = [m] { return m->focusedButton(); };
    focus.spot = [m](eng::Rect& r) { return m->focusedSpot(r); };
    // Last on purpose: components wake on a canvas whose fields, windows and callbacks are already
    // set.
    canvas.setActive(true);
}

// A flag a level in road order, each in its level's world; each lock once.
void checkMapContent(const std::string& file, const std::vector<MapFlag*>& flags, const std::vector<MapLock*>& locks,
                     const eng::BezierPath& road) {
    // Throws with the map file's name in front, so the checks stop at the first fault and whoever
    // edits the map sees which file to open.
    auto fail = [&](const std::string& what) { throw eng::ContentError(file + ": " + what); };
    // The count is tested first. After it, the loop's index is a valid level number, and so is the
    // lvlNumber that is handed to worldOf.
    if (flags.size() != size_t(levelCount()))
        fail("the map has " + std::to_string(flags.size()) + " flags; it needs one for each level 0-" +
             std::to_string(levelCount() - 1));
    // Starts before the road, so the first flag may stand at its very beginning: at = 0 gives 0 <=
    // -length + 1, which is false for a road longer than 1.
    float last = -1;
    const float length = road.length();
    for (size_t i = 0; i < flags.size(); ++i) {
        const MapFlag& f = *flags[i];
        // The flags come in the order of the map's objects, so the map has to list them by level,
        // not merely number them correctly.
        if (f.lvlNumber != int(i))
            fail("flag " + f.gameObject().name() + " has lvlNumber " + std::to_string(f.lvlNumber) + " where level " +
                 std::to_string(i) + " belongs (flags go in level order along the road)");
        const int world = WorldTable::get().worldOf(f.lvlNumber);
        if (f.worldNumber != world)
            fail("flag " + f.gameObject().name() + " has worldNumber " + std::to_string(f.worldNumber) + "; level " +
                 std::to_string(f.lvlNumber) + " is in world " + std::to_string(world));
        // Where along the road the flag stands (it must stand on it).
        float best = 1e9f, at = 0;
        // The road is sampled rather than solved. On a road of 4000 px the samples are about 2 px
        // apart, so a flag right on it measures about 1 at most, within the limit of 2 below.
        const int samples = 2000;
        for (int k = 0; k <= samples; ++k) {
            const float t = float(k) / samples;
            const float d = Vec2::distance(road.getPointAt(t), f.position());
            // The strict comparison keeps the earlier of two equally near points. Both assignments
            // belong to the if, joined by the comma.
            if (d < best) best = d, at = t;
        }
        if (best > 2) fail("flag " + f.gameObject().name() + " is " + std::to_string(int(best)) + " px off the road");
        // Each flag has to stand more than 1 unit further along than the one before. On a road of
        // 1000 with the last flag at 0.3, a flag at 300.5 fails and one at 302 passes.
        if (at * length <= last * length + 1)
            fail("flag " + f.gameObject().name() + " comes before the flag of the level ahead of it on the road");
        last = at;
    }
    std::vector<int> seen(size_t(lockCount()), 0);
    // Indexing needs no test here, since buildMapLock has already limited idx. Counting catches
    // both faults: a missing lock ends at 0 and a doubled one at 2.
    for (const MapLock* l : locks) ++seen[size_t(l->idx)];
    for (int i = 0; i < lockCount(); ++i)
        if (seen[size_t(i)] != 1) fail("lock " + std::to_string(i) + " appears " + std::to_string(seen[size_t(i)]) + " times");
}

// ---- the title over the village ---------------------------------------------------------------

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
        eng::Image& img = image(o, sheet, false, 1);
        // These layers span the whole screen, so they are left out of pointer hits.
        img.raycastTarget = false;
        img.cover = true;  // the whole screen at any shape, cut at the sides it passes
        return o;
    };
    t.background = &full("Background", "ui/menu/title_background.json");
    t.backgroundRotating = &full("Background_Rotating", "ui/menu/title_sunburst.json");
    t.backgroundRotating->addComponent<BackgroundRotation>().speed = 1;
    const eng::UiLayout& L = layout("title");
    t.chickShadow = &eng::uikit::element(parent, L.at("Chick_Shadow"), eng::Image::Type::Simple);
    const eng::Color border{0.23f, 0.13f, 0.19f, 1};
    GameObject& top = eng::uikit::element(parent, L.at("Border_Top"));
    top.addComponent<eng::Image>().color = border;
    t.borderTop = &top;
    GameObject& bottom = eng::uikit::element(parent, L.at("Border_Bottom"));
    bottom.addComponent<eng::Image>().color = border;
    t.borderBottom = &bottom;
    t.logo = &eng::uikit::element(parent, L.at("Logo"), eng::Image::Type::Simple);
    // Carrots fly in from the edges and bob around the logo.
    const Vec2 bob = L.at("Carrot_Bob").pos;
    for (int i = 0; i < 4; ++i) {
        const eng::UiElement& e = L.at("Carrot_" + std::to_string(i));
        GameObject& k = eng::uikit::element(parent, e);
        auto& img = k.addComponent<eng::Image>(menukit::sprite("sprites/carrot.json"));
        img.raycastTarget = false;
        k.addComponent<eng::Animator>("anim/carrot.anim.json");
        auto& m = k.addComponent<TitleCarrot>();
        m.endPos = e.pos;
        // Scaling x keeps its sign, so carrots left of the centre come from further left and those
        // on the right from further right, all from 300 higher. An end at (200, 50) starts at
        // (440, 350).
        m.origPos = {e.pos.x * 2.2f, e.pos.y + 300};
        m.idlePos1 = m.endPos + bob;
        m.idlePos2 = m.endPos - bob;
        // Staggers the carrots: they start after 0.3, 0.45, 0.6 and 0.75 seconds.
        m.delayTime = 0.3f + 0.15f * float(i);
        // element has placed the carrot at its end, so it is moved to its start before the canvas
        // is shown; otherwise it could appear at the logo first.
        k.transform().setLocalPosition(eng::Vec3(m.origPos));
        t.carrotsObjects.push_back(&k);
    }
    // The bunny runs in under the logo; three chicks fly after it.
    GameObject& bunny = eng::uikit::element(parent, L.at("Bunny"));
    bunny.addComponent<eng::Image>(menukit::sprite("sprites/bunny.json")).raycastTarget = false;
    bunny.addComponent<eng::Animator>("anim/bunny.anim.json").play("Chicken_Run");
    auto& b = bunny.addComponent<TitleBunny>();
    // Start and end come from two layout elements, so the run can be changed without touching the
    // code.
    b.origPos = L.at("Bunny").pos;
    b.endPos = L.at("Bunny_End").pos;
    b.speed = 8;
    bunny.transform().setLocalPosition(eng::Vec3(b.origPos));
    t.bunny = &bunny;
    GameObject** chickSlots[3] = {&t.chickFlyL, &t.chickFlyM, &t.chickFlyR};
    for (int i = 0; i < 3; ++i) {
        GameObject& ch = child(parent, "Chick_" + std::to_string(i));
        place(ch, L.at("Chick"), i);
        ch.addComponent<eng::Image>(menukit::sprite("sprites/chick.json")).raycastTarget = false;
        auto& cc = ch.addComponent<TitleChick>();
        cc.origPos = L.at("Chick").posOf(i);
        cc.endPos = L.at("Chick_End").posOf(i);
        ch.transform().setLocalPosition(eng::Vec3(cc.origPos));
        // The chicks wait inactive at their starting points until the title sends them off.
        ch.setActive(false);
        *chickSlots[i] = &ch;
    }
    GameObject& tap = eng::uikit::element(parent, L.at("TapToStart"));
    const eng::UiElement& te = L.at("TapToStart/Text");
    GameObject& tapText = child(tap, te.name);
    fill(tapText, te.inset);
    auto& tt = tapText.addComponent<eng::Text>(tr(te.term), te.fontSize, te.align);
    tt.color = kWhite;
    tt.raycastTarget = false;
    // This text is built by hand rather than through label, so it gets its language follower here.
    tapText.addComponent<TermText>().term = te.term;
    t.tapToStart = &tap;
    GameObject& flash = child(parent, "Flash");
    fill(flash);
    flash.addComponent<eng::Image>().raycastTarget = false;
    // The flash covers the screen, so neither its image nor its group may hold back taps meant for
    // what lies under it.
    flash.addComponent<eng::CanvasGroup>().blocksRaycasts = false;
    t.flash = &flash;
    // A child of the canvas and not of AnimationParent, so hiding or fading that parent leaves the
    // mosaic alone. It stays inactive until the title uses it.
    GameObject& mosaic = child(canvas, "Mosaic");
    fill(mosaic);
    mosaic.addComponent<eng::Image>(menukit::sprite("ui/menu/mosaic.json")).raycastTarget = false;
    mosaic.addComponent<eng::Animator>("ui/menu/mosaic.anim.json");
    mosaic.setActive(false);
    t.mosaic = &mosaic;
    canvas.setActive(true);
}

}  // namespace

// Ties the class names used in the map files to their builders. A renamed entry no longer matches
// the maps that use it, so both have to change together.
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
    // The search includes inactive objects, so a part that the map starts hidden is still found.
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
    // Checked before anything is linked, so a faulty map stops with a ContentError and no canvas
    // is built for it.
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
        // The names are the ones buildMapHand gives. A map without a hand is accepted, and the
        // field then keeps its default.
        if (o->name() == "hand") map->hand = o;
        if (o->name() == "hand2") map->hand2 = o;
    }
    // The camera follows the bunny just when its name contains "bunny" in lower case, as
    // buildMenuCamera writes it. Otherwise its bunny pointer stays null.
    if (MenuCamera* cam = eng::findObjectOfType<MenuCamera>(true); cam && cam->gameObject().name().find("bunny") != std::string::npos)
        cam->bunny = &bunny->transform();
    if (MenuCamera* cam = eng::findObjectOfType<MenuCamera>(true)) {
        cam->mapWidth = data.map().sizePixels().x;
        cam->mapHeight = data.map().sizePixels().y;
    }
    // Comes last because the canvas wakes at its end, when the road, bunny, locks, flags and
    // camera are already linked.
    buildMapCanvas(*map);
}

// The village screen is built before the title, which receives it as its idle screen. A map
// without an object tagged TitleOverlay gets no title, and the screen is built all the same.
void buildVillageScene(const std::filesystem::path& path) {
    eng::MapData::loadIntoScene(path);
    GameObject* screen = MenuHooks::BuildVillageScreen ? MenuHooks::BuildVillageScreen() : nullptr;
    if (GameObject* title = eng::World::current().findWithTag("TitleOverlay")) buildTitle(*title, screen);
}

void createLoadingScreen() { LoadingScreen::create(); }

// Makes the message window available to callers with a canvas of their own, outside the world map.
MessageBox& buildMessageWindow(GameObject& canvas) { return buildMessageBox(canvas); }
