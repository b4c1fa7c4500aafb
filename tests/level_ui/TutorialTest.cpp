// A tutorial window placed in a level map: shown by its sign with the game
// stopped, closed by the next tap, the bunny released 0.3 s later.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelUiFixture.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level_ui/TutorialWindow.h"

namespace {

using TutorialTest = LevelUiFixture;

TEST_F(TutorialTest, SignShowsTheWindowUntilTheNextTapAndThePauseKeyWaits) {
    buildLevel(3);
    registerLevelUiPrefabs();
    auto& o = eng::GameObject::create("Tutorial_Jump");
    eng::ObjectDef def;
    def.className = "TutorialWindow";
    def.position = {300, 60};
    eng::Properties props(nlohmann::json::array({{{"name", "text"}, {"type", "string"}, {"value", "Tap to jump!"}}}),
                          "test map: object Tutorial_Jump");
    eng::PrefabFactory::build(o, def, props);
    props.expectAllRead();
    step();
    auto* w = o.getComponent<TutorialWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(o.getComponentInParent<eng::Canvas>(), nullptr);  // it joined the level's canvas
    EXPECT_EQ(w->canvasGroup->alpha, 0);
    EXPECT_FALSE(w->canvasGroup->blocksRaycasts);

    tap();
    seconds(0.5);
    ASSERT_TRUE(m_player->playerStart);
    // What the sign does: the window through the level's hook, then time stops.
    LevelContentHooks::ShowTutorialWindow(o);
    eng::Time::hold(&o, true);
    EXPECT_TRUE(w->visible);
    EXPECT_FALSE(m_player->playerStart);
    EXPECT_TRUE(w->canvasGroup->interactable);
    EXPECT_EQ(w->animator->currentStateName(), "TutorialWindowShow");
    EXPECT_EQ(eng::Report::make()["panels"], nlohmann::json::array({"tutorial"}));
    step(30);  // it stays up until the player answers
    EXPECT_TRUE(w->visible);

    tap();
    EXPECT_FALSE(w->visible);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(w->animator->currentStateName(), "TutorialWindowHide");
    seconds(0.25);
    EXPECT_FALSE(m_player->playerStart);
    seconds(0.1);
    EXPECT_TRUE(m_player->playerStart);
    seconds(0.5);
    EXPECT_FALSE(w->canvasGroup->interactable);
    EXPECT_EQ(w->canvasGroup->alpha, 0);
}

TEST_F(TutorialTest, TheBackKeyClosesTheWindowAndDoesNotPauseBehindIt) {
    buildLevel(3);
    auto& o = tutorialWindow();
    tap();
    seconds(0.5);
    LevelContentHooks::ShowTutorialWindow(o);
    eng::Time::hold(&o, true);
    step();
    back();
    EXPECT_FALSE(o.getComponent<TutorialWindow>()->visible);
    EXPECT_FALSE(m_ui->visiblePausePanel);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    seconds(0.5);
    EXPECT_TRUE(m_player->playerStart);
}

TEST_F(TutorialTest, TheTapThatRanIntoTheSignDoesNotCloseTheWindow) {
    buildLevel(3);
    auto& o = tutorialWindow();
    step();
    tap();
    // The window opens in a frame whose pointer is down.
    m_input.pointer = true;
    m_world->setInputHook([this, &o] {
        eng::Input::beginFrame(m_input);
        if (!o.getComponent<TutorialWindow>()->visible) LevelContentHooks::ShowTutorialWindow(o);
    });
    step();
    m_input.pointer = false;
    step();
    EXPECT_TRUE(o.getComponent<TutorialWindow>()->visible);
}

}  // namespace
