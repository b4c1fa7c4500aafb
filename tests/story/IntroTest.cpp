// The intro as a first run plays it: the step table and its waits, the one load
// of the map however it ends, the skip inputs, the typewriter and the lines that
// must fit their boxes in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Body.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Localization.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "story/CutsceneChickController.h"
#include "story/CutsceneChickGroundCheck.h"
#include "story/CutsceneIntro.h"
#include "story/StoryHooks.h"
#include "story/StoryScenes.h"
#include "story/Typewriter.h"

namespace {

class IntroTest : public ::testing::Test {
protected:
    IntroTest() {
        eng::Random::seed(3);
        eng::Time::setTimeScale(1);
        eng::Localization::setLanguage(eng::Language::English);
        LevelUiHooks::LoadLevel = [this](int scene, bool stopMusic) { m_loads.push_back({scene, stopMusic}); };
        m_world.setInputHook([] { eng::Input::beginFrame({}); });
    }
    ~IntroTest() override {
        LevelUiHooks::clear();
        StoryHooks::clear();
    }
    // Steps until `seconds` of scaled time have passed since now.
    void play(double seconds) { m_world.step(int64_t(std::llround(seconds * 60))); }
    // Held for one frame, released the next (where it was, as a finger leaves).
    void press(const eng::InputState& s) {
        m_world.stepWith(s);
        eng::InputState up;
        up.pointerPos = s.pointerPos;
        m_world.stepWith(up);
    }
    CutsceneIntro& started() {
        CutsceneIntro& intro = story::buildIntro();
        m_world.step();
        intro.startIntro();
        return intro;
    }

    struct Load {
        int scene;
        bool stopMusic;
    };
    eng::testing::TestWorld m_world;
    std::vector<Load> m_loads;
};

TEST_F(IntroTest, StepsFollowTheTableAndTheMapLoadsOnceAt48Point3Seconds) {
    CutsceneIntro& intro = started();
    // Times from startIntro at which each step has just run, with the picture on show.
    const struct {
        double at;
        int step, scene;
    } table[] = {{0.05, 0, -1}, {0.15, 1, 0}, {4.15, 2, 1}, {5.75, 3, 1}, {9.25, 4, 1}, {10.65, 5, 2}, {13.15, 6, 3},
                 {14.55, 7, 4}, {17.05, 8, 4}, {17.45, 9, 5}, {18.25, 10, 6}, {18.45, 11, 6}, {18.85, 12, 6},
                 {20.85, 13, 7}, {25.35, 14, 7}, {28.35, 15, 8}, {30.35, 16, 8}, {33.85, 17, 8}, {37.35, 18, 8},
                 {41.35, 19, 8}, {44.35, 20, 8}, {48.35, 21, 8}};
    double now = 0;
    for (const auto& row : table) {
        play(row.at - now);
        now = row.at;
        EXPECT_EQ(intro.step(), row.step) << "at " << row.at << " s";
        EXPECT_EQ(intro.activeScene(), row.scene) << "at " << row.at << " s";
    }
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].scene, 2);
    EXPECT_FALSE(m_loads[0].stopMusic);
    play(3);
    EXPECT_EQ(m_loads.size(), 1u);
}

TEST_F(IntroTest, JustBefore48Point3SecondsNothingHasLoaded) {
    started();
    play(48.25);
    EXPECT_TRUE(m_loads.empty());
}

