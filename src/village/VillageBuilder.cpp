/*
 * Turns map objects into village components and assembles the two screens around them in code.
 * registerPrefabs() has to run before a map is loaded, since the map's objects are made by the
 * builders it registers. buildVillageScreen() then works on the controller and house sites already
 * in the world, while buildFurnishingRoom() loads its own map first. Two file-level variables
 * carry values from the map builders to the later interface code: g_settings for the food tray and
 * g_pieces for the room. Positions and sizes come largely from layout files, and the content
 * checks made here throw ContentError.
 */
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
#include "engine/ui/UiLayout.h"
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
#include "village/RoomPicture.h"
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

const eng::UiLayout& layout(const char* name) { return eng::UiLayout::load(std::string("ui/layouts/") + name + ".layout.json"); }

// The element's caption: its term (which the text table must have), else its text.
std::string captionOf(const eng::UiElement& e) { return e.term.empty() ? e.text : tr(e.term); }

// A button of the layout; one without an icon always has its caption element.
eng::Button& button(GameObject& parent, const eng::UiElement& e, std::function<void()> onClick) {
    return U::button(parent, e, captionOf(e), std::move(onClick), e.icon.empty());
}

// A parchment panel of the layout (it takes taps: nothing under it is pressed).
GameObject& panel(GameObject& parent, const eng::UiElement& e) {
    return U::panel(parent, e.name, e.sprite, e.anchor, e.pos, e.size);
}

eng::Text& label(GameObject& parent, const eng::UiElement& e) { return U::label(parent, e, captionOf(e)); }

// The element's anchor, which panel() passes on, is not among the arguments here; a caller that
// wants the whole element applied places the bar afterwards, as the furnishing room does. fillOut
// may be null when the caller has no use for the fill object.
eng::Slider& bar(GameObject& parent, const eng::UiElement& e, eng::Color fillColor, GameObject** fillOut = nullptr) {
    return U::bar(parent, e.name, e.pos, e.size, fillColor, e.inset, fillOut);
}

constexpr const char* kHouses = "sprites/village_houses.json";
constexpr const char* kIcons = "sprites/village_icons.json";
constexpr const char* kFurniture = "sprites/room_furniture.json";

// Values read from the controller's map object but needed by interface parts that do not exist yet
// at that moment.
struct VillageSettings {
    int refillTimeStart = 300;
};
VillageSettings g_settings;

// The parent is set without keeping the world position, so local is an offset from the parent.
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

// Makes the inactive objects that the controller holds as its chick and heart templates. The look,
// body and child heart are put together here once, and the two speeds from the map are stored on
// the template's ChickBody.
void buildChickTemplates(VillageController& v, eng::Properties& p) {
    float moveSpeed = 14, flyHeight = 70;
    p.read("move_speed", moveSpeed);
    p.read("fly_height", flyHeight);
    GameObject& chick = GameObject::create("ChickTemplate", false);
    // A layer name that is not found and comes back negative falls to layer 0.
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
    // The chick's own heart starts hidden; the separate heart template below is drawn one order
    // higher in the same layer.
    heart.setActive(false);
    auto& c = chick.addComponent<ChickBody>();
    c.moveSpeed = moveSpeed;
    c.flyHeight = flyHeight;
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
    // Kept in g_settings because the tray is built later, by buildTray(). The range runs from one
    // second to a day, 86400 seconds.
    p.read("refillTimeStart", g_settings.refillTimeStart, 1, 86400);
    buildChickTemplates(v, p);
}

