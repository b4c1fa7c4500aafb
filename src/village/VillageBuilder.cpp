#include "village/VillageBuilder.h"

#include <algorithm>

#include "engine/Body.h"
#include "engine/BoxCollider.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/MapData.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "camera/SpriteFlasher.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"
#include "village/BuildWindow.h"
#include "village/ChickBody.h"
#include "village/FoodSlot.h"
#include "village/FoodTray.h"
#include "village/FurnishingRoom.h"
#include "village/FurnitureButton.h"
#include "village/HouseSite.h"
#include "village/HouseTouch.h"
#include "village/RewardPopup.h"
#include "village/VillageController.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"
#include "village/VillageSky.h"
#include "village/WorldFollower.h"

using eng::GameObject;
using eng::Vec2;
namespace U = eng::uikit;

namespace {

// The village's look on the UI kit: the menus' window animation, its icons and its terms.
constexpr eng::uikit::FrameStyle kFrameStyle{"ui/ui_panel.json", "ui/ui_banner.json", "ui/menu/menu_window.anim.json", 0.7f};

std::string tr(const std::string& term) { return U::requireTerm(term, "the village needs"); }

// A button with an optional icon (of ui/ui_icons.json, or a "sheet:clip") and a
// caption; one without an icon always has its caption element.
eng::Button& button(GameObject& parent, const std::string& name, const char* sheet, Vec2 anchor, Vec2 pos, Vec2 size,
                    const std::string& icon, const std::string& caption, std::function<void()> onClick) {
    const eng::Sprite ic = icon.empty() ? eng::Sprite{}
                           : icon.find(':') != std::string::npos ? U::findIcon(icon, {"ui/ui_icons.json"})
                                                                 : U::requireSprite("ui/ui_icons.json", icon.c_str());
    return U::button(parent, name, sheet, anchor, pos, size, ic, caption, std::move(onClick), icon.empty());
}

constexpr const char* kHouses = "sprites/village_houses.json";
constexpr const char* kIcons = "sprites/village_icons.json";
constexpr const char* kFurniture = "sprites/room_furniture.json";

struct VillageSettings {
    int refillTimeStart = 300;
};
VillageSettings g_settings;

GameObject& worldChild(GameObject& parent, const std::string& name, Vec2 local) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform(), false);
    o.transform().setLocalPosition({local.x, local.y, 0});
    return o;
}

eng::SpriteRenderer& spriteOn(GameObject& o, const char* sheet, const char* clip, int order, const char* layer = "Default") {
    auto& r = o.addComponent<eng::SpriteRenderer>(U::requireSprite(sheet, clip));
    r.sortingOrder = order;
    r.sortingLayer = layer;
    return r;
}

void buildChickTemplates(VillageController& v, eng::Properties& p) {
    float moveSpeed = 14, flyHeight = 70;
    p.read("move_speed", moveSpeed);
    p.read("fly_height", flyHeight);
    GameObject& chick = GameObject::create("ChickTemplate", false);
    chick.setLayer(std::max(0, eng::Layers::nameToLayer("Entities")));
    spriteOn(chick, "sprites/village_chick.json", "spawn", 0);
    chick.addComponent<eng::Animator>("anim/village_chick.anim.json");
    // The chick's shape, for its body's landing only: kept out of the physics grid,
    // so a crowd of chicks costs no contact pairs (they meet nothing but the floor).
    chick.addComponent<eng::BoxCollider>(Vec2{10, 12}).setEnabled(false);
    auto& body = chick.addComponent<eng::Body>();
    body.gravityScale = 1;
    body.floorMask = 1u << 0;  // the floor lies on the default layer; chicks never stand on chicks
    GameObject& heart = worldChild(chick, "heart", {0, 13});
    spriteOn(heart, "sprites/village_heart.json", "pop", 1, "Effects");
    heart.addComponent<eng::Animator>("anim/village_heart.anim.json");
    heart.setActive(false);
    auto& c = chick.addComponent<ChickBody>();
    c.move_speed = moveSpeed;
    c.fly_height = flyHeight;
    v.chickTemplate = &chick;

    GameObject& moveIn = GameObject::create("HeartTemplate", false);
    spriteOn(moveIn, "sprites/village_heart.json", "pop", 2, "Effects");
    moveIn.addComponent<eng::Animator>("anim/village_heart.anim.json");
    v.heartTemplate = &moveIn;
}