TEST_F(IntroTest, PortraitsTheirPicturesAndTheLastSceneActors) {
    CutsceneIntro& intro = started();
    play(5.75);  // line 0, the bunny's first face
    EXPECT_TRUE(intro.goImageSpeakerLeft->activeSelf());
    EXPECT_FALSE(intro.goImageSpeakerRight->activeSelf());
    EXPECT_EQ(intro.imageSpeakerLeft->sprite.frame, intro.spritesSpeakerLeft[0].frame);
    play(18.45 - 5.75);  // line 2: the shocked face
    EXPECT_EQ(intro.imageSpeakerLeft->sprite.frame, intro.spritesSpeakerLeft[2].frame);
    play(30.35 - 18.45);  // the chick mother speaks, sadly
    EXPECT_FALSE(intro.goImageSpeakerLeft->activeSelf());
    EXPECT_TRUE(intro.goImageSpeakerRight->activeSelf());
    EXPECT_EQ(intro.imageSpeakerRight->sprite.frame, intro.spritesSpeakerRight[1].frame);
    EXPECT_EQ(intro.scene8ChickMom->getComponent<eng::Animator>()->currentStateName(), "chick_mom_sad_idle");
    EXPECT_FALSE(intro.scene8BunnyParticle->isEmitting());
    const float bunnyX = intro.scene8Bunny->transform().position().x;
    play(44.45 - 30.35);  // the bunny runs off with its dust
    EXPECT_EQ(intro.scene8Bunny->getComponent<eng::Animator>()->currentStateName(), "cutscene_0_bunny_run");
    EXPECT_TRUE(intro.scene8BunnyParticle->isEmitting());
    EXPECT_GT(intro.scene8Bunny->transform().position().x, bunnyX);
}

TEST_F(IntroTest, SceneSevenFadesOutOverTwoSecondsOnTopOfSceneEight) {
    CutsceneIntro& intro = started();
    play(25.35);
    auto* bg = intro.scene7Background->getComponent<eng::SpriteRenderer>();
    EXPECT_TRUE(intro.scenes[8]->activeSelf());
    EXPECT_NEAR(bg->color.a, 1, 0.05f);
    play(1);
    EXPECT_NEAR(bg->color.a, 0.5f, 0.05f);
    play(1.05);
    EXPECT_LT(bg->color.a, 0.02f);
    EXPECT_GT(bg->sortingOrder, intro.scenes[8]->getComponent<eng::SpriteRenderer>()->sortingOrder);
}

TEST_F(IntroTest, TheCrowsShakeTheViewForFourSecondsAndTheMenuCameraIsTold) {
    std::vector<bool> introActive;
    std::vector<float> shakes;
    StoryHooks::SetMenuIntroActive = [&](bool on) { introActive.push_back(on); };
    StoryHooks::MenuShake = [&](float s) { shakes.push_back(s); };
    CutsceneIntro& intro = started();
    const eng::Vec3 home = intro.view->transform().localPosition();
    play(18.9);
    bool moved = false;
    for (int i = 0; i < 30; ++i, m_world.step()) moved |= intro.view->transform().localPosition().x != home.x;
    EXPECT_TRUE(moved);
    play(4);
    EXPECT_EQ(intro.view->transform().localPosition().x, home.x);
    EXPECT_EQ(intro.view->transform().localPosition().y, home.y);
    EXPECT_EQ(introActive, (std::vector<bool>{false, true}));
    EXPECT_EQ(shakes, (std::vector<float>{4.0f}));
}

TEST_F(IntroTest, EverySkipInputLoadsTheMapAtOnceAndOnlyOnce) {
    eng::InputState back, enter, tap;
    back.back = true;
    enter.submit = true;
    tap.pointer = true;
    tap.pointerPos = {1200, 690};  // the skip button, top right
    for (const eng::InputState& s : {tap, back, enter}) {
        m_loads.clear();
        CutsceneIntro& intro = started();
        play(10);
        press(s);
        ASSERT_EQ(m_loads.size(), 1u) << "input " << (&s == &back ? "back" : &s == &enter ? "enter" : "tap");
        EXPECT_EQ(m_loads[0].scene, 2);
        EXPECT_TRUE(intro.skipped());
        press(back);
        play(40);  // the rest of the table runs no more
        EXPECT_EQ(m_loads.size(), 1u);
        eng::destroy(intro.gameObject());
        eng::destroy(*intro.canvas);
        eng::destroy(*intro.stage);
        m_world.step();
    }
}

