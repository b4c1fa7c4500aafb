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
    std::string building_name, building_name_zh;
    int lvl = 0;
    int masterLvl = 1;
    int lastMasterLvl = 1;
    int chicks = 0;
    int upgrade_price = 10;
    // What building it costs the player now: the first house never asks more than the purse holds.
    int BuildPrice() const;
    int chicks_capacity = 0;
    int carrots_per_cycle = 0;
    bool builded = false;
    bool panelExtended = false;
    bool canCollect = false;
    int counter_carrots = 60;

    std::array<eng::Sprite, 5> sprites_house{};
    eng::Sprite sprite_icon_lock, sprite_icon_add;
    eng::GameObject *building_sprite = nullptr, *panel_info = nullptr, *panel_info_more = nullptr,
                    *claim_carrot = nullptr, *button_plus = nullptr, *sign = nullptr;
    eng::Text *text_lvl = nullptr, *text_button_upgrade = nullptr, *text_upgrade_chicks = nullptr,
              *text_upgrade_carrots = nullptr, *text_carrots_per_cycle = nullptr, *text_sign = nullptr,
              *text_name = nullptr;
    eng::Slider *slider_lvl = nullptr, *slider_carrots = nullptr;
    eng::Image* image_icon_sign = nullptr;

    void ButtonNewBuilding();
    void BuyBuilding();
    void ActivateBuildingOnStart();
    void Button_ExtendPanel();
    void SetInfoPanelMoreInactive();
    void Button_Upgrade();
    void UpdateTexts();
    void UpdateSlider();
    void CheckIfCanBuild();
    void ChangeSprite();
    void ClaimDiamonds();
    eng::Routine IncomeCounter();
    void Save();
    void Load();

    bool producing() const { return m_producing; }
    // The name in the player's language.
    const std::string& displayName() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void StartProduction();
    void CountBuiltHouses();
    void ShowBuilt();
    int m_saveSub = 0, m_loadSub = 0;
    bool m_producing = false;
    eng::RoutineId m_production = 0;
};