void buildController(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& v = o.addComponent<VillageController>();
    p.read("floorLine", v.floorLine);
    p.read("spawnHeight", v.spawnHeight);
    p.read("refillTimeStart", g_settings.refillTimeStart, 1, 86400);
    buildChickTemplates(v, p);
}

void buildHouse(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& h = o.addComponent<HouseSite>();
    int art = 0;
    p.read("idx", h.idx, 0, 999);
    p.read("cameraPosIDX", h.cameraPosIDX, -3, 3);
    p.read("stagesToUnlock", h.stagesToUnlock, 0, 52);
    p.read("price", h.upgrade_price, 0, 1000000);
    p.read("name", h.building_name);
    p.read("name_zh", h.building_name_zh);
    p.read("art", art, 0, 7);
    for (int k = 0; k < 5; ++k) {
        const std::string clip = "h" + std::to_string(art) + "_s" + std::to_string(k + 1);
        h.sprites_house[size_t(k)] = U::requireSprite(kHouses, clip.c_str());
    }
    h.sprite_icon_lock = U::requireSprite(kIcons, "lock");
    h.sprite_icon_add = U::requireSprite(kIcons, "add");
    GameObject& pic = worldChild(o, "building_sprite", {0, 0});
    spriteOn(pic, kHouses, "h0_s1", 0, "Far").sprite = h.sprites_house[0];  // behind the chicks
    auto& touch = pic.addComponent<HouseTouch>();
    touch.house = &h;
    h.building_sprite = &pic;
    pic.addComponent<SpriteFlasher>();
    GameObject& claim = worldChild(o, "claim_carrot", {0, 30});  // over the front door, above the panels' reach
    spriteOn(claim, kIcons, "claim", 900, "Effects");
    claim.addComponent<eng::Animator>("anim/village_claim.anim.json");
    claim.setActive(false);
    h.claim_carrot = &claim;
    touch.claimIcon = &claim;
}

void buildFloor(GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    if (def.size.x <= 0 || def.size.y <= 0) throw eng::ContentError("VillageFloor '" + def.name + "' needs a rectangle");
    o.setTag("Floor");
    o.setLayer(0);
    o.addComponent<eng::BoxCollider>(def.size);
}

// The pieces of the room being loaded, gathered for its screen.
struct PieceDef {
    GameObject* object;
    int idx, price;
    float buttonY;  // world pixels from the piece to its buy button
};
std::vector<PieceDef> g_pieces;

void buildPiece(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    PieceDef d{&o, 0, 50, -10};
    p.read("idx", d.idx, 0, 8);
    p.read("price", d.price, 1, 1000000);
    p.read("buttonY", d.buttonY);
    o.setName("Furniture" + std::to_string(d.idx));
    const std::string grey = "p" + std::to_string(d.idx) + "_grey";
    spriteOn(o, kFurniture, grey.c_str(), d.idx == 5 ? -1 : d.idx);
    g_pieces.push_back(d);
}

// ---- the village screen ----------------------------------------------------------------------

GameObject& counter(GameObject& parent, const std::string& name, Vec2 pos, eng::Text*& text) {
    GameObject& box = U::panel(parent, name, "ui/ui_panel_inner.json", {0.5f, 1}, pos, {270, 72});
    text = &U::label(box, "Text", "000", {0, 0}, {250, 60}, 36, U::kInk);
    return box;
}