// Enter presses Skip, so Skip wears the focus marker while the intro plays; a title
// that never starts the intro (a later run) holds no marker at all.
TEST_F(IntroTest, SkipWearsTheFocusMarkerOnceTheIntroStarts) {
    CutsceneIntro& intro = story::buildIntro();
    ASSERT_NE(intro.skipButton, nullptr);
    auto markers = [&intro] {
        int n = 0;
        for (eng::Transform* t : intro.skipButton->transform().children())
            if (t->gameObject().name() == "FocusMarker") n += t->gameObject().activeInHierarchy() ? 1 : 100;
        return n;
    };
    m_world.step();
    EXPECT_EQ(markers(), 0);
    intro.startIntro();
    intro.startIntro();  // the title asking twice
    m_world.step();
    EXPECT_EQ(markers(), 1);  // one, and on show
}

// The title's leaving touch (or key) starts the intro from its own frame update.
class TitleStandIn : public eng::Component {
public:
    void onUpdate() override {
        if (eng::Input::submitPressed() && CutsceneIntro::Instance && !CutsceneIntro::Instance->started())
            CutsceneIntro::Instance->startIntro();
    }
};

TEST_F(IntroTest, ATapOnThePictureAJumpAndThePressThatStartedTheIntroAreNoSkips) {
    eng::GameObject::create("title").addComponent<TitleStandIn>();  // made before the intro, so it updates first
    CutsceneIntro& intro = story::buildIntro();
    m_world.step();
    eng::InputState enter, tap, jump;
    enter.submit = true;
    tap.pointer = tap.jump = tap.doubleJump = true;  // a touch also drives the jump buttons
    tap.pointerPos = {640, 360};
    jump.jump = jump.doubleJump = true;  // a player still hammering jump from the title
    press(enter);
    EXPECT_TRUE(intro.started());
    play(1);
    press(tap);
    play(1);
    press(jump);
    play(1);
    EXPECT_TRUE(m_loads.empty());
    EXPECT_FALSE(intro.skipped());
    press(enter);  // a later Enter is a skip
    EXPECT_EQ(m_loads.size(), 1u);
}

TEST_F(IntroTest, ASkipOnTheLastFrameAndASecondStartChangeNothing) {
    CutsceneIntro& intro = started();
    play(10);
    intro.startIntro();  // the title asking twice
    EXPECT_EQ(intro.step(), 4);
    play(48.3 - 10 - 1.0 / 60);
    eng::InputState back;
    back.back = true;
    m_world.stepWith(back);  // the frame in which step 21 runs
    m_world.step();
    EXPECT_EQ(m_loads.size(), 1u);
    EXPECT_TRUE(intro.leaving());
}

TEST_F(IntroTest, TheTypewriterRevealsACharacterAFrameAndKeepsItsLayout) {
    auto& o = eng::GameObject::create("line");
    auto& text = o.addComponent<eng::Text>("", 32.0f);
    const std::string line(59, 'a');
    o.addComponent<TitleStandIn>().startRoutine(story::typeKeepingLayout(text, line + "!", 0.001f));
    m_world.step();
    EXPECT_EQ(text.text(), line + "!");  // the whole line is laid out at once
    m_world.step(29);
    EXPECT_NEAR(text.maxVisibleCharacters, 30, 1);
    m_world.step(31);
    EXPECT_TRUE(text.maxVisibleCharacters == 60 || text.maxVisibleCharacters == -1);
    m_world.step(2);
    EXPECT_EQ(text.maxVisibleCharacters, -1);
}

TEST(StoryTypewriter, CountsAndCutsWholeCharacters) {
    // Each of the first three characters takes three bytes in UTF-8, so the string has 11 bytes
    // but 5 characters. Counting bytes would give the wrong length, and cutting by bytes could
    // split a character.
    EXPECT_EQ(story::characterCount("救命！ok"), 5);
    EXPECT_EQ(story::firstCharacters("救命！ok", 2), "救命");
    EXPECT_EQ(story::firstCharacters("救命！ok", 4), "救命！o");
    // A count beyond the end returns the whole string, and zero returns an empty one.
    EXPECT_EQ(story::firstCharacters("abc", 9), "abc");
    EXPECT_EQ(story::firstCharacters("abc", 0), "");
}