// Builds the world side of a site: its five pictures, the touchable picture object and the claim
// icon. The panels and their text pointers are added by housePanels() once the screen is built, so
// until then those pointers are null.
void buildHouse(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& h = o.addComponent<HouseSite>();
    int art = 0;
    p.read("idx", h.idx, 0, 999);
    p.read("cameraPosIDX", h.cameraPosIDX, -3, 3);
    p.read("stagesToUnlock", h.stagesToUnlock, 0, 52);
    p.read("price", h.upgradePrice, 0, 1000000);
    p.read("name", h.buildingName);
    p.read("name_zh", h.buildingNameZh);
    p.read("art", art, 0, 7);
    for (int k = 0; k < 5; ++k) {
        // Clip names count stages from 1: art 2 with k 0 gives "h2_s1", and k 4 gives "h2_s5". All
        // five are required, so a missing stage shows up on loading and not when the house grows.
        const std::string clip = "h" + std::to_string(art) + "_s" + std::to_string(k + 1);
        h.spritesHouse[size_t(k)] = U::requireSprite(kHouses, clip.c_str());
    }
    h.spriteIconLock = U::requireSprite(kIcons, "lock");
    h.spriteIconAdd = U::requireSprite(kIcons, "add");
    GameObject& pic = worldChild(o, "building_sprite", {0, 0});
    // The clip named here is replaced at once by the first stage of the site's own art.
    spriteOn(pic, kHouses, "h0_s1", 0, "Far").sprite = h.spritesHouse[0];  // behind the chicks
    auto& touch = pic.addComponent<HouseTouch>();
    // The claim icon can be handed to the touch component only further down, after it has been
    // created; both must belong to the same site, or a tap would claim another house's carrots.
    touch.house = &h;
    h.buildingSprite = &pic;
    pic.addComponent<SpriteFlasher>();
    GameObject& claim = worldChild(o, "claim_carrot", {0, 30});  // over the front door, above the panels' reach
    spriteOn(claim, kIcons, "claim", 900, "Effects");
    claim.addComponent<eng::Animator>("anim/village_claim.anim.json");
    // Hidden at first, which also keeps it out of HouseTouch's hit test.
    claim.setActive(false);
    h.claimCarrot = &claim;
    touch.claimIcon = &claim;
}

void buildFloor(GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    // The collider takes its size from the map object, so a point object would give a floor with
    // no extent.
    if (def.size.x <= 0 || def.size.y <= 0) throw eng::ContentError("VillageFloor '" + def.name + "' needs a rectangle");
    o.setTag("Floor");
    // Must match the chicks' floorMask, whose single bit 0 selects layer 0; on another layer the
    // floor would not be found by their bodies.
    o.setLayer(0);
    o.addComponent<eng::BoxCollider>(def.size);
}

// The pieces of the room being loaded, gathered for its screen.
struct PieceDef {
    GameObject* object;
    int idx, price;
    float buttonY;  // world pixels from the piece to its buy button
};
// Filled by buildPiece() while a map loads and emptied by buildFurnishingRoom() before and after,
// so it keeps no pointers into a scene that may be gone.
std::vector<PieceDef> g_pieces;

// Shows the piece in grey and records it for the room's interface. The defaults are price 50 and a
// buy button 10 world pixels below the piece.
void buildPiece(GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    PieceDef d{&o, 0, 50, -10};
    p.read("idx", d.idx, 0, 8);
    p.read("price", d.price, 1, 1000000);
    p.read("buttonY", d.buttonY);
    o.setName("Furniture" + std::to_string(d.idx));
    const std::string grey = "p" + std::to_string(d.idx) + "_grey";
    // Pieces are drawn in the order of their idx, except piece 5, which goes to -1 and so lies
    // beneath piece 0 and the others.
    spriteOn(o, kFurniture, grey.c_str(), d.idx == 5 ? -1 : d.idx);
    g_pieces.push_back(d);
}

// ---- the village screen ----------------------------------------------------------------------

GameObject& counter(GameObject& parent, const eng::UiLayout& L, const std::string& name, eng::Text*& text) {
    // The box has its own layout entry, but the text entry is shared, so the number sits at the
    // same place in each counter. The text pointer goes back through the reference parameter.
    GameObject& box = panel(parent, L.at(name));
    text = &label(box, L.at("Counter/Text"));
    return box;
}