void housePanels(GameObject& holder, HouseSite& h, GameObject*& hand) {
    GameObject& group = U::child(holder, "House" + std::to_string(h.idx));
    U::place(group, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& follow = group.addComponent<WorldFollower>();
    follow.anchor = &h.transform();
    HouseSite* self = &h;

    // The sign of an unbuilt site, which is also its build button.
    eng::Button& plus = button(group, "Button_Build", "ui/ui_button.json", {0.5f, 0.5f}, {0, 120}, {170, 104}, "", "",
                                  [self] { self->ButtonNewBuilding(); });
    h.button_plus = &plus.gameObject();
    h.sign = nullptr;
    GameObject& icon = U::child(plus.gameObject(), "Icon_Sign");
    U::place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {48, 48});
    auto& img = icon.addComponent<eng::Image>(h.sprite_icon_lock);
    img.raycastTarget = false;
    h.image_icon_sign = &img;
    h.text_sign = U::caption(plus);
    if (auto* rt = h.text_sign->gameObject().getComponent<eng::RectTransform>()) rt->setAnchoredPosition({0, -32});
    h.text_sign->fontSize = 24;

    // The info panel of a built house.
    GameObject& info = U::panel(group, "Panel_Info", "ui/ui_panel_inner.json", {0.5f, 0.5f}, {0, 285}, {260, 104});
    h.panel_info = &info;
    h.text_lvl = &U::label(info, "Text_Lvl", "", {-10, 30}, {220, 34}, 24, U::kInk);
    h.slider_carrots = &U::bar(info, "Slider_Carrots", {-45, -6}, {140, 24}, {0.95f, 0.55f, 0.15f, 1}, 4);
    h.text_carrots_per_cycle = &U::label(info, "Text_PerCycle", "", {-45, -34}, {150, 28}, 20, U::kInk);
    eng::Button& up = button(info, "Button_Upgrade", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {78, -18}, {92, 56},
                                "", "0", [self] { self->Button_Upgrade(); });
    h.text_button_upgrade = U::caption(up);
    h.text_button_upgrade->fontSize = 22;
    button(info, "Button_More", "ui/ui_button_round.json", {0.5f, 0.5f}, {108, 34}, {40, 40}, "", "i",
              [self] { self->Button_ExtendPanel(); });

    GameObject& more = U::panel(group, "Panel_InfoMore", "ui/ui_panel.json", {0.5f, 0.5f}, {0, 410}, {260, 140});
    h.panel_info_more = &more;
    h.text_name = &U::label(more, "Text_Name", h.displayName(), {0, 42}, {230, 34}, 26, U::kInk);
    h.slider_lvl = &U::bar(more, "Slider_Lvl", {0, 6}, {210, 22}, {0.35f, 0.75f, 0.3f, 1}, 4);
    h.text_upgrade_chicks = &U::label(more, "Text_UpChicks", "", {-58, -32}, {110, 32}, 24, U::kInk);
    h.text_upgrade_carrots = &U::label(more, "Text_UpCarrots", "", {58, -32}, {110, 32}, 24, U::kInk);
    more.setActive(false);
    info.setActive(false);

    if (h.idx == 0) {
        GameObject& hd = U::child(group, "Hand_BuyBuilding");
        U::place(hd, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 80}, {64, 64});
        hd.addComponent<eng::Image>(U::requireSprite(kIcons, "hand")).raycastTarget = false;
        hd.setActive(false);
        hand = &hd;
    }
}

GameObject& popupTemplate(RewardPopup::Kind kind, const char* glyph) {
    GameObject& o = GameObject::create(std::string("Popup_") + glyph, false);
    U::place(o, {0, 0}, {0.5f, 0.5f}, {0, 0}, {44, 44});
    o.addComponent<eng::Image>(U::requireSprite("ui/ui_glyphs.json", glyph)).raycastTarget = false;
    o.addComponent<RewardPopup>().kind = kind;
    return o;
}