TEST(StoryLines, EveryLineFitsItsBoxInBothLanguages) {
    // The intro's and the castles' text boxes: 1064 x 112 canvas units at size 32, three lines.
    const float width = 1280 - 3 * 24 - 120, height = 112, size = 32;
    std::vector<std::string> keys = {"cutscene_skip"};
    for (int i = 0; i < 9; ++i) keys.push_back("cutscene_intro_" + std::to_string(i));
    // Castle 2 has two lines and the others four, so this adds 14 keys. A line added to a castle
    // needs its count raised here to be checked.
    for (int castle = 1; castle <= 4; ++castle)
        for (int i = 0; i < (castle == 2 ? 2 : 4); ++i)
            keys.push_back("cutscene_boss_" + std::to_string(castle) + "_" + std::to_string(i));
    eng::Localization::loadDefault();
    for (auto language : {eng::Language::English, eng::Language::SimplifiedChinese}) {
        eng::Localization::setLanguage(language);
        for (const std::string& key : keys) {
            ASSERT_TRUE(eng::Localization::has(key)) << key;
            eng::Text t(eng::Localization::get(key), size);
            const eng::TextLayout& lay = t.layoutFor({width, height});
            EXPECT_LE(lay.contentSize().y, height) << key << " in " << eng::Localization::languageCode();
            EXPECT_LE(lay.contentSize().x, width) << key;
            // Line breaks count as characters but produce no glyph, so they are subtracted. A
            // character dropped from the layout makes the glyph count fall short.
            EXPECT_EQ(int(lay.glyphs().size()), story::characterCount(t.text()) - int(std::count(t.text().begin(), t.text().end(), '\n')))
                << key << ": every character is laid out";
        }
    }
    // The language is global and this test has no fixture to reset it, so it is put back for
    // whatever runs next.
    eng::Localization::setLanguage(eng::Language::English);
}

TEST_F(IntroTest, ACutsceneChickDropsOntoItsOwnFloorAndHopsAroundItsAnchor) {
    auto& floor = eng::GameObject::create("floor");
    floor.transform().setPosition({0, -10, 0});
    floor.addComponent<eng::BoxCollider>(eng::Vec2{400, 20}).isStatic = true;
    auto& decoy = eng::GameObject::create("other ground");  // ground the chick does not know
    decoy.transform().setPosition({0, 40, 0});
    decoy.addComponent<eng::BoxCollider>(eng::Vec2{4, 4}, eng::Vec2{300, 0}).isStatic = true;
    auto& anchor = eng::GameObject::create("anchor");
    anchor.transform().setPosition({100, 0, 0});
    auto& c = eng::GameObject::create("chick");
    c.transform().setPosition({100, 30, 0});
    c.addComponent<eng::BoxCollider>(eng::Vec2{8, 8}, eng::Vec2{0, -4});
    c.addComponent<eng::Body>();
    auto& chick = c.addComponent<CutsceneChickController>();
    chick.actualTarget = &anchor;
    auto& feet = eng::GameObject::create("feet");
    feet.transform().setParent(&c.transform(), false);
    feet.addComponent<eng::BoxCollider>(eng::Vec2{6, 3}, eng::Vec2{0, -8}).isTrigger = true;
    auto& check = feet.addComponent<CutsceneChickGroundCheck>();
    check.chick = &chick;
    check.floor = &floor;
    m_world.step(50);  // held for its first second
    EXPECT_FLOAT_EQ(c.transform().position().y, 30);
    EXPECT_FALSE(chick.firstGroundTouch);
    play(1.5);
    EXPECT_TRUE(chick.firstGroundTouch);
    float highest = 0, lowX = 1e9f, highX = -1e9f;
    for (int i = 0; i < 600; ++i, m_world.step()) {
        highest = std::max(highest, c.transform().position().y);
        lowX = std::min(lowX, c.transform().position().x);
        highX = std::max(highX, c.transform().position().x);
    }
    EXPECT_GT(highest, 4);  // it hops
    EXPECT_GE(lowX, 100 - 41);
    EXPECT_LE(highX, 100 + 40);
    EXPECT_LT(lowX, highX);  // and wanders
}

}  // namespace
