#pragma once
// The game's scenes as MenuFixture builds them, with the ad facade's service
// swapped for a script made in the test.
#include "../menu/MenuFixture.h"
#include "engine/ContentError.h"
#include "services/ScriptedVideoService.h"
#include "store/AdFacade.h"
#include "store/RewardWindow.h"
#include "store/StoreConfig.h"
#include "store/StoreWindow.h"
#include "menu/WorldMap.h"

class StoreFixture : public MenuFixture {
protected:
    void script(const std::string& text) {
        AdFacade::Instance->setService(
            std::make_unique<ScriptedVideoService>(ScriptedVideoService::parse(text, "test.ads")));
    }
    WorldMap& openMap(int coins = 0) {
        load(1);
        record().completedLvls = 5;
        record().targetLvl = 4;
        record().coins = coins;
        record().saveAllData();
        load(2);
        return *WorldMap::Instance;
    }
    AdFacade& ads() { return *AdFacade::Instance; }
    RewardWindow& reward() { return *RewardWindow::Instance; }
    StoreWindow& storeWindow() { return *StoreWindow::Instance; }
};