FoodTray& buildTray(GameObject& parent, VillageScreen& screen) {
    GameObject& root = U::panel(parent, "Panel_Food", "ui/ui_panel.json", {0.5f, 0.5f}, {0, -20}, {420, 440});
    root.addComponent<eng::CanvasGroup>().hide();
    root.addComponent<eng::Animator>("ui/menu/menu_window.anim.json");
    U::label(root, "Text_Title", tr("village_food"), {0, 182}, {380, 44}, 32, U::kInk);
    std::vector<FoodSlot*> slots;
    for (int i = 0; i < FoodTray::kSlots; ++i) {
        GameObject& s = U::child(root, "FoodSlot" + std::to_string(i));
        U::place(s, {0.5f, 0.5f}, {0.5f, 0.5f}, {-135.0f + float(i % 4) * 90, 110.0f - float(i / 4) * 80}, {64, 64});
        s.setTag("food_slot");
        s.addComponent<eng::Image>(U::requireSprite("ui/ui_glyphs.json", "carrot")).raycastTarget = false;
        slots.push_back(&s.addComponent<FoodSlot>());
    }
    auto& tray = root.addComponent<FoodTray>();
    tray.refillTimeStart = g_settings.refillTimeStart;
    tray.refillTime = tray.refillTimeStart;
    tray.foodSlots = slots;
    for (FoodSlot* s : slots) s->tray = &tray;
    GameObject& refill = U::panel(root, "Panel_Refill", "ui/ui_panel_inner.json", {0.5f, 0.5f}, {0, -10}, {380, 330});
    U::label(refill, "Text_Wait", tr("village_food_refill"), {0, 110}, {360, 40}, 28, U::kInk);
    tray.text_refillTime = &U::label(refill, "Text_Time", "00:00", {0, 50}, {300, 60}, 48, U::kInk);
    tray.slider_refillTime = &U::bar(refill, "Slider_Time", {0, -10}, {300, 30}, U::kGold, 4);
    FoodTray* t = &tray;
    button(refill, "Button_Video", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -100}, {300, 90}, "video",
              tr("village_food_video"), [t] { t->RefillByAD(); });
    refill.setActive(false);
    tray.refillPanel = &refill;
    button(root, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-10, -10}, {70, 70}, "close", "",
              [t] { t->HidePanel(); });
    screen.foodTray = &tray;
    return tray;
}

void buildBuildWindow(GameObject& parent) {
    const U::Frame frame = U::windowFrame(parent, "Panel_NewBuilding", "", {560, 420}, kFrameStyle);
    GameObject* box = frame.box;
    auto& w = frame.root->addComponent<BuildWindow>();
    w.text_title = frame.title;
    U::label(*box, "Text_Gives", tr("village_build_gives"), {0, 90}, {480, 40}, 30, U::kInk);
    w.text_upgrade_chicks = &U::label(*box, "Text_Chicks", "", {-100, 30}, {200, 50}, 36, U::kInk);
    w.text_upgrade_diamonds = &U::label(*box, "Text_Carrots", "", {100, 30}, {200, 50}, 36, U::kInk);
    BuildWindow* self = &w;
    eng::Button& buy = button(*box, "Button_Buy", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, -90}, {320, 100}, "",
                                 "0", [self] { self->Button_BuyBuilding(); });
    w.text_button_buy = U::caption(buy);
    button(*box, "Button_Close", "ui/ui_button_red_round.json", {1, 1}, {-20, -20}, {80, 80}, "close", "",
              [self] { self->Exit(); });
}

std::vector<HouseSite*> housesInOrder() {
    std::vector<HouseSite*> houses = eng::World::current().findObjectsOfType<HouseSite>(true);
    std::sort(houses.begin(), houses.end(), [](const HouseSite* a, const HouseSite* b) { return a->idx < b->idx; });
    for (size_t i = 1; i < houses.size(); ++i)
        if (houses[i]->idx == houses[i - 1]->idx)
            throw eng::ContentError("scenes/village.tmj: two house sites have idx " + std::to_string(houses[i]->idx));
    return houses;
}

}  // namespace

void VillageBuilder::registerPrefabs() {
    eng::PrefabFactory::add("VillageController", buildController);
    eng::PrefabFactory::add("HouseSite", buildHouse);
    eng::PrefabFactory::add("VillageFloor", buildFloor);
    eng::PrefabFactory::add("VillageSky", [](GameObject& o, const eng::ObjectDef&, eng::Properties&) {
        o.addComponent<eng::SpriteRenderer>().sortingLayer = "Background";
        o.addComponent<VillageSky>();
    });
    eng::PrefabFactory::add("RoomPicture", [](GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
        std::string image = "ui/village/room.png";
        p.read("image", image);
        auto& r = o.addComponent<eng::SpriteRenderer>();
        r.sortingLayer = "Background";
        if (const eng::SpriteSheet* s = eng::SpriteSheet::image(image)) r.sprite = s->sprite(0);
        else throw eng::ContentError(image + ": the room picture cannot be read");
    });
    eng::PrefabFactory::add("FurniturePiece", buildPiece);
}

