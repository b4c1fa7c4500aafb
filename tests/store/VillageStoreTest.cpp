// The store seen from the village: a short purse opens it, the back key closes
// it before it leaves the village, and the tray's video refills the tray.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "village/FoodSlot.h"
#include "village/FoodTray.h"
#include "village/HouseSite.h"
#include "village/VillageController.h"
#include "village/VillageScreen.h"

namespace {

class VillageStore : public StoreFixture {
protected:
    // The village as a player comes back to it from the map, its first house built.
    void openVillage(int coins) {
        load(1);
        record().openMenuFromAnim = false;
        record().saveInt(1, "B10");
        record().saveInt(1, "B13");
        record().coins = coins;
        record().carrots = 0;
        load(1);
    }
    HouseSite& house(int i) { return *VillageController::Instance->buildings[size_t(i)]; }
    FoodTray& tray() { return *VillageScreen::Instance->foodTray; }
    void emptyTray() {
        tray().showPanel();
        for (FoodSlot* s : tray().foodSlots) s->collect();
        tray().raycast();
        m_input.pointer = true;
        m_input.pointerPos = {5, 5};
        step();
        m_input = {};
        ASSERT_TRUE(tray().refillPanelShowed);
    }
};

TEST_F(VillageStore, ShortPurseOpensTheStoreAndBackClosesItFirst) {
    openVillage(0);
    const std::string village = scene();
    ASSERT_NE(StoreWindow::Instance, nullptr);
    ASSERT_TRUE(house(0).builded);
    const int lvl = house(0).lvl;
    house(0).buttonUpgrade();
    step();
    EXPECT_TRUE(storeWindow().isShown());
    EXPECT_TRUE(VillageScreen::Instance->storeWindowShowed);
    // Buying nothing changes nothing.
    EXPECT_EQ(record().coins, 0);
    EXPECT_EQ(house(0).lvl, lvl);

    press(back);
    seconds(1.0f);
    EXPECT_FALSE(storeWindow().isShown());
    EXPECT_FALSE(VillageScreen::Instance->storeWindowShowed);
    EXPECT_EQ(scene(), village);  // the village stays; only the next back leaves it
    press(back);
    seconds(3.0f);
    EXPECT_NE(scene(), village);
}

TEST_F(VillageStore, StoreVideoInTheVillageGivesItsPack) {
    openVillage(0);
    script("ready watched\n");
    house(0).buttonUpgrade();
    step();
    ASSERT_TRUE(storeWindow().isShown());
    storeWindow().buyPack(0);
    step();
    ASSERT_NE(RewardWindow::Instance, nullptr);
    ASSERT_TRUE(reward().isShown());
    reward().buttonClaim();
    EXPECT_EQ(record().coins, StoreConfig::get().coinsPack);
}

TEST_F(VillageStore, PacksPopUpsAndTheTrayBonusStopAtTheTop) {
    openVillage(INT32_MAX - 3);
    script("ready watched\n");
    storeWindow().showStore();
    storeWindow().buyPack(0);
    step();
    ASSERT_TRUE(reward().isShown());
    reward().buttonClaim();
    EXPECT_EQ(record().coins, INT32_MAX);
    // Carrots flying home as pop-ups, more than the pool holds.
    record().carrots = INT32_MAX - 10;
    record().carrotsAmountToAdd = 400;
    VillageScreen::Instance->spawnCarrots(40, 10);
    seconds(8.0f);
    EXPECT_EQ(record().carrots, INT32_MAX);
    EXPECT_EQ(record().carrotsAmountToAdd, 0);
    record().food = INT32_MAX - 1;
    emptyTray();
    EXPECT_EQ(record().food, INT32_MAX);
}

TEST_F(VillageStore, TrayVideoRefillsOnlyWhenWatched) {
    struct Case {
        const char* script;
        bool refilled;
    };
    for (const Case c : {Case{"ready watched\n", true}, Case{"ready closed after 1\n", false}}) {
        SCOPED_TRACE(c.script);
        openVillage(0);
        script(c.script);
        emptyTray();
        tray().refillByAd();
        seconds(2.0f);
        EXPECT_EQ(tray().refillPanelShowed, !c.refilled);
        EXPECT_EQ(tray().activeFoods, c.refilled ? 16 : 0);
        EXPECT_FALSE(ads().rewardedButtonBlocked);
    }
}

}  // namespace
