// Animation state machines from data: clip ends, triggers, bools, floats, and
// playing the current state again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// coin.json: "idle" frames 0-7 and "collect" frames 8-14, 90 ms each.
constexpr const char* kController = R"({
  "sheet": "sprites/coin.json",
  "default": "Idle",
  "params": { "Start": "trigger", "Stop": "trigger", "fly": "bool", "speed": "float" },
  "states": {
    "Idle":    { "clip": "idle", "loop": true },
    "Collect": { "clip": "collect", "loop": false, "next": "Gone" },
    "Gone":    { "clip": "collect", "loop": false, "speed": 2 },
    "Play":    { "clip": "collect", "loop": false },
    "Fly":     { "clip": "idle", "loop": true },
    "Run":     { "clip": "idle", "loop": true },
    "Show":    { "loop": false, "tracks": { "alpha": [[0, 0], [0.5, 1]], "scale": [[0, 0.5, 0.5], [0.5, 1, 1]] } },
    "Spin":    { "clip": "idle", "loop": true, "events": [ { "frame": 2, "name": "Hop" } ] }
  },
  "transitions": [
    { "from": "*", "to": "Play", "when": [ { "param": "Start" } ] },
    { "from": "*", "to": "Idle", "when": [ { "param": "Stop" } ] },
    { "from": "Idle", "to": "Fly", "when": [ { "param": "fly", "value": true } ] },
    { "from": "Fly", "to": "Run", "when": [ { "param": "speed", "op": ">", "value": 10 } ] }
  ]
})";

// Members are built in the order they are declared: the world has to exist before the object, and
// the object before its components.
struct AnimatorTest : ::testing::Test {
    eng::World world;
    eng::AnimatorController controller = eng::AnimatorController::parse(kController, "test.anim.json");
    eng::GameObject& obj = eng::GameObject::create("coin");
    eng::SpriteRenderer& renderer = obj.addComponent<eng::SpriteRenderer>();
    eng::Animator& anim = obj.addComponent<eng::Animator>();
    // The animator receives a pointer to the fixture's controller and starts in its default state,
    // Idle.
    void SetUp() override { anim.setController(&controller); }
};

TEST_F(AnimatorTest, ClipEndGoesOnToNextStateAndOneShotsHoldTheirLastFrame) {
    anim.play("Collect");
    EXPECT_EQ(anim.currentStateName(), "Collect");
    const float length = controller.states()[size_t(controller.stateIndex("Collect"))].duration;
    EXPECT_NEAR(length, 0.49f, 1e-4);  // the sheet's frame durations: 60+60+60+70+70+70+100 ms
    anim.advance(length - 0.01f);
    EXPECT_EQ(anim.currentStateName(), "Collect");
    // At 0.48 seconds the last frame is showing; it lasts 100 ms and began at 0.39.
    EXPECT_EQ(renderer.sprite.frame, 14);
    anim.advance(0.02f);
    EXPECT_EQ(anim.currentStateName(), "Gone");
    // The total of 0.50 passes the clip's end at 0.49, and Gone begins on the clip's first frame.
    EXPECT_EQ(renderer.sprite.frame, 8);
    anim.advance(10);  // no next: stays on its last frame
    EXPECT_EQ(anim.currentStateName(), "Gone");
    EXPECT_EQ(renderer.sprite.frame, 14);
}

// The animator remembers how long its frame holds; over a long loop, in frame
// steps and in steps that land on the frame ends, it shows what the clock says:
// the frame whose end first lies past the clock's remainder in its round.
TEST_F(AnimatorTest, ALoopShowsTheFrameOfItsClockThroughManyRounds) {
    const eng::AnimState& idle = controller.states()[size_t(controller.stateIndex("Idle"))];
    for (const float step : {1.0f / 60, 0.09f, 0.0301f}) {
        anim.play("Idle", 0, 0);
        float clock = 0;
        for (int i = 0; i < 60 * 600; ++i) {
            anim.advance(step);
            clock += step;
            const float r = float(std::fmod(double(clock), double(idle.duration)));
            const auto k = std::upper_bound(idle.frameEnds.begin(), idle.frameEnds.end(), r) - idle.frameEnds.begin();
            const int want = k == std::ssize(idle.frameEnds) ? 7 : int(k);
            ASSERT_EQ(renderer.sprite.frame, want) << "step " << step << " at " << clock;
        }
    }
}