GameObject* VillageBuilder::buildVillageScreen() {
    VillageController* v = eng::findObjectOfType<VillageController>(true);
    if (!v) return nullptr;
    v->buildings = housesInOrder();
    if (v->buildings.empty()) throw eng::ContentError("scenes/village.tmj: the village has no HouseSite");

    GameObject& canvas = GameObject::create("Village_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = 10;
    auto& screen = canvas.addComponent<VillageScreen>();
    VillageScreen* s = &screen;

    GameObject& idle = U::child(canvas, "Panel_Idle");
    U::fill(idle);
    idle.addComponent<eng::CanvasGroup>();
    screen.panel_Idle = &idle;
    GameObject& houses = U::child(idle, "Houses");
    U::fill(houses);
    for (HouseSite* h : v->buildings) housePanels(houses, *h, screen.hand_buyBuilding);

    GameObject& coins = counter(idle, "Counter_Coins", {-330, -50}, screen.text_coins);
    GameObject& carrots = counter(idle, "Counter_Carrots", {0, -50}, screen.text_carrots);
    counter(idle, "Counter_Chicks", {330, -50}, screen.text_chicks);
    screen.popupTarget_claimDiamonds = carrots.getComponent<eng::RectTransform>();
    screen.popupTarget_coins = coins.getComponent<eng::RectTransform>();

    eng::Button& play = button(idle, "Button_Play", "ui/ui_button_yellow.json", {1, 0}, {-170, 80}, {280, 110}, "play",
                                  tr("world_map"), [s] { s->Button_Play(); });
    (void)play;
    button(idle, "Button_Furnishing", "ui/ui_button.json", {0, 0}, {170, 80}, {280, 110}, "",
              tr("village_furnish"), [s] { s->Button_Furnish(); });
    button(idle, "Button_Back", "ui/ui_button_round.json", {0, 1}, {70, -70}, {100, 100}, "home", "", [] {
        if (VillageHooks::BackToTitle) VillageHooks::BackToTitle();
    });
    button(idle, "Button_Left", "ui/ui_button_round.json", {0, 0.5f}, {60, 130}, {90, 90}, "", "<",
              [s] { s->ArrowLeft(); });
    button(idle, "Button_Right", "ui/ui_button_round.json", {1, 0.5f}, {-60, 130}, {90, 90}, "", ">",
              [s] { s->ArrowRight(); });
    FoodTray& tray = buildTray(idle, screen);
    FoodTray* t = &tray;
    eng::Button& food = button(idle, "Button_Food", "ui/ui_button.json", {1, 1}, {-110, -150}, {180, 80}, "",
                                  tr("village_food"), [t] { t->TogglePanel(); });
    screen.popupTarget_food = food.gameObject().getComponent<eng::RectTransform>();

    GameObject& top = U::child(canvas, "Panel_UITop");
    U::fill(top);
    screen.panel_uiTop = &top;
    screen.carrotTemplate = &popupTemplate(RewardPopup::Kind::Carrot, "carrot");
    screen.coinTemplate = &popupTemplate(RewardPopup::Kind::Coin, "coin");
    screen.foodTemplate = &popupTemplate(RewardPopup::Kind::Food, "heart");
    buildBuildWindow(canvas);
    if (VillageHooks::BuildStoreWindows) VillageHooks::BuildStoreWindows(canvas);
    canvas.setActive(true);
    return &canvas;
}

void VillageBuilder::buildFurnishingRoom(const std::filesystem::path& map) {
    g_pieces.clear();
    eng::MapData::loadIntoScene(map);
    std::vector<PieceDef> pieces = g_pieces;
    g_pieces.clear();
    std::sort(pieces.begin(), pieces.end(), [](const PieceDef& a, const PieceDef& b) { return a.idx < b.idx; });
    if (pieces.size() != 9) throw eng::ContentError(map.generic_string() + ": the room has " + std::to_string(pieces.size()) +
                                                    " FurniturePiece objects, not nine");
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].idx != int(i)) throw eng::ContentError(map.generic_string() + ": the pieces need idx 0 to 8, once each");

    // The room fills one still view.
    GameObject& camera = GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    auto& cam = camera.addComponent<eng::Camera>();
    cam.orthographicSize = 108;
    cam.backgroundColor = {0.97f, 0.88f, 0.78f, 1};

    GameObject& canvas = GameObject::create("Furnishing_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = 10;
    auto& room = canvas.addComponent<FurnishingRoom>();
    FurnishingRoom* self = &room;
    for (const PieceDef& p : pieces) {
        room.furnitures.push_back(p.object);
        const std::string n = "p" + std::to_string(p.idx);
        room.sprite_furnitures_inactive.push_back(U::requireSprite(kFurniture, (n + "_grey").c_str()));
        room.sprite_furnitures_active.push_back(U::requireSprite(kFurniture, (n + "_done").c_str()));
    }
    counter(canvas, "Counter_Coins", {-340, -50}, room.text_coins);
    counter(canvas, "Counter_Carrots", {340, -50}, room.text_carrots);
    U::label(canvas, "Text_Title", tr("village_room"), {0, -104}, {600, 40}, 28, U::kInk, eng::TextAlign::Center, {0.5f, 1});
    // The room's progress between the counters: the bar with its percentage on it.
    GameObject* fillObj = nullptr;
    eng::Slider& bar = U::bar(canvas, "Slider_Room", {0, 0}, {340, 50}, {1, 0.75f, 0.25f, 1}, 4, &fillObj);
    bar.gameObject().getComponent<eng::RectTransform>()->setAnchors({0.5f, 1});
    bar.gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition({0, -50});
    bar.maxValue = 9;
    room.slider_room_0 = &bar;
    room.sliderFill = fillObj;
    room.text_slider_0 = &U::label(bar.gameObject(), "Text_Percent", "0%", {0, 0}, {200, 44}, 32, U::kWhite);
    button(canvas, "Button_Back", "ui/ui_button_round.json", {0, 1}, {70, -70}, {100, 100}, "home", "",
              [self] { self->Exit(); });
    GameObject& buttons = U::child(canvas, "Buttons");
    U::fill(buttons);
    for (const PieceDef& p : pieces) {
        GameObject& group = U::child(buttons, "Buy" + std::to_string(p.idx));
        U::place(group, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& follow = group.addComponent<WorldFollower>();
        follow.anchor = &p.object->transform();
        follow.offset = {0, p.buttonY};
        FurnitureButton* fb = nullptr;
        eng::Button& b = button(group, "Button_Buy", "ui/ui_button_yellow.json", {0.5f, 0.5f}, {0, 0}, {150, 64}, "",
                                   "", [] {});
        fb = &b.gameObject().addComponent<FurnitureButton>();
        fb->idx = p.idx;
        fb->price = p.price;
        fb->text_price = U::caption(b);
        fb->text_price->fontSize = 26;
        b.onClick.clear();
        b.onClick.add([fb] { fb->Buy(); });
    }
    // A piece the purse cannot pay for opens the store.
    if (VillageHooks::BuildStoreWindows) VillageHooks::BuildStoreWindows(canvas);
    canvas.setActive(true);
}

void VillageBuilder::seedTestVillage(const std::string& kind) {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->openMenuFromAnim = false;
    if (SaveSystem::HasKey("A1")) return;
    if (kind == "room") {
        r->carrots = 700;
        return;
    }
    if (kind == "village") {
        r->chicksInQueue = 12;
        r->coins = 300;
        r->carrots = 100;
        r->completedLvls = 5;
        return;
    }
    r->completedLvls = 30;
    r->idlePanelOpenedCount = 4;
    r->coins = 640;
    r->carrots = 85;
    r->chicks = 60;
    const int levels[8] = {22, 16, 11, 6, 2, 1, 0, 3};
    const int counters[8] = {0, 8, 0, 30, 2, 60, 60, 0};
    for (int h = 0; h < 8; ++h) {
        r->SaveInt(levels[h], "B1" + std::to_string(h));
        r->SaveInt(counters[h], "B4" + std::to_string(h));
    }
    // Eight in each of the four big houses, a few in the small ones, the rest waiting for a place.
    const int homes[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                         3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 7, 7, 7, 7, 7, 7};
    for (int c = 0; c < 60; ++c) r->SaveInt(c < int(std::size(homes)) ? homes[c] : -1, "C2" + std::to_string(c));
}
