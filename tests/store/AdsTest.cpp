// Rewarded videos: the scripted service's file, the facade's block and its
// one grant per video, the reward window and the store's free packs, the house
// reward break, and the callers in the level windows and on the map.
#include "StoreFixture.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUi.h"
#include "level_ui/ReviveWindow.h"
#include "level_ui/VictoryWindow.h"
#include "menu/MapFlag.h"
#include "menu/UnlockLevelWindow.h"
#include "services/HouseVideoService.h"
#include "store/RewardBreakView.h"
#include "services/NoVideoService.h"
#include "store/FreeCoinsOffer.h"

using Outcome = RewardedVideoService::Outcome;

// Comment lines and blank lines give no step, so the seven lines of this text make five steps. The
// numbers asserted below count steps, not lines of the file.
TEST(AdsScript, ReadsEveryKindOfLine) {
    auto steps = ScriptedVideoService::parse("# a test\n\nready watched\nready closed after 30\r\nunready\n"
                                             "ready failed  # comment\nready watched twice after 2\n",
                                             "a.ads");
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_TRUE(steps[0].ready);
    EXPECT_EQ(steps[0].outcome, Outcome::Watched);
    EXPECT_EQ(steps[1].outcome, Outcome::Closed);
    // This line ends in a carriage return. It has to be dropped before the number is read, since
    // trailing characters after a count, as in "9x", are refused.
    EXPECT_EQ(steps[1].frames, 30);
    EXPECT_FALSE(steps[2].ready);
    EXPECT_EQ(steps[3].outcome, Outcome::Failed);
    EXPECT_TRUE(steps[4].twice);
    EXPECT_EQ(steps[4].frames, 2);
}