// Builds the interface group of one site and stores its widgets in the HouseSite, which has no
// other way to reach them. The button callbacks hold a plain pointer to the site, so the group
// must not outlive it.
void housePanels(GameObject& holder, HouseSite& h, GameObject*& hand) {
    const eng::UiLayout& L = layout("village");
    GameObject& group = U::child(holder, "House" + std::to_string(h.idx));
    U::place(group, L.at("House"));
    auto& follow = group.addComponent<WorldFollower>();
    // The group follows the site's place in the world, and the layout positions inside it are
    // relative to that. The rectangles given to keepOnScreen() are the sign and the two panels.
    follow.anchor = &h.transform();
    HouseSite* self = &h;

    // The sign of an unbuilt site, which is also its build button.
    eng::Button& plus = button(group, L.at("Button_Build"), [self] { self->buttonNewBuilding(); });
    h.buttonPlus = &plus.gameObject();
    follow.keepOnScreen(*plus.gameObject().getComponent<eng::RectTransform>());
    h.sign = nullptr;
    GameObject& icon = U::child(plus.gameObject(), L.at("Button_Build/Icon_Sign").name);
    U::place(icon, L.at("Button_Build/Icon_Sign"));
    auto& img = icon.addComponent<eng::Image>(h.spriteIconLock);
    // The icon lies on top of the button; without this it would catch the taps meant for the
    // button.
    img.raycastTarget = false;
    img.atUiScale = true;
    h.imageIconSign = &img;
    h.textSign = U::caption(plus);
    const eng::UiElement& sign = L.at("Button_Build/Caption");
    // The button helper has already placed the caption, so the layout's own position and font size
    // are applied over it to make room for the icon.
    if (auto* rt = h.textSign->gameObject().getComponent<eng::RectTransform>()) rt->setAnchoredPosition(sign.pos);
    h.textSign->fontSize = sign.fontSize;

    // The info panel of a built house.
    GameObject& info = panel(group, L.at("Panel_Info"));
    h.panelInfo = &info;
    h.textLvl = &label(info, L.at("Text_Lvl"));
    h.sliderCarrots = &bar(info, L.at("Slider_Carrots"), {0.95f, 0.55f, 0.15f, 1});
    h.textCarrotsPerCycle = &label(info, L.at("Text_PerCycle"));
    eng::Button& up = button(info, L.at("Button_Upgrade"), [self] { self->buttonUpgrade(); });
    h.textButtonUpgrade = U::caption(up);
    h.textButtonUpgrade->fontSize = L.at("Button_Upgrade/Caption").fontSize;
    button(info, L.at("Button_More"), [self] { self->buttonExtendPanel(); });

    GameObject& more = panel(group, L.at("Panel_InfoMore"));
    h.panelInfoMore = &more;
    follow.keepOnScreen(*info.getComponent<eng::RectTransform>());
    follow.keepOnScreen(*more.getComponent<eng::RectTransform>());
    // The name comes from the map object in the player's language, not from the text table, so the
    // label is given its text directly and captionOf() is bypassed.
    h.textName = &U::label(more, L.at("Text_Name"), h.displayName());
    h.sliderLvl = &bar(more, L.at("Slider_Lvl"), {0.35f, 0.75f, 0.3f, 1});
    h.textUpgradeChicks = &label(more, L.at("Text_UpChicks"));
    h.textUpgradeCarrots = &label(more, L.at("Text_UpCarrots"));
    // Both panels start hidden, while the build sign is left shown.
    more.setActive(false);
    info.setActive(false);

    // Only the first house gets the pointing hand. For the other sites the reference is left
    // untouched, so the hand set by house 0 survives the loop over all houses.
    if (h.idx == 0) {
        GameObject& hd = U::element(group, L.at("Hand_BuyBuilding"), eng::Image::Type::Simple);
        hd.setActive(false);
        hand = &hd;
    }
}

// The object stays inactive as a template for copies. Its kind decides which pending amount a
// landing icon draws from, and the image ignores taps so that icons in flight do not block the
// buttons beneath them.
GameObject& popupTemplate(RewardPopup::Kind kind, const char* glyph) {
    GameObject& o = GameObject::create(std::string("Popup_") + glyph, false);
    U::place(o, layout("village").at("Popup"));
    o.addComponent<eng::Image>(U::requireSprite("ui/ui_glyphs.json", glyph)).raycastTarget = false;
    o.addComponent<RewardPopup>().kind = kind;
    return o;
}

