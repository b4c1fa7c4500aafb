// The scene flow and the title: the start scene's hop, the loading screen's
// first arrival, the title's touches, and the sizes of the menu cameras.
#include "MenuFixture.h"

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "menu/LoadingScreen.h"
#include "menu/TitleOverlay.h"
#include "menu/WorldMap.h"
#include "story/CutsceneIntro.h"

namespace {
const eng::Vec2 kMiddle{640, 360};
}

TEST(MenuSizes, OrthographicSizesFollowTheAspect) {
    struct Case {
        float aspect, title, map;
    } cases[] = {{16.0f / 9.0f, 104, 126}, {1.77f, 104, 126}, {4.0f / 3.0f, 144, 156}, {1.76f, 144, 156}};
    for (const Case& c : cases) {
        EXPECT_EQ(TitleOverlay::orthographicSize(c.aspect), c.title) << c.aspect;
        EXPECT_EQ(WorldMap::orthographicSize(c.aspect), c.map) << c.aspect;
    }
}

class SceneFlow : public MenuFixture {};

TEST_F(SceneFlow, StartSceneHopsToTheVillageAndTheCoverGoesWithoutItsHideAnimation) {
    load(0);
    EXPECT_EQ(scene(), "Start");
    seconds(0.2f);
    ASSERT_EQ(scene(), "IdleScreen");
    ASSERT_TRUE(LoadingScreen::Instance);
    EXPECT_FALSE(LoadingScreen::Instance->firstStart);
    EXPECT_EQ(LoadingScreen::Instance->anim->currentStateName(), "Loading_Screen_HideInstant");
    EXPECT_EQ(report()["title"], "waiting");
    EXPECT_EQ(report()["loading"], false);
    // A later load shows the cover and takes it away with its animation; without
    // stopMusic nothing waits to start the music.
    LoadingScreen::Instance->startLoading(2, false);
    step();
    EXPECT_EQ(report()["loading"], true);
    EXPECT_EQ(LoadingScreen::Instance->anim->currentStateName(), "Loading_Screen_Show");
    seconds(1.5f);
    EXPECT_EQ(scene(), "WorldMap");
    EXPECT_EQ(LoadingScreen::Instance->anim->currentStateName(), "Loading_Screen_Hide");
    EXPECT_FALSE(LoadingScreen::Instance->isInvoking("PlayMusic"));
    EXPECT_EQ(report()["loading"], false);
}

TEST_F(SceneFlow, FirstTouchAnimatesTouchesDuringTheFadeAreIgnoredTheNextLeaves) {
    load(0);
    seconds(0.2f);
    ASSERT_EQ(scene(), "IdleScreen");
    TitleOverlay& title = *TitleOverlay::Instance;
    tap(kMiddle);
    EXPECT_EQ(title.stateName(), "animating");
    tap(kMiddle);  // the flash is still fading
    EXPECT_EQ(title.stateName(), "animating");
    EXPECT_FALSE(LoadingScreen::Instance->isLoading());
    seconds(0.5f);
    ASSERT_EQ(title.stateName(), "finished");
    EXPECT_EQ(record().firstSession, 0);
    tap(kMiddle);  // a fresh game: the intro
    EXPECT_EQ(record().firstSession, 1);
    EXPECT_TRUE(title.deactivated);
    ASSERT_TRUE(CutsceneIntro::Instance);
    EXPECT_GE(CutsceneIntro::Instance->step(), 0);
    EXPECT_FALSE(LoadingScreen::Instance->isLoading());
    seconds(1);
    press(confirm);  // skipped: on to the map
    EXPECT_TRUE(LoadingScreen::Instance->isLoading());
    seconds(1.6f);
    EXPECT_EQ(scene(), "WorldMap");
}

TEST_F(SceneFlow, AfterTheFirstRunTheTitleLeadsToTheMap) {
    SaveSystem::setInt("A13", 1);
    load(1);
    TitleOverlay& title = *TitleOverlay::Instance;
    EXPECT_EQ(record().firstSession, 1);
    tap(kMiddle);
    seconds(0.5f);
    record().openMapFromIdle = false;
    tap(kMiddle);
    EXPECT_FALSE(title.deactivated);
    EXPECT_TRUE(record().openMapFromIdle);
    seconds(1.6f);
    EXPECT_EQ(scene(), "WorldMap");
}

TEST_F(SceneFlow, TheVillageFromTheMapHasNoTitleUntilItsBackButton) {
    load(1);
    record().openMenuFromAnim = false;
    load(1);
    TitleOverlay& title = *TitleOverlay::Instance;
    EXPECT_EQ(title.stateName(), "off");
    tap(kMiddle);  // no title: a touch does nothing
    EXPECT_EQ(title.stateName(), "off");
    // The screen's back button brings the title back (the back key goes to the map).
    eng::Button* backButton = nullptr;
    for (eng::Button* b : m_world->findObjectsOfType<eng::Button>())
        if (b->gameObject().name() == "Button_Back") backButton = b;
    ASSERT_TRUE(backButton);
    backButton->click();
    seconds(1.7f);
    EXPECT_EQ(title.stateName(), "waiting");
    tap(kMiddle);
    EXPECT_EQ(title.stateName(), "animating");
}

TEST_F(SceneFlow, TheTitleCameraSizeFollowsTheScreen) {
    eng::Canvas::setScreenSize({1024, 768});
    load(1);
    EXPECT_EQ(eng::Camera::main()->orthographicSize, 144);
    eng::Canvas::setScreenSize({1280, 720});
    load(2);
    EXPECT_EQ(eng::Camera::main()->orthographicSize, 126);
}