// A frame event's listener may play another state in the middle of the step:
// the object then shows the state it was sent to, not the frame the event left.
TEST_F(AnimatorTest, AStatePlayedFromAFrameEventShowsItsOwnFrame) {
    int hops = 0;
    anim.events.add([&](const std::string& name) {
        if (name != "Hop") return;
        ++hops;
        anim.play("Collect");
    });
    anim.play("Spin");
    anim.advance(0.1f);  // frame 1
    EXPECT_EQ(renderer.sprite.frame, 1);
    EXPECT_EQ(hops, 0);
    anim.advance(0.1f);  // into frame 2: the event sends it to Collect
    EXPECT_EQ(hops, 1);
    EXPECT_EQ(anim.currentStateName(), "Collect");
    EXPECT_EQ(renderer.sprite.frame, 8);
    anim.advance(1.0f / 60);
    EXPECT_EQ(renderer.sprite.frame, 8);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateDoesNotRestartIt) {
    anim.advance(0.2f);
    const int frame = renderer.sprite.frame;
    // Idle frames last 90 ms each, so 0.2 seconds falls into the third frame, number 2. The eight
    // frames make up the 0.72 seconds used below.
    EXPECT_EQ(frame, 2);
    anim.play("Idle");
    EXPECT_EQ(renderer.sprite.frame, frame);
    EXPECT_NEAR(anim.normalizedTime(), 0.2f / 0.72f, 1e-4);
    anim.play("Idle", 0, 0);  // an explicit start time does restart
    EXPECT_EQ(renderer.sprite.frame, 0);
}

TEST_F(AnimatorTest, TriggersFireOnceAndAreConsumed) {
    anim.setTrigger("Start");
    anim.advance(0.01f);
    EXPECT_EQ(anim.currentStateName(), "Play");
    // The transition to Play starts from any state, Play included, so a trigger that stayed set
    // would fire again here.
    anim.advance(0.05f);
    EXPECT_EQ(anim.currentStateName(), "Play");  // not restarted every step
    // 0.05 seconds of a 0.49 second clip are about 0.10.
    EXPECT_GT(anim.normalizedTime(), 0.05f);
    anim.setTrigger("Stop");
    anim.advance(0.01f);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    anim.setTrigger("Start");
    // The trigger is withdrawn before a step has looked at it, so the transition is not taken.
    anim.resetTrigger("Start");
    anim.advance(0.01f);
    EXPECT_EQ(anim.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolAndFloatConditionsOnlyFromTheirState) {
    // Meets the condition speed > 10 from the outset, and the value stays until it is used: unlike
    // triggers, bools and floats are not consumed.
    anim.setFloat("speed", 20);
    anim.advance(0.01f);
    EXPECT_EQ(anim.currentStateName(), "Idle");  // Run is reached from Fly only
    anim.setBool("fly", true);
    anim.advance(0.01f);
    EXPECT_EQ(anim.currentStateName(), "Run");  // Fly, then at once on to Run
    EXPECT_TRUE(anim.getBool("fly"));
    EXPECT_FLOAT_EQ(anim.getFloat("speed"), 20);
}

TEST_F(AnimatorTest, UnknownStatesAndParamsAreLoggedAndChangeNothing) {
    eng::Log::clearRecent();
    eng::Log::setQuiet(true);
    anim.play("Nope");
    // The setter checks the declared type too, so a name declared as a trigger counts as unknown
    // to it.
    anim.setBool("Start", true);  // a trigger, not a bool
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_TRUE(eng::Log::contains("has no state Nope"));
    EXPECT_TRUE(eng::Log::contains("has no parameter Start"));
}

TEST_F(AnimatorTest, PropertyTracksDriveTheCanvasGroupAndScale) {
    auto& group = obj.addComponent<eng::CanvasGroup>();
    anim.play("Show");
    // Halfway between the keys at 0 and 0.5 seconds: alpha is midway from 0 to 1, and scale midway
    // from 0.5 to 1, which is 0.75.
    anim.advance(0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    EXPECT_NEAR(obj.transform().localScale().x, 0.75f, 1e-4);
    // Past the last key the tracks hold their final values.
    anim.advance(1);
    EXPECT_NEAR(group.alpha, 1, 1e-4);
    EXPECT_NEAR(obj.transform().localScale().y, 1, 1e-4);
}

TEST(AnimatorController, EveryShippedControllerLoads) {
    for (const char* path : {"anim/bunny.anim.json", "anim/dust_jumpR.anim.json", "anim/ui_star_small.anim.json",
                             "anim/coin.anim.json", "anim/cannon.anim.json"}) {
        const eng::AnimatorController* c = eng::AnimatorController::load(path);
        // Ends the test on a null pointer, since the next line reads through it.
        ASSERT_NE(c, nullptr) << path;
        EXPECT_GE(c->defaultState(), 0) << path;
    }
}

TEST(AnimatorController, BrokenReferencesAreContentErrors) {
    // One broken reference each: a clip the sheet does not have, a next state that is not defined,
    // and a condition on an undeclared parameter. Parsing must throw, so that such a mistake shows
    // at load time and not in play.
    const char* bad[] = {
        R"({"sheet": "sprites/coin.json", "states": {"A": {"clip": "nope"}}})",
        R"({"sheet": "sprites/coin.json", "states": {"A": {"clip": "idle", "next": "B"}}})",
        R"({"sheet": "sprites/coin.json", "default": "A", "states": {"A": {"clip": "idle"}},
            "transitions": [{"from": "*", "to": "A", "when": [{"param": "x"}]}]})",
    };
    for (const char* text : bad) EXPECT_THROW(eng::AnimatorController::parse(text, "bad.json"), std::exception) << text;
}

}  // namespace