FoodTray& buildTray(GameObject& parent, VillageScreen& screen) {
    const eng::UiLayout& L = layout("village_food");
    GameObject& root = panel(parent, L.at("Panel_Food"));
    // Hidden through its canvas group and not deactivated, so the object itself remains active.
    root.addComponent<eng::CanvasGroup>().hide();
    root.addComponent<eng::Animator>("ui/menu/menu_window.anim.json");
    label(root, L.at("Text_Title"));
    std::vector<FoodSlot*> slots;
    const eng::UiElement& slot = L.at("FoodSlot");
    for (int i = 0; i < FoodTray::kSlots; ++i) {
        GameObject& s = U::child(root, slot.name + std::to_string(i));
        // The one slot entry of the layout serves all slots; the index tells the placement which
        // repetition this is.
        U::place(s, slot, i);
        s.setTag("food_slot");
        s.addComponent<eng::Image>(U::findIcon(slot.icon, {})).raycastTarget = false;
        slots.push_back(&s.addComponent<FoodSlot>());
    }
    auto& tray = root.addComponent<FoodTray>();
    tray.refillTimeStart = g_settings.refillTimeStart;
    // The running time starts at the full refill time, so it has to be set after the value from
    // the map has replaced the tray's own.
    tray.refillTime = tray.refillTimeStart;
    tray.foodSlots = slots;
    // The slots are made before the tray, so their pointers back to it can be set only now.
    for (FoodSlot* s : slots) s->tray = &tray;
    GameObject& refill = panel(root, L.at("Panel_Refill"));
    label(refill, L.at("Text_Wait"));
    tray.textRefillTime = &label(refill, L.at("Text_Time"));
    tray.sliderRefillTime = &bar(refill, L.at("Slider_Time"), U::kGold);
    FoodTray* t = &tray;
    button(refill, L.at("Button_Video"), [t] { t->refillByAd(); });
    refill.setActive(false);
    tray.refillPanel = &refill;
    button(root, L.at("Button_Close"), [t] { t->hidePanel(); });
    screen.foodTray = &tray;
    return tray;
}

// The window is framed with an empty title; BuildWindow receives the title, the two gain texts and
// the price caption as pointers and can fill them for the house being bought.
void buildBuildWindow(GameObject& parent) {
    const eng::UiLayout& L = layout("village_build");
    const eng::UiElement& we = L.at("Panel_NewBuilding");
    const U::Frame frame = U::windowFrame(parent, we.name, "", we.size, kFrameStyle);
    GameObject* box = frame.box;
    auto& w = frame.root->addComponent<BuildWindow>();
    w.textTitle = frame.title;
    label(*box, L.at("Text_Gives"));
    w.textUpgradeChicks = &label(*box, L.at("Text_Chicks"));
    w.textUpgradeDiamonds = &label(*box, L.at("Text_Carrots"));
    BuildWindow* self = &w;
    eng::Button& buy = button(*box, L.at("Button_Buy"), [self] { self->buttonBuyBuilding(); });
    w.textButtonBuy = U::caption(buy);
    button(*box, L.at("Button_Close"), [self] { self->exit(); });
}

// Sorting puts equal numbers side by side, so comparing neighbours finds every duplicate. Two
// sites with one idx would share the save keys "B1" and "B4" with that number and overwrite each
// other's level and counter. Gaps pass: 0, 1, 3 is accepted, so a position in the list need not
// equal the idx.
std::vector<HouseSite*> housesInOrder() {
    std::vector<HouseSite*> houses = eng::World::current().findObjectsOfType<HouseSite>(true);
    std::sort(houses.begin(), houses.end(), [](const HouseSite* a, const HouseSite* b) { return a->idx < b->idx; });
    for (size_t i = 1; i < houses.size(); ++i)
        if (houses[i]->idx == houses[i - 1]->idx)
            throw eng::ContentError("scenes/village.tmj: two house sites have idx " + std::to_string(houses[i]->idx));
    return houses;
}

}  // namespace

// The names are the object types used in the maps, so renaming one here means changing the maps as
// well.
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
        auto& room = o.addComponent<RoomPicture>();
        room.sprite = r.sprite;
        const eng::Vec2 size = r.sprite.size();
        p.read("sideMargin", room.sideMargin);
        p.read("wallHeight", room.wallHeight);
        p.read("floorRepeat", room.floorRepeat);
        p.read("period", room.period);
        // scaleFor() takes the margin off both sides, so for a picture 400 wide it must stay below
        // 200 or no width would be left to fit.
        if (room.sideMargin < 0 || room.sideMargin >= size.x / 2) p.fail("sideMargin leaves nothing of the picture");
        // A shift below 1 would leave the copy hidden behind the picture, and one greater than the
        // picture's height would open a gap between the two.
        for (float v : {room.wallHeight, room.floorRepeat})
            if (v < 1 || v > size.y) p.fail("wallHeight and floorRepeat lie within the picture's height");
        if (room.period < 1 || room.period > size.x) p.fail("period lies within the picture's width");
    });
    eng::PrefabFactory::add("FurniturePiece", buildPiece);
}

