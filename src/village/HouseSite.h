#pragma once
// One house site of the village: locked until enough levels are completed,
// then buildable, built (level 1) and upgraded level by level, growing a new
// picture every fifth level. A built house with at least one chick produces
// carrots in cycles of 60 counter units (two units a second while the village
// is open, one per second of absence) and waits to be claimed by a tap.
// Saved: "B1" + idx (level) and "B4" + idx (the cycle's counter).
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Slider;
class SpriteRenderer;
class Text;
class Image;
}  // namespace eng

class HouseSite : public eng::Component {
public:
    int idx = 0;
    int cameraPosIDX = 0;
    int stagesToUnlock = 0;
    std::string buildingName, buildingNameZh;
    int lvl = 0;
    int masterLvl = 1;
    int lastMasterLvl = 1;
    int chicks = 0;
    int upgradePrice = 10;
    // What building it costs the player now: the first house never asks more than the purse holds.
    int buildPrice() const;
    int chicksCapacity = 0;
    int carrotsPerCycle = 0;
    bool builded = false;
    bool panelExtended = false;
    bool canCollect = false;
    int counterCarrots = 60;

    std::array<eng::Sprite, 5> spritesHouse{};
    eng::Sprite spriteIconLock, spriteIconAdd;
    eng::GameObject *buildingSprite = nullptr, *panelInfo = nullptr, *panelInfoMore = nullptr,
                    *claimCarrot = nullptr, *buttonPlus = nullptr, *sign = nullptr;
    eng::Text *textLvl = nullptr, *textButtonUpgrade = nullptr, *textUpgradeChicks = nullptr,
              *textUpgradeCarrots = nullptr, *textCarrotsPerCycle = nullptr, *textSign = nullptr,
              *textName = nullptr;
    eng::Slider *sliderLvl = nullptr, *sliderCarrots = nullptr;
    eng::Image* imageIconSign = nullptr;

    void buttonNewBuilding();
    void buyBuilding();
    void activateBuildingOnStart();
    void buttonExtendPanel();
    void setInfoPanelMoreInactive();
    void buttonUpgrade();
    void updateTexts();
    void updateSlider();
    void checkIfCanBuild();
    void changeSprite();
    void claimDiamonds();
    eng::Routine incomeCounter();
    void save();
    void load();

    bool producing() const { return m_producing; }
    // The name in the player's language.
    const std::string& displayName() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void startProduction();
    void countBuiltHouses();
    void showBuilt();
    int m_saveSub = 0, m_loadSub = 0;
    bool m_producing = false;
    eng::RoutineId m_production = 0;
};
