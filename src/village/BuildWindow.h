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
    eng::Text *textButtonBuy = nullptr, *textUpgradeChicks = nullptr, *textUpgradeDiamonds = nullptr,
              *textTitle = nullptr;

    void setWindow(HouseSite& house);
    void buttonBuyBuilding();

    void onCreate() override;
    void onUpdate() override;  // Enter (pad A) buys
    void onDestroy() override;
};