// Returns null when the scene has no VillageController, which makes it harmless to call for other
// scenes. The canvas is created inactive and switched on at the very end, after its panels,
// templates and windows have been connected.
GameObject* VillageBuilder::buildVillageScreen() {
    VillageController* v = eng::findObjectOfType<VillageController>(true);
    if (!v) return nullptr;
    // The sorted list has to be in place before the panels, which are built from it in the same
    // order.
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
    screen.panelIdle = &idle;
    GameObject& houses = U::child(idle, "Houses");
    U::fill(houses);
    for (HouseSite* h : v->buildings) housePanels(houses, *h, screen.handBuyBuilding);

    const eng::UiLayout& L = layout("village");
    GameObject& coins = counter(idle, L, "Counter_Coins", screen.textCoins);
    GameObject& carrots = counter(idle, L, "Counter_Carrots", screen.textCarrots);
    counter(idle, L, "Counter_Chicks", screen.textChicks);
    // Reward icons fly to the centre of these rectangles, so carrots and coins land on their own
    // counters; food flies to the food button, set further down.
    screen.popupTargetClaimDiamonds = carrots.getComponent<eng::RectTransform>();
    screen.popupTargetCoins = coins.getComponent<eng::RectTransform>();

    button(idle, L.at("Button_Play"), [s] { s->buttonPlay(); });
    button(idle, L.at("Button_Furnishing"), [s] { s->buttonFurnish(); });
    button(idle, L.at("Button_Back"), [] {
        // The hook is optional; when it is empty the button does nothing.
        if (VillageHooks::BackToTitle) VillageHooks::BackToTitle();
    });
    button(idle, L.at("Button_Left"), [s] { s->arrowLeft(); });
    button(idle, L.at("Button_Right"), [s] { s->arrowRight(); });
    // Built before the food button because the button's callback needs the tray's pointer.
    FoodTray& tray = buildTray(idle, screen);
    FoodTray* t = &tray;
    eng::Button& food = button(idle, L.at("Button_Food"), [t] { t->togglePanel(); });
    screen.popupTargetFood = food.gameObject().getComponent<eng::RectTransform>();

    GameObject& top = U::child(canvas, "Panel_UITop");
    U::fill(top);
    screen.panelUiTop = &top;
    screen.carrotTemplate = &popupTemplate(RewardPopup::Kind::Carrot, "carrot");
    screen.coinTemplate = &popupTemplate(RewardPopup::Kind::Coin, "coin");
    screen.foodTemplate = &popupTemplate(RewardPopup::Kind::Food, "heart");
    buildBuildWindow(canvas);
    if (VillageHooks::BuildStoreWindows) VillageHooks::BuildStoreWindows(canvas);
    canvas.setActive(true);
    return &canvas;
}

