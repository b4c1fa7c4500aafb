#pragma once
// The build window of a house site: what the house costs and what it gives.
// The first house can always be built: with too few coins it costs what the
// player holds.
#include "village/VillageWindow.h"

namespace eng {
class Text;
}
class HouseSite;

class BuildWindow : public VillageWindow {
public:
    static inline BuildWindow* Instance = nullptr;
    HouseSite* controller = nullptr;
    eng::Text *text_button_buy = nullptr, *text_upgrade_chicks = nullptr, *text_upgrade_diamonds = nullptr,
              *text_title = nullptr;

    void SetWindow(HouseSite& house);
    void Button_BuyBuilding();

    void onCreate() override;
    void onUpdate() override;  // Enter (pad A) buys
    void onDestroy() override;
};
