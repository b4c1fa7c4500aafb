// The chick village and the furnishing room, driven as scenes in a fresh save
// folder: chicks, houses, production over real time (the device clock is set
// by the test), the food tray, the counters and the room.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>

#include "../menu/MenuFixture.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/Log.h"
#include "progress/LocalDate.h"
#include "progress/SaveSystem.h"
#include "village/BuildWindow.h"
#include "village/ChickBody.h"
#include "village/CounterText.h"
#include "village/FoodSlot.h"
#include "village/FoodTray.h"
#include "village/FurnishingRoom.h"
#include "village/FurnitureButton.h"
#include "village/HouseLevels.h"
#include "village/HouseSite.h"
#include "village/RewardPopup.h"
#include "village/VillageController.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"

namespace {

using Clock = eng::Device::Clock;

// The expected values follow lvl directly: capacity is 2 * lvl, carrots per cycle are lvl, the
// next price is 4 * lvl and the stage is 1 + lvl / 5. Only the picture stops growing, at index 4,
// so level 25 has stage 6 but still shows picture 4.
TEST(HouseLevelsTest, TableFollowsTheLevelWithoutLimit) {
    struct Row {
        int lvl, stage, picture, capacity, carrots, price;
    };
    // The rows sit on both sides of a stage change: 4 and 5, 9 and 10. Level 10000 shows that
    // nothing but the picture index is capped in play.
    for (const Row& r : {Row{1, 1, 0, 2, 1, 4}, Row{4, 1, 0, 8, 4, 16}, Row{5, 2, 1, 10, 5, 20}, Row{9, 2, 1, 18, 9, 36},
                         Row{10, 3, 2, 20, 10, 40}, Row{15, 4, 3, 30, 15, 60}, Row{20, 5, 4, 40, 20, 80},
                         Row{25, 6, 4, 50, 25, 100}, Row{10000, 2001, 4, 20000, 10000, 40000}}) {
        SCOPED_TRACE(r.lvl);
        EXPECT_EQ(HouseLevels::stage(r.lvl), r.stage);
        EXPECT_EQ(HouseLevels::pictureIndex(r.lvl), r.picture);
        EXPECT_EQ(HouseLevels::capacity(r.lvl), r.capacity);
        EXPECT_EQ(HouseLevels::carrotsPerCycle(r.lvl), r.carrots);
        EXPECT_EQ(HouseLevels::nextPrice(r.lvl), r.price);
    }
    // A level no player reaches (an edited save) saturates instead of wrapping round.
    EXPECT_EQ(HouseLevels::capacity(2'000'000'000), INT32_MAX);
}

// Padding is a minimum width, not a fixed one: 1234 keeps its four digits, and a negative number
// gets no zeros at all.
TEST(CounterTextTest, PadsToThreeDigits) {
    EXPECT_EQ(CounterText::withGlyph(0, 0), "000 <sprite=0>");
    EXPECT_EQ(CounterText::withGlyph(5, 2), "005 <sprite=2>");
    EXPECT_EQ(CounterText::padded(42), "042");
    EXPECT_EQ(CounterText::withGlyph(1234, 0), "1234 <sprite=0>");
    EXPECT_EQ(CounterText::padded(-7), "-7");
    EXPECT_EQ(CounterText::padded(100), "100");
    // Written into a kept string, the counter replaces nothing the caller wrote before it.
    std::string kept = "12/";
    CounterText::appendPadded(kept, 9);
    CounterText::appendGlyph(kept, 1);
    EXPECT_EQ(kept, "12/009 <sprite=1>");
}

// Runs the village on a device clock that the test owns. Stepping frames moves game time but
// leaves m_now alone, so time spent away exists only when a test changes m_now or writes an older
// save date.
class VillageTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        m_now = Clock::time_point(std::chrono::seconds(1'800'000'000));
        // The lambda reads m_now at each call, so a test that adds to m_now moves the device clock
        // at once, without installing it again.
        eng::Device::setClock([this] { return m_now; });
        // With a zero offset local time equals UTC, so the saved dates do not depend on the time
        // zone of the machine running the tests.
        eng::Device::setUtcOffset(std::chrono::seconds(0));
    }
    // The clock lambda holds this, and the achievement hook may hold a test's local variables by
    // reference. Both are dropped here because they would dangle once the test is over.
    void TearDown() override {
        eng::Device::setClock(nullptr);
        eng::Device::setUtcOffset(std::nullopt);
        VillageHooks::ReportAchievement = nullptr;
        MenuFixture::TearDown();
    }
    int sceneIndex(const char* name) { return eng::SceneRegistry::findByName(name)->buildIndex; }
    // The village as a player comes back to it from the map: the title is off.
    void openVillage() {
        // Must be set before the load, so that the scene already finds it when it starts.
        record().openMenuFromAnim = false;
        load(1);
    }
    // Gives the next case of a loop a new setup inside the same test. m_now goes back to its
    // starting value too, and records must be written again afterwards.
    void restart() {
        TearDown();
        SetUp();
    }
    // This and the next two helpers go through the Instance pointers, so they need a loaded
    // village. Call them again after a scene load instead of keeping the reference, since a load
    // builds new objects.
    VillageController& village() { return *VillageController::Instance; }
    HouseSite& house(int i) { return *village().buildings[size_t(i)]; }
    FoodTray& tray() { return *VillageScreen::Instance->foodTray; }
    // The moment the village last saved, `seconds` ago.
    void villageSavedAgo(int seconds) {
        // The date is stored as the decimal text of its binary form. A negative number of seconds
        // gives a moment in the future, as if the clock had been set back since the save. Call it
        // before openVillage, which reads the date.
        SaveSystem::setString("DateString_Idle",
                              std::to_string(LocalDate::toBinary(m_now - std::chrono::seconds(seconds))));
    }
    // saveInt takes the value first and the key second: putChickInHouse(1, 0) stores 0 under
    // "C21", which puts chick 1 in house 0.
    void putChickInHouse(int chick, int houseIdx) { record().saveInt(houseIdx, "C2" + std::to_string(chick)); }
    int activePopups() { return VillageScreen::Instance->flyingPopups(); }

    Clock::time_point m_now;
};

// With one chick, a full count of 60 takes 29.5 s of play. The claim then restarts the counter at
// once, while the carrots themselves travel with pop-ups and are credited later.
TEST_F(VillageTest, LevelThreeHouseFinishesItsCycleAndClaimsThreeCarrots) {
    record().chicks = 1;
    putChickInHouse(0, 0);
    record().saveInt(3, "B10");
    openVillage();  // one frame: the production routine has started
    ASSERT_EQ(house(0).chicks, 1);
    seconds(29.4f);
    EXPECT_FALSE(house(0).canCollect);
    // Six frames are the last 0.1 s, so the two checks pin the end of the cycle between 29.4 and
    // 29.5 s.
    step(6);  // 29.5 s after the cycle began
    EXPECT_TRUE(house(0).canCollect);
    EXPECT_TRUE(house(0).claimCarrot->activeSelf());

    const int carrots = record().carrots;
    house(0).claimDiamonds();
    EXPECT_EQ(house(0).counterCarrots, 60);
    // The level 3 house owes 3 carrots. They wait in carrotsAmountToAdd, apart from the purse,
    // until the pop-ups land and bring this back to 0.
    EXPECT_EQ(record().carrotsAmountToAdd, 3);
    // The pop-ups start one after another, 0.1 s apart, one for each carrot claimed.
    step(1);
    EXPECT_EQ(activePopups(), 1);
    seconds(0.1f);
    EXPECT_EQ(activePopups(), 2);
    seconds(0.1f);
    EXPECT_EQ(activePopups(), 3);
    EXPECT_EQ(record().carrots, carrots);  // nothing is credited before the pop-ups land
    seconds(4);
    EXPECT_EQ(activePopups(), 0);
    EXPECT_EQ(record().carrots, carrots + 3);
    EXPECT_EQ(record().carrotsAmountToAdd, 0);
}

// In play and while the game was closed: a house without chicks gets no catch-up.
TEST_F(VillageTest, HouseWithoutChicksKeepsItsCounter) {
    record().saveInt(3, "B10");
    record().saveInt(44, "B40");
    // 100 s is more than the 44 left on the counter, so a catch-up wrongly given to an empty house
    // would show up as 0.
    villageSavedAgo(100);
    openVillage();
    ASSERT_EQ(house(0).chicks, 0);
    EXPECT_EQ(house(0).counterCarrots, 44);
    seconds(40);
    EXPECT_EQ(house(0).counterCarrots, 44);
    EXPECT_FALSE(house(0).canCollect);
}

// Time away takes one count per second off the saved counter, stopping at 0. What remains then
// runs down in play, at two counts per second.
TEST_F(VillageTest, OfflineCatchUp) {
    struct Case {
        int saved, away, loaded;
        float doneAfter;  // seconds after loading that the claim icon shows
    };
    bool first = true;
    // 41 - 17 leaves 24, and 30 - 100 stops at 0. A save dated an hour ahead counts as no time
    // away, so 50 stays 50. The first count falls at once and the others every half second: 24 is
    // done after 23 * 0.5 = 11.5 s and 50 after 49 * 0.5 = 24.5 s.
    for (const Case& c : {Case{41, 17, 24, 11.5f}, Case{30, 100, 0, 0.5f}, Case{50, -3600, 50, 24.5f}}) {
        SCOPED_TRACE(c.away);
        if (!first) restart();
        first = false;
        record().chicks = 1;
        putChickInHouse(0, 0);
        record().saveInt(1, "B10");
        record().saveInt(c.saved, "B40");
        villageSavedAgo(c.away);  // negative: the clock went back since
        openVillage();
        EXPECT_EQ(house(0).counterCarrots, c.loaded);
        // Checking 0.1 s before the expected moment and again at it catches a cycle that ends
        // early as well as one that ends late.
        seconds(c.doneAfter - 0.1f);
        EXPECT_FALSE(house(0).canCollect);
        seconds(0.1f);
        EXPECT_TRUE(house(0).canCollect);
    }
}

// A queued chick must leave chicksInQueue in the same frame in which it is added to chicks.
// Otherwise a save between the two would lose it or count it twice.
TEST_F(VillageTest, QueueBecomesChicksCountedOnceAndMovesIntoRoom) {
    record().chicksInQueue = 3;
    record().saveInt(1, "B10");  // one house, two places
    record().chicks = 1;
    putChickInHouse(0, 0);
    openVillage();
    // Right after loading only the recorded chick exists; the three from the queue arrive during
    // the frames that follow.
    EXPECT_EQ(int(village().chicks.size()), 1);
    for (int f = 0; f < 60 * 3; ++f) {
        step();
        // A save at any frame counts every chick exactly once.
        ASSERT_EQ(record().chicks + record().chicksInQueue, 4);
    }
    EXPECT_EQ(int(village().chicks.size()), 4);
    EXPECT_EQ(record().chicksInQueue, 0);
    // House 0 is at level 1 and has two places, one of them already taken, so only one of the
    // three newcomers moves in.
    EXPECT_EQ(village().assignedCount(), 2);
    EXPECT_EQ(house(0).chicks, 2);
    // The two without a place wait near the centre; building gives them one.
    seconds(3);
    for (ChickBody* c : village().chicks) {
        EXPECT_TRUE(c->firstGroundTouch);
        if (!c->assigned) {
            EXPECT_LT(std::abs(c->transform().position().x), 70);
        }
    }
    record().coins = 100;
    house(1).buttonNewBuilding();  // locked until 3 levels: the message, no window
    EXPECT_FALSE(BuildWindow::Instance->isShown());
    record().completedLvls = 3;
    house(1).buttonNewBuilding();
    step(2);
    BuildWindow::Instance->buttonBuyBuilding();
    // The house cost 40 of the 100 coins, and buying it gave both waiting chicks a place at once,
    // without another frame.
    EXPECT_EQ(record().coins, 60);
    EXPECT_EQ(village().assignedCount(), 4);
    record().saveAllData();
    // Chick 2 was the first one left without a place, so its key now names house 1. The default of
    // -9 is a value no valid record has, which makes a missing key fail the check.
    EXPECT_EQ(record().loadInt("C22", -9), 1);
    EXPECT_EQ(record().loadInt("B11", -9), 1);
}

// Bad values are handled one by one: an unknown house index leaves its chick homeless until a
// place is found, a negative level means not built, and a huge level is taken as it is. The chick
// count must come out unchanged.
TEST_F(VillageTest, DamagedRecordsLoadAndLoseNothing) {
    record().chicks = 30;
    putChickInHouse(0, 99);   // a house that does not exist
    putChickInHouse(1, 0);
    record().saveInt(10000, "B10");
    record().saveInt(-5, "B11");
    openVillage();
    seconds(3);
    EXPECT_EQ(int(village().chicks.size()), 30);
    EXPECT_EQ(house(0).chicksCapacity, 20000);
    EXPECT_EQ(house(0).upgradePrice, 40000);
    EXPECT_FALSE(house(1).builded);
    EXPECT_EQ(village().assignedCount(), 30);  // the lost chick found a place in the big house
    EXPECT_EQ(record().chicks, 30);

    // More chicks than places: the rest wander unassigned.
    restart();
    record().chicks = 5;
    record().saveInt(1, "B10");
    openVillage();
    seconds(3);
    // One level 1 house holds 2 of the 5 chicks. chicksMax counts places, not chicks, so it is 2
    // as well.
    EXPECT_EQ(village().assignedCount(), 2);
    EXPECT_EQ(record().chicksMax, 2);
}

TEST_F(VillageTest, FirstHouseAlwaysBuildsAndUpgradesFollowTheTable) {
    record().coins = 3;
    openVillage();
    house(0).buttonNewBuilding();
    EXPECT_TRUE(BuildWindow::Instance->isShown());
    // The price asked for the first house is just what the purse holds, 3 coins, so a player short
    // of coins can still start. Buying then leaves 0.
    EXPECT_EQ(BuildWindow::Instance->textButtonBuy->text(), "3 <sprite=0>");
    step(2);
    BuildWindow::Instance->buttonBuyBuilding();
    EXPECT_EQ(record().coins, 0);
    EXPECT_EQ(house(0).lvl, 1);
    EXPECT_EQ(house(0).chicksCapacity, 2);
    EXPECT_EQ(record().chicksMax, 2);

    // Short of coins: nothing changes. Without a store the message names the shortfall.
    VillageHooks::ShowStore = nullptr;
    std::string message;
    VillageHooks::ShowMessage = [&](const std::string&, const std::string& text, bool) { message = text; };
    house(0).buttonUpgrade();
    EXPECT_EQ(house(0).lvl, 1);
    // Going from level 1 to 2 costs 4 and the purse is empty, so the shortfall named is 4 - 0 = 4.
    EXPECT_EQ(message, "You need 4 <sprite=0>");

    // Jumps straight to the last level of stage 1. updateTexts brings the house in line with the
    // new level, and lastMasterLvl is set to the stage of level 4, so that the upgrade to 5 is
    // seen as a change of stage.
    house(0).lvl = 4;
    house(0).updateTexts();
    house(0).lastMasterLvl = 1;
    record().coins = 100;
    const eng::Sprite before = house(0).buildingSprite->getComponent<eng::SpriteRenderer>()->sprite;
    house(0).buttonUpgrade();
    // Level 4 asks 4 * 4 = 16, so 100 becomes 84, and level 5 has 2 * 5 = 10 places.
    EXPECT_EQ(record().coins, 84);
    EXPECT_EQ(house(0).chicksCapacity, 10);
    EXPECT_EQ(record().chicksMax, 10);
    const eng::Sprite second = house(0).buildingSprite->getComponent<eng::SpriteRenderer>()->sprite;
    EXPECT_NE(second, before);
    EXPECT_EQ(second, house(0).spritesHouse[1]);
    // The new picture flashes white for a moment.
    auto* ren = house(0).buildingSprite->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(ren->flashAmount, 1.0f);
    seconds(0.5f);
    EXPECT_EQ(ren->flashAmount, 0.0f);
    // Levels 5 and 6 are both stage 2, so the picture must stay the same although the upgrade goes
    // through.
    house(0).buttonUpgrade();  // 5 -> 6: the same picture
    EXPECT_EQ(house(0).buildingSprite->getComponent<eng::SpriteRenderer>()->sprite, second);
}

// Follows one refill countdown through play and two visits. The time left and the moment of
// leaving are both saved, and the next load takes the time away off the countdown.
TEST_F(VillageTest, FoodTrayEmptiesRefillsAndCountsDownAcrossVisits) {
    record().saveInt(1, "B10");
    record().saveInt(1, "B13");
    openVillage();
    ASSERT_EQ(record().buildedHouses, 2);
    const int food = record().food;
    tray().showPanel();
    for (FoodSlot* s : tray().foodSlots) s->collect();
    tray().raycast();  // no touch: the empty tray is noticed by the next slide
    // One frame with the pointer down is enough for the tray to notice that it is empty; clearing
    // m_input afterwards lifts the finger.
    m_input.pointer = true;
    m_input.pointerPos = {5, 5};
    step();
    m_input = {};
    EXPECT_EQ(record().food, food + 32 + 2 * 2);
    EXPECT_TRUE(tray().refillPanelShowed);
    EXPECT_EQ(tray().refillTime, tray().refillTimeStart);
    // The countdown loses one per second of play, so this leaves exactly 40 for the visits below.
    seconds(tray().refillTimeStart - 40.0f);
    EXPECT_EQ(tray().refillTime, 40);

    // The second round goes on from the first: 40 - 25 leaves 15, and 60 s away then runs past
    // zero, so the tray fills again soon after loading.
    for (int away : {25, 60}) {
        SCOPED_TRACE(away);
        // The save has to come before m_now moves, because it records the moment of leaving. In
        // the other order no time would have passed.
        record().saveAllData();  // leaving: the tray's time and moment are saved
        m_now += std::chrono::seconds(away);
        m_world->loadSceneNow(1);
        step(1);
        if (away == 25) {
            EXPECT_EQ(tray().refillTime, 15);
            EXPECT_TRUE(tray().refillPanelShowed);
            EXPECT_EQ(record().food, food + 36);  // coming back pays nothing twice
        } else {
            // The refill is not part of the load itself: the first frame still shows an empty
            // tray, and the 16 foods are there within a second.
            EXPECT_EQ(tray().activeFoods, 0);
            seconds(1.0f);
            EXPECT_EQ(tray().activeFoods, 16);
        }
    }
}

// The save is dated a day ahead. An unclamped difference would add 86400 s to the wait; instead
// the 40 s left stay as they were.
TEST_F(VillageTest, ClockBackwardsNeverCountsNegativeTime) {
    record().saveInt(0, "activeFoods");
    record().saveInt(40, "refillTime");
    villageSavedAgo(-86400);
    openVillage();
    EXPECT_EQ(tray().refillTime, 40);
    EXPECT_TRUE(tray().refillPanelShowed);
}

// The texts are valid 64-bit numbers, but their dates lie outside the clock's range. Both houses
// and the tray must then behave as if no time had passed.
TEST_F(VillageTest, AVillageDateTheClockCannotHoldIsNoTimeAway) {
    bool first = true;
    for (const char* text : {"-9223372036854775808", "4611686018427387904", "-8509581028854775808"}) {
        SCOPED_TRACE(text);
        if (!first) restart();
        first = false;
        // The log outlives a restart, so it is cleared for each case; otherwise the count below
        // would include lines from earlier cases.
        eng::Log::clearRecent();
        record().chicks = 2;
        putChickInHouse(0, 0);
        putChickInHouse(1, 1);
        record().saveInt(1, "B10");
        record().saveInt(1, "B11");
        record().saveInt(41, "B40");
        record().saveInt(33, "B41");
        record().saveInt(0, "activeFoods");
        record().saveInt(40, "refillTime");
        SaveSystem::setString("DateString_Idle", text);
        openVillage();
        EXPECT_EQ(house(0).counterCarrots, 41);
        EXPECT_EQ(house(1).counterCarrots, 33);
        EXPECT_EQ(tray().refillTime, 40);
        const auto& log = eng::Log::recent();
        // Two houses and the tray all depend on this date, yet the complaint must appear once per
        // load, not once for each of them.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& l) { return l.find("outside what the clock holds") != std::string::npos; }),
                  1);
    }
}

TEST_F(VillageTest, CountersAndFirstVisitHand) {
    record().carrots = 5;
    record().completedLvls = 4;
    openVillage();
    EXPECT_EQ(VillageScreen::Instance->textCoins->text(), "000 <sprite=0>");
    EXPECT_EQ(VillageScreen::Instance->textCarrots->text(), "005 <sprite=2>");
    EXPECT_EQ(VillageScreen::Instance->textChicks->text(), "000/000 <sprite=1>");
    EXPECT_FALSE(VillageScreen::Instance->handBuyBuilding->activeSelf());
    EXPECT_EQ(record().idlePanelOpenedCount, 0);
    record().completedLvls = 5;
    record().coins = 1234;
    // With 5 levels done, the first visit shows the hand and raises the count to 1. The second
    // finds that count and keeps the hand hidden, while the count still goes up to 2.
    for (int visit = 0; visit < 2; ++visit) {
        record().saveAllData();
        m_world->loadSceneNow(1);
        step(1);
        EXPECT_EQ(VillageScreen::Instance->handBuyBuilding->activeSelf(), visit == 0);
        EXPECT_EQ(record().idlePanelOpenedCount, visit + 1);
    }
    EXPECT_EQ(VillageScreen::Instance->textCoins->text(), "1234 <sprite=0>");
}

// Starts with five of the nine pieces owned and buys the other four. The achievement must be
// reported once, on completion, not at every purchase.
TEST_F(VillageTest, RoomProgressPurchasesAndAchievement) {
    int reports = 0;
    VillageHooks::ReportAchievement = [&](const std::string&) { ++reports; };
    for (int i = 0; i < 5; ++i) record().furnituresUnlocked[size_t(i)] = 1;
    record().carrots = 1000;
    load(55);  // the furnishing room
    FurnishingRoom& room = *FurnishingRoom::Instance;
    // 5 of 9 is 55.6 percent; the text cuts the fraction off instead of rounding up to 56.
    EXPECT_EQ(room.textSlider0->text(), "55%");
    // Passing true includes inactive objects. Without it the five hidden buttons of bought pieces
    // would be missing from the nine.
    std::vector<FurnitureButton*> buttons = m_world->findObjectsOfType<FurnitureButton>(true);
    ASSERT_EQ(buttons.size(), 9u);
    int spent = 0;
    for (FurnitureButton* b : buttons) {
        EXPECT_EQ(b->gameObject().activeSelf(), b->idx >= 5);  // bought pieces show no button
        if (b->idx >= 5) {
            spent += b->price;
            b->buy();
        }
    }
    EXPECT_EQ(room.textSlider0->text(), "100%");
    EXPECT_EQ(record().carrots, 1000 - spent);
    EXPECT_EQ(reports, 1);
    // Saved at once: the file has the pieces.
    SaveSystem::load();
    // The default of 0 differs from the expected 1, so a piece missing from the file fails here.
    EXPECT_EQ(SaveSystem::iInt("A26_8", 0), 1);
}

// A refused purchase must leave both sides alone: no carrots are taken and the room's progress
// stays at 0.
TEST_F(VillageTest, RoomRefusesAShortPurse) {
    record().carrots = 10;
    load(55);  // the furnishing room
    std::vector<FurnitureButton*> buttons = m_world->findObjectsOfType<FurnitureButton>(true);
    buttons.front()->buy();
    EXPECT_EQ(record().carrots, 10);
    EXPECT_EQ(FurnishingRoom::Instance->percent(), 0);
}

}  // namespace

namespace {
TEST_F(VillageTest, BuiltHouseShowsItsPicture) {
    record().saveInt(3, "B10");
    openVillage();
    eng::GameObject* pic = house(0).buildingSprite;
    // Checks the whole chain of parents, since a picture that is active itself stays unseen under
    // an inactive parent.
    ASSERT_TRUE(pic->activeInHierarchy());
    auto* r = pic->getComponent<eng::SpriteRenderer>();
    EXPECT_TRUE(r->visible());
    const eng::Rect b = r->bounds();
    // The two edges pin position and size together: from -120 to -56 the picture is 64 units high.
    EXPECT_NEAR(b.minY, -120, 1);
    EXPECT_NEAR(b.maxY, -56, 1);
}

// In Chinese a house's own level is 等级 and a locked site names the game
// levels it waits for (关).
TEST_F(VillageTest, HouseLevelAndLockSignInChinese) {
    eng::Localization::setLanguage(eng::Language::SimplifiedChinese);
    record().saveInt(3, "B10");
    openVillage();
    EXPECT_EQ(house(0).textLvl->text(), "-等级: 3-");
    HouseSite& locked = house(1);
    // Guards the check below: the sign names the levels needed only while the site is still
    // locked.
    ASSERT_GT(locked.stagesToUnlock, record().completedLvls);
    EXPECT_EQ(locked.textSign->text(), "需 " + std::to_string(locked.stagesToUnlock) + " 关");
}

// A site the player may build on says what the house costs, in both languages.
TEST_F(VillageTest, AnOpenSiteShowsTheHousePrice) {
    for (auto [lang, sign] : {std::pair{eng::Language::English, "Buy "}, {eng::Language::SimplifiedChinese, "购买 "}}) {
        eng::Localization::setLanguage(lang);
        // Enough finished levels to unlock all eight sites, so every site without a house shows a
        // price instead of a lock.
        record().completedLvls = 60;
        record().coins = 5000;
        openVillage();
        for (int i = 0; i < 8; ++i) {
            HouseSite& h = house(i);
            if (h.buildingSprite && h.buildingSprite->activeSelf()) continue;  // built: no sign
            EXPECT_EQ(h.textSign->text(), sign + std::to_string(h.upgradePrice)) << "house " << i;
        }
    }
}
}  // namespace

#include "app/CommandLine.h"

namespace {
// The start is held as Unix seconds whether it was given as a date or as a plain number. A
// trailing Z is optional, and a missing rate means 1.
TEST(ClockOptionTest, StartAndRate) {
    const app::Options o = app::CommandLine::parse({"--clock", "2026-12-25T08:00:00Z,3600"});
    EXPECT_EQ(o.clockStart, 1798185600);
    EXPECT_EQ(o.clockRate, 3600);
    EXPECT_EQ(app::CommandLine::parse({"--clock", "1798185600"}).clockRate, 1);
    // Each text must be refused as a whole, not read up to its first bad character. That covers
    // impossible days such as February 29 in 2025, stray spaces or signs, missing leading zeros
    // and a negative rate.
    for (const char* bad : {"yesterday", "2026-13-01T00:00:00", "2026-12-25T08:00:00,-1", "2026-12-25T08:00:00,fast", "",
                            // no such day, or written loosely
                            "2026-02-31T00:00:00", "2025-02-29T00:00:00", "2026-04-31T12:00:00", " 2026-12-25T08:00:00",
                            "2026-12-25T08:00:00 ", "2026- 1-05T08:00:00", "2026-+1-05T08:00:00", "2026-1-5T8:0:0",
                            "2026-12-25T08:00:00ZZ", " 1798185600",
                            // past the last moment the clock can name
                            "2262-04-11T23:47:17", "2263-01-01T00:00:00,1", "9999-12-31T23:59:59", "9223372037"})
        EXPECT_THROW(app::CommandLine::parse({"--clock", bad}), app::UsageError) << bad;
    // The counterpart of the refused 2025 date: 2024 is a leap year, so February 29 exists.
    EXPECT_EQ(app::CommandLine::parse({"--clock", "2024-02-29T00:00:00"}).clockStart, 1709164800);
    // 9223372036 is the last whole second whose count in nanoseconds fits a signed 64-bit integer.
    // One second more is refused above, both as a date and as a number.
    EXPECT_EQ(app::CommandLine::parse({"--clock", "2262-04-11T23:47:16"}).clockStart, 9223372036);
    EXPECT_EQ(app::CommandLine::parse({"--clock", "9223372036,1"}).clockStart, 9223372036);
}
}  // namespace