// Loads the room's map and builds its camera and canvas. The map must supply exactly nine pieces
// numbered 0 to 8, since the room's lists are filled by position and its progress bar ends at 9.
void VillageBuilder::buildFurnishingRoom(const std::filesystem::path& map) {
    g_pieces.clear();
    eng::MapData::loadIntoScene(map);
    // Copied before clearing, so the rest of the work uses a local list and the shared one is
    // empty for the next load.
    std::vector<PieceDef> pieces = g_pieces;
    g_pieces.clear();
    std::sort(pieces.begin(), pieces.end(), [](const PieceDef& a, const PieceDef& b) { return a.idx < b.idx; });
    if (pieces.size() != 9) throw eng::ContentError(map.generic_string() + ": the room has " + std::to_string(pieces.size()) +
                                                    " FurniturePiece objects, not nine");
    // With nine sorted entries, comparing each idx with its position finds both gaps and
    // duplicates: 0, 1, 1, 3 fails at position 2.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].idx != int(i)) throw eng::ContentError(map.generic_string() + ": the pieces need idx 0 to 8, once each");

    // A still view; the room's picture fits it to the screen (RoomPicture).
    GameObject& camera = GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    auto& cam = camera.addComponent<eng::Camera>();
    // Holds only until RoomPicture::fit() computes the size for the actual screen.
    cam.orthographicSize = 108;
    cam.backgroundColor = {0.97f, 0.88f, 0.78f, 1};

    GameObject& canvas = GameObject::create("Furnishing_Canvas", false);
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = 10;
    auto& room = canvas.addComponent<FurnishingRoom>();
    FurnishingRoom* self = &room;
    for (const PieceDef& p : pieces) {
        // The three lists grow together in sorted order, so entry i of each belongs to the piece
        // with idx i.
        room.furnitures.push_back(p.object);
        const std::string n = "p" + std::to_string(p.idx);
        room.spriteFurnituresInactive.push_back(U::requireSprite(kFurniture, (n + "_grey").c_str()));
        room.spriteFurnituresActive.push_back(U::requireSprite(kFurniture, (n + "_done").c_str()));
    }
    const eng::UiLayout& L = layout("furnishing_room");
    counter(canvas, L, "Counter_Coins", room.textCoins);
    counter(canvas, L, "Counter_Carrots", room.textCarrots);
    label(canvas, L.at("Text_Title"));
    // The room's progress between the counters: the bar with its percentage on it.
    GameObject* fillObj = nullptr;
    const eng::UiElement& be = L.at("Slider_Room");
    eng::Slider& roomBar = bar(canvas, be, {1, 0.75f, 0.25f, 1}, &fillObj);
    // Applies the complete layout entry, as bar() passes on only its name, position, size and
    // inset.
    U::place(roomBar.gameObject(), be);
    roomBar.maxValue = 9;
    room.sliderRoom0 = &roomBar;
    room.sliderFill = fillObj;
    room.textSlider0 = &U::label(roomBar.gameObject(), L.at("Text_Percent"), L.at("Text_Percent").text, U::kWhite);
    button(canvas, L.at("Button_Back"), [self] { self->exit(); });
    GameObject& buttons = U::child(canvas, "Buttons");
    U::fill(buttons);
    for (const PieceDef& p : pieces) {
        GameObject& group = U::child(buttons, L.at("Buy").name + std::to_string(p.idx));
        U::place(group, L.at("Buy"));
        auto& follow = group.addComponent<WorldFollower>();
        follow.anchor = &p.object->transform();
        // The offset is in world pixels, so the button keeps its distance to the piece at any
        // pixel scale.
        follow.offset = {0, p.buttonY};
        FurnitureButton* fb = nullptr;
        // The real callback needs the FurnitureButton, which can be added only once the button's
        // object exists. The button therefore begins with an empty handler, which is cleared below
        // before buy() is connected.
        eng::Button& b = button(group, L.at("Button_Buy"), [] {});
        fb = &b.gameObject().addComponent<FurnitureButton>();
        fb->idx = p.idx;
        fb->price = p.price;
        fb->textPrice = U::caption(b);
        fb->textPrice->fontSize = L.at("Button_Buy/Caption").fontSize;
        b.onClick.clear();
        b.onClick.add([fb] { fb->buy(); });
    }
    // A piece the purse cannot pay for opens the store.
    if (VillageHooks::BuildStoreWindows) VillageHooks::BuildStoreWindows(canvas);
    // Switched on last, when the lists, the bar and the buy buttons are complete.
    canvas.setActive(true);
}

// Fills the running save with a known state: "room" gives carrots alone, "village" an early
// village with chicks waiting, and any other kind a grown one with eight houses.
void VillageBuilder::seedTestVillage(const std::string& kind) {
    SavingScript* r = SavingScript::instance;
    if (!r) return;
    r->openMenuFromAnim = false;
    // An existing save is left as it is; only the menu flag above is changed in that case.
    if (SaveSystem::hasKey("A1")) return;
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
    // Indexed by house idx and saved under "B1" and "B4". House 6 has level 0, so it is unbuilt,
    // and accordingly no chick below is given a home there.
    const int levels[8] = {22, 16, 11, 6, 2, 1, 0, 3};
    const int counters[8] = {0, 8, 0, 30, 2, 60, 60, 0};
    for (int h = 0; h < 8; ++h) {
        r->saveInt(levels[h], "B1" + std::to_string(h));
        r->saveInt(counters[h], "B4" + std::to_string(h));
    }
    // Eight in each of the four big houses, a few in the small ones, the rest waiting for a place.
    const int homes[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                         3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 7, 7, 7, 7, 7, 7};
    // The table houses 44 chicks, so numbers 0 to 43 get a house idx and the remaining 16 of the
    // 60 get -1. The bound 60 has to agree with the chick count set above.
    for (int c = 0; c < 60; ++c) r->saveInt(c < int(std::size(homes)) ? homes[c] : -1, "C2" + std::to_string(c));
}