TEST(AdsScript, ABadLineNamesFileAndLine) {
    const char* bad[] = {"ready\n", "ready watched\nready skipped\n", "maybe\n", "unready now\n",
                         "ready watched after\n", "ready watched after -1\n", "ready watched after 9x\n",
                         "ready watched later\n"};
    // Entry i is the line at which bad[i] must be refused, counted from 1. The second text has a
    // good first line and a bad second one, so it shows that the count moves on.
    const int lines[] = {1, 2, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < std::size(bad); ++i) {
        // A try block rather than EXPECT_THROW, because the message is checked as well as the
        // type.
        try {
            ScriptedVideoService::parse(bad[i], "bad.ads");
            ADD_FAILURE() << "accepted: " << bad[i];
        } catch (const eng::ContentError& e) {
            // rfind with position 0 matches at the very start or not at all, so this asks whether
            // the message begins with, say, "bad.ads:2: ".
            EXPECT_EQ(std::string(e.what()).rfind("bad.ads:" + std::to_string(lines[i]) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(AdsScript, EndsComeOnALaterFrameAndTheScriptRunsOut) {
    ScriptedVideoService s(ScriptedVideoService::parse("ready watched after 3\n", "a.ads"));
    std::vector<Outcome> ends;
    EXPECT_TRUE(s.isReady());
    // The end must not come from inside show: callers may still be setting up when it returns.
    s.show([&](Outcome o) { ends.push_back(o); });
    EXPECT_TRUE(ends.empty());
    // The delay counts calls of update, not time, so a step of 0 seconds still uses up a frame.
    // "after 3" ends on the third call.
    s.update(0);
    s.update(0);
    EXPECT_TRUE(ends.empty());
    s.update(0);
    EXPECT_EQ(ends, std::vector<Outcome>{Outcome::Watched});
    EXPECT_FALSE(s.isReady());
    // With no step left a show still reports an end, Failed, on the next update, so a caller is
    // not left waiting for it.
    s.show([&](Outcome o) { ends.push_back(o); });
    s.update(0);
    EXPECT_EQ(ends.back(), Outcome::Failed);
}

TEST(HouseBreak, WatchedOnlyWhenClosedAfterTheCountdown) {
    HouseVideoService house(5, 3);
    std::vector<Outcome> ends;
    auto done = [&](Outcome o) { ends.push_back(o); };
    house.show(done);
    EXPECT_EQ(house.card(), 0);
    house.update(1.0f / 60);  // the frame it opened on
    for (int i = 0; i < 60 * 3 + 30; ++i) house.update(1.0f / 60);
    // 210 updates at 60 a second are 3.5 seconds, which leaves 1.5 of the 5. The number shown is
    // rounded up to 2.
    EXPECT_EQ(house.secondsLeft(), 2);
    EXPECT_FALSE(house.canClose());
    house.close();  // early: not watched
    EXPECT_EQ(ends, std::vector<Outcome>{Outcome::Closed});
    house.show(done);
    EXPECT_EQ(house.card(), 1);  // the cards take turns
    // The two extra updates make up for the opening frame and for rounding in the summed
    // sixtieths, so the countdown is surely over.
    for (int i = 0; i < 60 * 5 + 2; ++i) house.update(1.0f / 60);
    // The end of the countdown does not finish the break by itself. It allows the close, and the
    // close reports Watched.
    EXPECT_TRUE(house.canClose());
    house.close();
    EXPECT_EQ(ends.back(), Outcome::Watched);
    EXPECT_FALSE(house.isShowing());
}

TEST(StoreSettings, BrokenFilesAreContentErrors) {
    // The tests below count on this pack size: 120 coins become 170 after one claim.
    EXPECT_EQ(StoreConfig::get().coinsPack, 50);
    EXPECT_NE(StoreConfig::get().find("rewarded_revive"), nullptr);
    for (const char* text : {"{", R"({"packs": {"coins": 0}})", R"({"placements": [{"placement": "x", "reward": "gold"}]})",
                             R"({"placements": [{"placement": "x", "reward": "coins_pack"}]})"})
        EXPECT_THROW(StoreConfig::parse(text, "store.json"), eng::ContentError) << text;
}

class Ads : public StoreFixture {};

TEST_F(Ads, CoinPackWatchedThenClaimedGivesThePackOnce) {
    WorldMap& map = openMap(120);
    script("ready watched\n");
    storeWindow().showStore();
    EXPECT_EQ(storeWindow().textAmount0->text(), "<sprite=0> 50");
    storeWindow().buyPack(0);
    // The script reports its end on a later frame, so the reward window cannot be up before a step
    // has run.
    step();
    ASSERT_TRUE(reward().isShown());
    EXPECT_EQ(reward().actualRewardType, "coins_pack");
    EXPECT_EQ(reward().textAmount1->text(), "<color=#FFCE3B>+50</color>");
    EXPECT_FALSE(reward().textAmount2->gameObject().activeSelf());
    EXPECT_EQ(record().coins, 120);  // granted on the claim, not before
    reward().buttonClaim();
    reward().buttonClaim();  // a second press while it animates out
    // 120 + 50. If the second press had counted as well, this would be 220.
    EXPECT_EQ(record().coins, 170);
    EXPECT_TRUE(storeWindow().isShown());  // the store stays open under it
    auto r = report()["ads"];
    EXPECT_EQ(r["requests"], 1);
    EXPECT_EQ(r["completed"], 1);
    EXPECT_EQ(r["granted"], 1);
    EXPECT_EQ(map.textCoins->text().rfind("170", 0), 0u);
}

TEST_F(Ads, ClosedEarlyOrFailedGrantsNothing) {
    openMap(10);
    script("ready closed after 20\nready failed\nunready\n");
    for (int i = 0; i < 3; ++i) {
        storeWindow().buyPack(1);
        // Just over the two seconds in which a further press is ignored, so each turn of the loop
        // really makes its request and takes the next line of the script.
        seconds(2.1f);
        EXPECT_FALSE(reward().isShown()) << i;
    }
    EXPECT_EQ(record().carrots, 0);
    // A request is counted even when the service was not ready, as with the third line.
    EXPECT_EQ(report()["ads"]["requests"], 3);
    EXPECT_EQ(report()["ads"]["completed"], 0);
}

TEST_F(Ads, ASecondTapWithinTwoSecondsIsIgnored) {
    openMap();
    // The first video ends after ten frames. By the second press it is over, and what refuses that
    // press is the timed block.
    script("ready closed after 10\nready closed\n");
    storeWindow().buyPack(0);
    seconds(1);
    storeWindow().buyPack(0);
    EXPECT_EQ(ads().requests(), 1);
    // 1 + 1.1 seconds since the first press, so the block has run out.
    seconds(1.1f);
    storeWindow().buyPack(0);
    EXPECT_EQ(ads().requests(), 2);
}

TEST_F(Ads, OneVideoGrantsOnceHoweverOftenItsEndIsReported) {
    openMap(0);
    script("ready watched twice\n");
    storeWindow().buyPack(0);
    step();
    reward().buttonClaim();
    // Time for the repeated end to arrive and for the window to leave before the totals are read.
    seconds(2);
    EXPECT_EQ(record().coins, 50);
    EXPECT_EQ(ads().completed(), 1);
    EXPECT_EQ(ads().granted(), 1);
}

TEST_F(Ads, AnEndAfterTheSceneChangedGrantsNothing) {
    openMap(0);
    script("ready watched after 30\n");
    storeWindow().buyPack(0);
    load(2);  // the map again: a new scene
    // Long enough for the 30 frames to pass in the new scene. A shorter wait would prove nothing,
    // as the end would not have come yet.
    seconds(1);
    EXPECT_FALSE(reward().isShown());
    EXPECT_EQ(record().coins, 0);
}

TEST_F(Ads, AnEndWhileARewardIsOnScreenGrantsNothingMore) {
    openMap(0);
    script("ready watched\nready watched\n");
    storeWindow().buyPack(0);
    step();
    ASSERT_TRUE(reward().isShown());
    ads().rewardedButtonBlocked = false;  // past any block: only the open reward stands in the way
    storeWindow().buyPack(1);
    step();
    // The second video must not replace the reward already offered, or the claim would pay carrots
    // in place of coins.
    EXPECT_EQ(reward().actualRewardType, "coins_pack");
    reward().buttonClaim();
    EXPECT_EQ(record().coins, 50);
    EXPECT_EQ(record().carrots, 0);
}

TEST_F(Ads, PlacementsWithoutARewardOnlyClearTheBlock) {
    openMap(0);
    // The food placement refills the village's tray: on the map there is none to fill.
    for (const char* p : {"rewarded_food", "something_else"}) {
        ads().rewardedButtonBlocked = true;
        // Called directly, without a service or a request, so nothing but this call can clear the
        // block set above.
        ads().showCompletedVideo(p);
        EXPECT_FALSE(ads().rewardedButtonBlocked);
        EXPECT_FALSE(reward().isShown());
    }
}

TEST_F(Ads, TheInterstitialRequestIsClearedByTheNextSceneLoad) {
    openMap();
    record().interstitialRequested = true;
    // A plain frame must leave the request standing. This shows that the load below is what clears
    // it.
    step();
    EXPECT_TRUE(record().interstitialRequested);
    load(2);
    EXPECT_FALSE(record().interstitialRequested);
}

TEST_F(Ads, UnlockWindowVideoOpensTheLevel) {
    WorldMap& map = openMap();
    script("ready watched\n");
    MapFlag* flag = nullptr;
    for (auto* f : eng::findObjectsOfType<MapFlag>())
        if (f->lvlNumber == 6) flag = f;
    ASSERT_NE(flag, nullptr);
    map.showUnlockLvlWindow(6, flag);
    UnlockLevelWindow::Instance->watchAd();
    step();
    ASSERT_TRUE(reward().isShown());
    EXPECT_EQ(reward().actualRewardType, "unlock_lvl");
    reward().buttonClaim();
    // The claim raises the completed count straight to the level that was unlocked.
    EXPECT_EQ(record().completedLvls, 6);
    EXPECT_FALSE(map.unlockLvlWindowShowed);
}

TEST_F(Ads, TheHouseBreakHoldsTheGameAndTheBackKeyForfeitsTheReward) {
    openMap(0);
    auto house = std::make_unique<HouseVideoService>(5, 3);
    // Kept because setService takes over ownership. The pointer is good for as long as this
    // service stays installed.
    HouseVideoService* h = house.get();
    ads().setService(std::move(house));
    storeWindow().showStore();
    storeWindow().buyPack(0);
    step();
    EXPECT_TRUE(h->isShowing());
    EXPECT_TRUE(eng::Time::isHeld());
    seconds(1);
    press(back);  // closes the break, not the store behind it
    EXPECT_FALSE(h->isShowing());
    EXPECT_FALSE(eng::Time::isHeld());
    EXPECT_TRUE(storeWindow().isShown());
    // A few frames for a late end to show itself before the absence of a reward is checked.
    step(5);
    EXPECT_FALSE(reward().isShown());
    EXPECT_EQ(record().coins, 0);
}

// The break is made once, in English, before the saved language is applied; its
// hint is read when it shows, and says what the back key does at each moment.
TEST_F(Ads, TheBreaksBackKeyHintIsInThePlayersLanguageAndSaysWhatBackDoesNow) {
    eng::Localization::setLanguage(eng::Language::SimplifiedChinese);
    openMap(0);
    auto house = std::make_unique<HouseVideoService>(5, 3);
    HouseVideoService* h = house.get();
    ads().setService(std::move(house));
    storeWindow().showStore();
    storeWindow().buyPack(0);
    step();
    ASSERT_TRUE(h->isShowing());
    // A reference to the live text, so the second check reads what the hint has changed to.
    const eng::Text& hint = *RewardBreakView::Instance->textEscape;
    EXPECT_EQ(hint.text(), "Esc：放弃奖励并离开");
    // Past the 5 second countdown, which runs on although game time is held. The hint turns from
    // giving up the reward to claiming it.
    seconds(5.2f);
    EXPECT_EQ(hint.text(), "Esc：领取奖励");
    press(back);
    step(5);
    ASSERT_TRUE(reward().isShown());  // as the hint said
    EXPECT_EQ(reward().actualRewardType, "coins_pack");
}

TEST_F(Ads, OffLeavesEveryVideoButtonDisabled) {
    openMap();
    ads().setService(std::make_unique<NoVideoService>());
    storeWindow().showStore();
    step();
    EXPECT_FALSE(storeWindow().adButton->isInteractable());
    EXPECT_FALSE(storeWindow().adButton2->isInteractable());
    // Calls the handler itself, past the disabled button, so the request must come to nothing on
    // its own.
    storeWindow().buyPack(0);
    step();
    EXPECT_FALSE(reward().isShown());
    load(app::kFirstTestScene + 2);  // a level: the revive's video button too
    // Installed again after the load, so the check does not rest on the service carrying over from
    // the map.
    ads().setService(std::make_unique<NoVideoService>());
    LevelUi::Instance->revivePanelStatus(true);
    step();
    EXPECT_FALSE(ReviveWindow::Instance->buttonReviveAds->interactable);
}

TEST_F(Ads, ReviveByVideoRespawnsAndTheCountdownStandsStillMeanwhile) {
    load(app::kFirstTestScene + 2);  // "windows": a level scene with the level's windows
    script("ready watched after 120\n");
    LevelUi* ui = LevelUi::Instance;
    ASSERT_NE(ui, nullptr);
    ui->revivePanelStatus(true);
    step();
    ReviveWindow* revive = ReviveWindow::Instance;
    seconds(1);
    revive->buttonReviveAd();
    step();
    EXPECT_TRUE(ui->visibleRevivePanel);
    EXPECT_TRUE(eng::Time::isHeld());
    seconds(2.1f);
    EXPECT_FALSE(ui->visibleRevivePanel);
    // Granted with no claim pressed: a revive takes effect when the video ends, without the reward
    // window.
    EXPECT_EQ(ads().granted(), 1);
}

TEST_F(Ads, TheBackKeyThatClosesABreakInALevelDoesNotPauseIt) {
    load(app::kFirstTestScene + 2);
    ads().setService(std::make_unique<HouseVideoService>(5, 3));
    LevelUi* ui = LevelUi::Instance;
    ui->revivePanelStatus(true);
    step();
    ReviveWindow::Instance->buttonReviveAd();
    step();
    seconds(1);
    // One second into a countdown of five, so the break closes without a reward. The same key
    // press must not go on to the level and open its pause panel.
    press(back);
    EXPECT_FALSE(ads().videoShowing());
    EXPECT_FALSE(ui->visiblePausePanel);
    EXPECT_TRUE(ui->visibleRevivePanel);  // closed early: no revive
}

TEST_F(Ads, DoubleCarrotsComeThroughTheLevelsRewardWindow) {
    load(app::kFirstTestScene + 2);  // "windows"
    script("ready watched\n");
    ASSERT_NE(VictoryWindow::Instance, nullptr);
    ASSERT_TRUE(LevelUiHooks::IsAnyRewardedLoaded());
    VictoryWindow::Instance->x2CarrotsbyAd();
    step();
    ASSERT_TRUE(reward().isShown());
    EXPECT_EQ(reward().actualRewardType, "carrots_doubler");
    EXPECT_FALSE(reward().textAmount1->gameObject().activeSelf());
    EXPECT_TRUE(reward().carrotDoublerAnim->activeSelf());
    // Read before the claim, so the check is for a rise of one whatever the record already held.
    const int used = record().x2ADUsed;
    reward().buttonClaim();
    EXPECT_EQ(record().x2ADUsed, used + 1);
    EXPECT_FALSE(LevelUiHooks::IsAnyRewardedLoaded());  // the script has run out
}

TEST_F(Ads, TheFreeCoinsBadgeWaitsForMoreThanFourLevels) {
    for (int done : {4, 5}) {
        load(1);
        // Written and saved between the two loads, so that the map finds these values when it
        // starts.
        record().completedLvls = done;
        record().targetLvl = 3;
        record().saveAllData();
        load(2);
        // The argument asks for inactive objects too. Without it the hidden badge of the first
        // turn would not be found and the size check would stop the test.
        auto offers = eng::findObjectsOfType<FreeCoinsOffer>(true);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0]->gameObject().activeSelf(), done == 5) << done;
    }
}
