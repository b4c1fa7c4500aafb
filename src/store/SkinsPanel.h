#pragma once
// The skins panel of the world map: the camera glides down and zooms in on a
// row of bunny figures, one per skin, under the shown skin's name logo. The
// player steps through the skins, buys a locked one with coins (the store
// opens when they are short) or puts on an unlocked one.
//
// A skin is for sale when the record has a price for it: a record whose price
// list is shorter than the skin list keeps the rest locked, unsold.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace eng {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class SkinSlot;

class SkinsPanel : public eng::Component {
public:
    static inline SkinsPanel* Instance = nullptr;
    static inline eng::Event<> reloadSkinsEvent, nextButtonEvent;
    static inline int boughtThisRun = 0;  // skins bought since the program started (the report's)
    static constexpr float kSlotSpacing = 30, kRowX = 52.2f, kRowY = -32.02f;
    static constexpr float kStageAbove = 20;  // the row's panel over the camera's skins view

    eng::Camera* cam = nullptr;
    eng::CanvasGroup *menuLvlSelection = nullptr, *menuSkinSelection = nullptr;
    eng::Image* imgLogo = nullptr;
    eng::Text *textButtonBuy = nullptr, *textPrice = nullptr, *textCoins = nullptr, *textName = nullptr;
    eng::GameObject* iconCheckmark = nullptr;
    eng::GameObject* buyButton = nullptr;
    eng::GameObject* backdrop = nullptr;  // shown from the opening until the camera is back on the map
    eng::Transform* skinsContainer = nullptr;
    std::vector<SkinSlot*> slots;
    eng::Vec3 posCamLvlSel, posCamSkinSel;
    float sizeCamLvlSel = 126, sizeCamSkinSel = 75;
    eng::Color colorSkyLvlSelect{0.35f, 0.62f, 0.85f, 1}, colorSkySkinSelect{0.30f, 0.18f, 0.42f, 1};
    float camSpeed = 400, camZoomSpeed = 10, colorChangeSpeed = 4;
    // How far below the map's view the row stands: far enough that the skins view
    // (105 px up from its middle on the squarest screens) never meets the map's
    // ground, nor the map's view (156 px down) the backdrop's top (112 px up).
    float skinDrop = 270;
    int currentSkinIdx = 0;
    int skinCount = 6;  // the logos there are
    bool cameraMovingUp = false, cameraMovingDown = false, cameraZoomingUp = false, cameraZoomingDown = false;

    static bool isUnlocked(int skin);
    // The price of a skin, -1 when it is not for sale.
    static int price(int skin);

    void openSkinsPanel();
    void openLvlSelectionPanel();
    void nextRight();
    void nextLeft();
    void buy();
    void setBuyButton();
    void setLogoSprite();
    void updateCoinsText();
    bool isOpen() const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void step(int direction);
    void placeRow();
    uint64_t m_storeSub = 0;
};
