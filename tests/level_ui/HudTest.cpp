// The run timer's text and score posts, and the HUD's counts, currency panel
// and star fills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "LevelUiFixture.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "level_ui/VictoryWindow.h"

namespace {

using HudTest = LevelUiFixture;

TEST(TimeCounterFormat, MinutesWithinTheHourSecondsAndRoundedMilliseconds) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "00:00<voffset=0.5em><size=60%> 000"},
        {83.4567f, "01:23<voffset=0.5em><size=60%> 457"},
        {59.9996f, "01:00<voffset=0.5em><size=60%> 000"},  // rounds up into the next minute
        {61 * 60 + 5.25f, "01:05<voffset=0.5em><size=60%> 250"},  // the hour is dropped
        {42.5f, "00:42<voffset=0.5em><size=60%> 500"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeCounter::Format(c.seconds), c.text) << c.seconds;
}

// The digits are written by hand: every millisecond of the first two minutes (and
// of a few negative times) and around the hour gives printf's text of the same fields.
TEST(TimeCounterFormat, TheSameTextAsPrintfForEveryMillisecond) {
    int wrong = 0;
    std::string text;
    std::vector<long long> times;
    for (long long i = -2000; i <= 120000; ++i) times.push_back(i);
    for (long long i = 3590000; i <= 3670000; ++i) times.push_back(i);
    for (const long long i : times) {
        if (wrong >= 5) break;
        const float seconds = float(double(i) / 1000.0);
        const long long ms = std::llround(double(seconds) * 1000.0), s = ms / 1000;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%02lld:%02lld<voffset=0.5em><size=60%%> %03lld", (s / 60) % 60, s % 60,
                      ms % 1000);
        TimeCounter::FormatInto(seconds, text);
        if (text != expected) {
            ++wrong;
            ADD_FAILURE() << seconds << ": " << text << ", printf " << expected;
        }
    }
}

TEST_F(HudTest, TimerRunsOnlyWhileStartedAndPostsTruncatedMilliseconds) {
    buildLevel(3);
    seconds(1);
    EXPECT_EQ(timer->timer, 0);
    timer->StartTimer();
    seconds(1.5);
    timer->StopTimer();
    seconds(1);
    EXPECT_NEAR(timer->timer, 1.5, 1e-3);
    EXPECT_EQ(timer->timerFormatted, TimeCounter::Format(timer->timer));
    // The HUD shows what the timer formatted.
    EXPECT_EQ(hud->text_timer->text(), timer->timerFormatted);

    timer->PostScore(5, 0.7899f);
    timer->PostScore(51, 12);  // level 51 has no leaderboard
    timer->PostScore(-1, 12);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0], (std::pair<int, int64_t>{5, 789}));
}

TEST_F(HudTest, CarrotsCountTwiceIntoTheRecordAndCoinsOnce) {
    buildLevel(3);
    record->carrots = 10;
    record->coins = 4;
    hud->AddCarrot();
    hud->AddCarrot();
    hud->AddCoin();
    hud->AddChick();
    EXPECT_EQ(record->carrots, 14);
    EXPECT_EQ(hud->carrots, 4);
    EXPECT_EQ(record->coins, 5);
    EXPECT_EQ(hud->coins, 1);
    EXPECT_EQ(hud->chicks, 1);
    EXPECT_EQ(hud->text_carrots->text(), "14<sprite=2>");
    EXPECT_EQ(hud->text_coins->text(), "5<sprite=0>");
    // A price paid elsewhere shows only at the next pick-up of that currency.
    record->carrots -= 10;
    step();
    EXPECT_EQ(hud->text_carrots->text(), "14<sprite=2>");
    // The pick-ups reach the HUD through the level's hooks too.
    LevelContentHooks::AddCarrot();
    EXPECT_EQ(hud->text_carrots->text(), "6<sprite=2>");
}

TEST_F(HudTest, CountersAtTheTopStayThereOnEveryPickUpAndOnTheDoubledCarrots) {
    constexpr int32_t top = INT32_MAX;
    buildLevel(3);
    record->carrots = top - 1;
    record->coins = top;
    hud->AddCarrot();
    hud->AddCoin();
    hud->AddCoin();
    EXPECT_EQ(record->carrots, top);
    EXPECT_EQ(record->coins, top);
    EXPECT_EQ(hud->text_carrots->text(), "2147483647<sprite=2>");
    EXPECT_EQ(hud->coins, 2);
    // The victory's doubled carrots stop at the top as well.
    VictoryWindow& victory = *VictoryWindow::Instance;
    victory.carrotsCollected = top - 5;
    victory.UpdateWindowX2Carrots();
    EXPECT_EQ(record->carrots, top);
    EXPECT_EQ(victory.carrotsCollected, top);
}

TEST_F(HudTest, CurrencyPanelStaysTwoSecondsAfterTheLastPickUp) {
    buildLevel(3);
    auto* anim = hud->panel_texts_anim;
    ASSERT_NE(anim, nullptr);
    hud->AddCarrot();
    EXPECT_FALSE(hud->textsPanelHided);
    EXPECT_EQ(anim->currentStateName(), "ui_panelTexts_Show");
    seconds(1.5);
    hud->AddCoin();
    seconds(1.9);
    EXPECT_FALSE(hud->textsPanelHided);
    seconds(0.2);
    EXPECT_TRUE(hud->textsPanelHided);
    EXPECT_EQ(anim->currentStateName(), "ui_panelTexts_Hide");
    // A death hides it on the next frame.
    hud->AddCoin();
    step();
    GameHooks::ResetTextsTimer();
    step();
    EXPECT_TRUE(hud->textsPanelHided);
}

TEST_F(HudTest, StarsFillLeftRightThenMiddleEachASecondAfterItsPickUp) {
    buildLevel(3);
    auto state = [](eng::Animator* a) { return a->currentStateName(); };
    hud->AddStar();
    EXPECT_FALSE(hud->starsPanelHided);
    EXPECT_EQ(hud->panel_stars_anim->currentStateName(), "ui_starsPanel_Show");
    seconds(0.5);
    hud->AddStar();
    seconds(0.45);
    EXPECT_EQ(state(hud->star_l_anim), "ui_star_small_empty");
    seconds(0.1);
    EXPECT_NE(state(hud->star_l_anim), "ui_star_small_empty");
    EXPECT_EQ(state(hud->star_r_anim), "ui_star_small_empty");
    hud->AddStar();
    seconds(0.5);
    EXPECT_NE(state(hud->star_r_anim), "ui_star_small_empty");
    EXPECT_EQ(state(hud->star_m_anim), "ui_star_big_empty");
    seconds(0.55);
    EXPECT_NE(state(hud->star_m_anim), "ui_star_big_empty");
    // A fourth star counts but fills nothing and keeps no panel up: it leaves 2 s
    // after the third star's pick-up.
    hud->AddStar();
    EXPECT_EQ(hud->stars, 4);
    seconds(0.85);
    EXPECT_FALSE(hud->starsPanelHided);
    seconds(0.2);
    EXPECT_TRUE(hud->starsPanelHided);
    EXPECT_EQ(hud->panel_stars_anim->currentStateName(), "ui_starsPanel_Hide");
}

}  // namespace
