/*
 * Runs the skin picker as a camera move plus a small shop. Opening and closing set motion flags
 * and schedule named steps, and onUpdate carries the flags out frame by frame, clearing each when
 * its target is reached. The current index drives everything shown: the row's offset, the logo,
 * the buy button and, through two static events, the slots. Whether the panel is open is kept on
 * the world map, and coins, prices, unlocks and the worn skin live in the saved record, which buy
 * changes and saves.
 */
#include "store/SkinsPanel.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MapBunny.h"
#include "menu/MenuCamera.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "store/SkinSlot.h"
#include "menu/MenuWindow.h"
#include "store/StoreWindow.h"

namespace {
constexpr const char* kLogos = "ui/store/skin_logos.json";

eng::Color lerp(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

bool SkinsPanel::isUnlocked(int skin) {
    if (skin == 0) return true;
    const SavingScript* r = SavingScript::instance;
    // The range is checked before the read, so a skin past the end of a short list, or a missing
    // record, counts as locked. Skin 0 needs no record at all.
    return r && skin > 0 && size_t(skin) < r->unlockedSkins.size() && r->unlockedSkins[size_t(skin)] == 1;
}

int SkinsPanel::price(int skin) {
    const SavingScript* r = SavingScript::instance;
    if (!r || skin < 0 || size_t(skin) >= r->skinsPrices.size() || r->skinsPrices[size_t(skin)] < 0) return -1;
    return r->skinsPrices[size_t(skin)];
}

void SkinsPanel::onCreate() {
    Instance = this;
    // These names are the targets of the invoke calls below. A delayed step only raises a flag or
    // switches a group, so cancelInvoke can drop the pending ones when the player turns back
    // midway.
    bindMethod("StartZoomingDown", [this] { cameraZoomingDown = true; });
    bindMethod("StartZoomingUp", [this] { cameraZoomingUp = true; });
    bindMethod("StartHideLvlUIDown", [this] { if (menuLvlSelection) menuLvlSelection->hide(); });
    bindMethod("StartShowSkinsUIDown", [this] { if (menuSkinSelection) menuSkinSelection->show(); });
    bindMethod("StartHideSkinsUIUp", [this] { if (menuSkinSelection) menuSkinSelection->hide(); });
    bindMethod("StartShowLvlUIUp", [this] { if (menuLvlSelection) menuLvlSelection->show(); });
    bindMethod("ShowLogo", [this] { setLogoSprite(); });
}

void SkinsPanel::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SkinsPanel::onEnable() {
    // Coins may have changed in the store, so the panel's total is written again when it closes.
    m_storeSub = StoreWindow::exitStoreEvent.add([this] { updateCoinsText(); });
}

void SkinsPanel::onDisable() { StoreWindow::exitStoreEvent.remove(m_storeSub); }

void SkinsPanel::onStart() {
    if (!cam) cam = eng::Camera::main();
    const eng::Vec2 screen = eng::Canvas::screenSize();
    // A 1280 by 720 screen gives 1.78 and counts as wide; 1024 by 768 gives 1.33 and gets the
    // larger camera sizes. A height of zero also counts as wide, which avoids the division.
    const bool wide = screen.y <= 0 || screen.x / screen.y >= 1.77f;
    sizeCamLvlSel = wide ? 126.0f : 156.0f;
    sizeCamSkinSel = wide ? 75.0f : 105.0f;
    if (cam) {
        posCamLvlSel = cam->transform().position();
        posCamSkinSel = posCamLvlSel;
        posCamSkinSel.y -= skinDrop;
        colorSkyLvlSelect = cam->backgroundColor;
        // With the camera at height 0 the skins view lies at -270 and this object at -250.
        transform().setPosition({posCamLvlSel.x, posCamSkinSel.y + kStageAbove, 0});
    }
    if (menuSkinSelection) menuSkinSelection->hide();
    if (backdrop) backdrop->setActive(false);
    currentSkinIdx = SavingScript::instance ? SavingScript::instance->currentPlayerSkin : 0;
    placeRow();
    for (SkinSlot* s : slots) s->checkIfVisible();
}

bool SkinsPanel::isOpen() const { return WorldMap::Instance && WorldMap::Instance->skinsPanelOpen; }

void SkinsPanel::placeRow() {
    // Figure i stands at 30 * i - 52.2 inside the row, so this offset brings the current one to x
    // 0. For index 2 the row moves to -7.8 and figure 2 stands at 7.8 within it.
    if (skinsContainer) skinsContainer->setLocalPosition({kRowX - kSlotSpacing * float(currentSkinIdx), kRowY, 0});
}

void SkinsPanel::openSkinsPanel() {
    if (isOpen()) return;
    if (WorldMap::Instance) {
        WorldMap::Instance->skinsPanelOpen = true;
        WorldMap::Instance->skinsOpenedAt = MenuWindow::takeOpening();
    }
    // Over any window already up, as it takes the keys before it.
    if (menuSkinSelection) menuSkinSelection->transform().setAsLastSibling();
    // The camera's height on the map now: the way back up.
    if (cam && !cameraMovingUp) {
        // Skipped while the camera is still gliding up: its height then is a point on the way, and
        // storing it would make the next return stop short of the map.
        posCamLvlSel.y = cam->transform().position().y;
        posCamSkinSel.y = posCamLvlSel.y - skinDrop;
        eng::Vec3 p = transform().position();
        transform().setPosition({p.x, posCamSkinSel.y + kStageAbove, p.z});
    }
    if (backdrop) backdrop->setActive(true);
    cameraMovingUp = false;
    cameraMovingDown = true;
    cameraZoomingUp = false;
    // Drops what a recent close still has pending, such as the zoom out, before the opening steps
    // are scheduled.
    cancelInvoke();
    invoke("StartZoomingDown", 0.2f);
    if (MenuCamera::Instance) MenuCamera::Instance->skinPanelOpened = true;
    invoke("StartHideLvlUIDown", 0.25f);
    invoke("StartShowSkinsUIDown", 0.2f);
    const SavingScript* r = SavingScript::instance;
    // A record may name a skin beyond the figures there are; with 6 skins a stored 9 becomes 5.
    currentSkinIdx = std::clamp(r ? r->currentPlayerSkin : 0, 0, skinCount - 1);
    placeRow();
    setLogoSprite();
    // Raised after the index is set, because the slots compare themselves with it when they hear
    // this.
    reloadSkinsEvent.raise();
    setBuyButton();
    updateCoinsText();
}

void SkinsPanel::openLvlSelectionPanel() {
    if (!isOpen()) return;
    if (WorldMap::Instance) WorldMap::Instance->skinsPanelOpen = false;
    cameraZoomingDown = false;
    cameraMovingUp = true;
    cameraMovingDown = false;
    cancelInvoke();
    invoke("StartZoomingUp", 0.2f);
    if (MenuCamera::Instance) MenuCamera::Instance->skinPanelOpened = false;
    invoke("StartHideSkinsUIUp", 0.3f);
    invoke("StartShowLvlUIUp", 0.2f);
    // The worn skin may have changed in the panel, so the bunny on the map checks it again.
    if (WorldMap::Instance && WorldMap::Instance->bunny) WorldMap::Instance->bunny->checkActiveSkin();
}

void SkinsPanel::step(int direction) {
    const int next = currentSkinIdx + direction;
    // The row does not wrap: a step past either end changes nothing.
    if (next < 0 || next >= skinCount) return;
    currentSkinIdx = next;
    placeRow();
    // Each step restarts the 0.3 second wait, so quick steps show one logo, that of the skin they
    // end on.
    cancelInvoke("ShowLogo");
    invoke("ShowLogo", 0.3f);
    if (imgLogo) imgLogo->color.a = 0;  // the old name goes at once
    nextButtonEvent.raise();
    setBuyButton();
}

// A lower index moves the row 30 to the right, hence the name; nextLeft does the reverse.
void SkinsPanel::nextRight() { step(-1); }
void SkinsPanel::nextLeft() { step(1); }

void SkinsPanel::setLogoSprite() {
    if (imgLogo) {
        // A missing sheet or clip leaves the former sprite in place, and the logo is made opaque
        // either way.
        if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load(kLogos))
            if (const auto* clip = sheet->clip("skin_" + std::to_string(currentSkinIdx))) imgLogo->sprite = sheet->sprite(clip->from);
        imgLogo->color.a = 1;
    }
    // The logo spells the English name; in Chinese the name is written under it.
    if (textName)
        textName->setText(eng::Localization::languageCode() == "en"
                               ? std::string()
                               : eng::Localization::get("skin_name_" + std::to_string(currentSkinIdx)));
}

// Three states: worn shows only the checkmark, unlocked offers to set it, locked shows the price.
// The caption sits at height 10 when alone and at 38.6 when the price shares the button.
void SkinsPanel::setBuyButton() {
    const SavingScript* r = SavingScript::instance;
    const bool unlocked = isUnlocked(currentSkinIdx);
    const bool worn = r && r->currentPlayerSkin == currentSkinIdx;
    auto at = [](eng::Text* t, eng::Vec2 p) {
        if (t)
            if (auto* rt = t->gameObject().getComponent<eng::RectTransform>()) rt->setAnchoredPosition(p);
    };
    if (iconCheckmark) iconCheckmark->setActive(unlocked && worn);
    if (unlocked && worn) {
        if (textButtonBuy) textButtonBuy->setText("");
        if (textPrice) textPrice->setText("");
    } else if (unlocked) {
        if (textButtonBuy) textButtonBuy->setText(eng::Localization::get("set"));
        at(textButtonBuy, {0, 10});
        if (textPrice) textPrice->setText("");
    } else {
        const int cost = price(currentSkinIdx);
        if (textButtonBuy) textButtonBuy->setText(eng::Localization::get("unlock"));
        at(textButtonBuy, {0, 38.6f});
        // A cost of 200 reads as 200 followed by the text's first inline sprite; an unsold skin
        // shows a dash.
        if (textPrice) textPrice->setText(cost < 0 ? "-" : std::to_string(cost) + " <sprite=0>");
    }
}

void SkinsPanel::buy() {
    SavingScript* r = SavingScript::instance;
    if (!r || !isOpen()) return;
    const int skin = currentSkinIdx;
    if (isUnlocked(skin)) {
        r->currentPlayerSkin = skin;
        r->saveAllData();
    } else {
        const int cost = price(skin);
        // Must come before the coin test. A price of -1 would pass as affordable, and subtracting
        // it would add a coin.
        if (cost < 0) {
            // Not for sale: nothing to pay, nothing to open.
        } else if (r->coins < cost) {
            if (StoreWindow::Instance) StoreWindow::Instance->showStore();
        } else {
            // The list may be shorter than the skins on sale. Buying skin 4 with 3 entries grows
            // it to 5, the new ones locked, before entry 4 is set.
            if (r->unlockedSkins.size() <= size_t(skin)) r->unlockedSkins.resize(size_t(skin) + 1, 0);
            r->unlockedSkins[size_t(skin)] = 1;
            r->coins -= cost;
            AudioHooks::sfx("purchase");
            ++boughtThisRun;
            updateCoinsText();
            if (WorldMap::Instance) WorldMap::Instance->updateCoinsText();
            r->currentPlayerSkin = skin;
            // The unlock flag is set by now, so the slots hearing this drop the lock and the dark
            // tint.
            reloadSkinsEvent.raise();
            nextButtonEvent.raise();
            // Saved last, so that the unlock, the payment and the worn skin go into the same save.
            r->saveAllData();
        }
    }
    setBuyButton();
}

void SkinsPanel::updateCoinsText() {
    if (textCoins && SavingScript::instance) textCoins->setText(std::to_string(SavingScript::instance->coins) + "<sprite=0>");
}

void SkinsPanel::onUpdate() {
    if (!cam) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = cam->transform();
    auto glide = [&](float targetY, bool& flag) {
        eng::Vec3 p = t.position();
        const float step = camSpeed * dt;
        // Lands exactly on the target once less than one step is left, which is what lets the
        // equality test below clear the flag. At speed 400 a drop of 270 takes about 0.68 seconds.
        p.y = std::abs(targetY - p.y) <= step ? targetY : p.y + (targetY > p.y ? step : -step);
        t.setPosition(p);
        if (p.y == targetY) flag = false;
    };
    if (cameraMovingDown) glide(posCamSkinSel.y, cameraMovingDown);
    if (cameraMovingUp) glide(posCamLvlSel.y, cameraMovingUp);
    auto zoom = [&](float target, eng::Color sky, bool& flag, bool down) {
        const float size = cam->orthographicSize;
        if (size != target) {
            // At 60 frames a second k is 0.167 and s about 0.074, so a zoom from 126 to 75 first
            // moves to about 122.2. The clamp at 1 keeps a long frame from overshooting.
            const float k = std::clamp(camZoomSpeed * dt, 0.0f, 1.0f);
            const float s = 3 * k * k - 2 * k * k * k;
            cam->orthographicSize = size + (target - size) * s;
            // Close enough is there: the ease would take forever to land on the last fraction.
            if (std::abs(cam->orthographicSize - target) < 0.05f) cam->orthographicSize = target;
        }
        cam->backgroundColor = lerp(cam->backgroundColor, sky, std::clamp(colorChangeSpeed * dt, 0.0f, 1.0f));
        if (down ? cam->orthographicSize <= target : cam->orthographicSize >= target) flag = false;
    };
    if (cameraZoomingDown) zoom(sizeCamSkinSel, colorSkySkinSelect, cameraZoomingDown, true);
    if (cameraZoomingUp) {
        zoom(sizeCamLvlSel, colorSkyLvlSelect, cameraZoomingUp, false);
        // The color eases on its own rate and may not be there when the zoom ends, so the map's
        // sky is set exactly.
        if (!cameraZoomingUp) cam->backgroundColor = colorSkyLvlSelect;
    }
    // Waits for both the glide and the zoom, as the backdrop can still be in view until they
    // finish.
    if (backdrop && backdrop->activeSelf() && !isOpen() && !cameraMovingUp && !cameraZoomingUp)
        backdrop->setActive(false);
    eng::Vec3 p = transform().position();
    // Only x follows the camera; the height was fixed by onStart or openSkinsPanel.
    p.x = t.position().x;
    transform().setPosition(p);
}
