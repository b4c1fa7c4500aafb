// Input edges: a press and its release inside one frame is still one press (and one
// release) on that frame, from the devices' events to a button's click.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/sdl/InputBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Input keeps its state in statics, so it is reset after each test. Otherwise a button still held
// at the end of one test could show up as a release in the next.
struct InputTest : ::testing::Test {
    ~InputTest() override { eng::Input::reset(); }
};

TEST_F(InputTest, APressLetGoInsideTheFrameIsADownAndAnUpOnThatFrameOnly) {
    eng::InputState quick;
    // The flags in pressed say that a press happened since the last frame, while the plain jump
    // flag says the button is held now. Setting pressed and leaving jump false describes a press
    // that has already ended.
    quick.pressed.jump = quick.pressed.pointer = quick.pressed.back = quick.pressed.submit = true;
    quick.pointerPos = {30, 40};
    eng::Input::beginFrame(quick);
    EXPECT_TRUE(eng::Input::getButtonDown("Jump"));
    EXPECT_TRUE(eng::Input::getButtonUp("Jump"));
    EXPECT_FALSE(eng::Input::getButton("Jump"));
    // DoubleJump has a flag of its own, and jump alone does not raise it.
    EXPECT_FALSE(eng::Input::getButtonDown("DoubleJump"));
    EXPECT_TRUE(eng::Input::pointerDown());
    EXPECT_TRUE(eng::Input::pointerUp());
    // The click counts as a touch on this frame although the pointer is no longer held.
    EXPECT_EQ(eng::Input::touchCount(), 1);
    EXPECT_EQ(eng::Input::touch(0).position, (eng::Vec2{30, 40}));
    EXPECT_TRUE(eng::Input::backPressed());
    EXPECT_TRUE(eng::Input::submitPressed());
    eng::Input::beginFrame({});
    EXPECT_FALSE(eng::Input::getButtonDown("Jump"));
    EXPECT_FALSE(eng::Input::getButtonUp("Jump")) << "the release belonged to the frame before";
    EXPECT_FALSE(eng::Input::pointerUp());
    // A held press still gives one down and one up, a frame apart.
    eng::InputState held;
    held.jump = true;
    // The first frame of a hold carries both the press and the held state, so it gives a down
    // without an up.
    held.pressed.jump = true;
    eng::Input::beginFrame(held);
    EXPECT_TRUE(eng::Input::getButtonDown("Jump"));
    EXPECT_FALSE(eng::Input::getButtonUp("Jump"));
    // The hold goes on with no new press, so this frame must not report a second down.
    held.pressed = {};
    eng::Input::beginFrame(held);
    EXPECT_FALSE(eng::Input::getButtonDown("Jump"));
    // With jump now false after a held frame, the change alone gives the up, without any flag in
    // pressed.
    eng::Input::beginFrame({});
    EXPECT_TRUE(eng::Input::getButtonUp("Jump"));
}

TEST_F(InputTest, TheBindingsNoteKeyPadAndPointerPressesBetweenTwoReads) {
    eng::InputBindings b = eng::InputBindings::defaults();
    // Builds a zeroed key event with just the fields set here. By default it is a fresh key down,
    // and a repeat of 1 marks the events sent while a key stays held.
    auto key = [](SDL_Scancode sc, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        return e;
    };
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        bool pointer;
        eng::Presses expect;
    };
    SDL_Event padA{};
    padA.type = SDL_CONTROLLERBUTTONDOWN;
    padA.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    const Case cases[] = {
        {"space down and up", {key(SDL_SCANCODE_SPACE), key(SDL_SCANCODE_SPACE, SDL_KEYUP)}, false,
         {.jump = true, .doubleJump = true}},
        {"enter", {key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_RETURN, SDL_KEYUP)}, false, {.submit = true}},
        {"escape", {key(SDL_SCANCODE_ESCAPE)}, false, {.back = true}},
        {"a held key repeating", {key(SDL_SCANCODE_SPACE, SDL_KEYDOWN, 1)}, false, {}},
        {"an unbound key", {key(SDL_SCANCODE_Q)}, false, {}},
        {"pad A jumps and presses the focused button", {padA}, false, {.jump = true, .doubleJump = true, .submit = true}},
        {"a click", {}, true, {.jump = true, .doubleJump = true, .pointer = true}},
    };
    // One bindings object serves all the rows, so a press left over from one row would spoil the
    // next.
    for (const Case& c : cases) {
        for (const SDL_Event& e : c.events) b.noteEvent(e);
        if (c.pointer) b.notePointerPress();
        eng::InputState out;
        b.read(nullptr, false, {}, out);
        EXPECT_EQ(out.pressed, c.expect) << c.what;
        EXPECT_FALSE(out.jump) << c.what << ": nothing is held at the end of the frame";
        // The same out is passed again, so the second read must also clear the presses written by
        // the first.
        b.read(nullptr, false, {}, out);
        EXPECT_FALSE(out.pressed.any()) << c.what << ": a press is read once";
    }
}

TEST_F(InputTest, AClickInsideOneFramePressesAButton) {
    eng::World world;
    auto& canvasObj = eng::GameObject::create("Canvas");
    canvasObj.addComponent<eng::RectTransform>();
    canvasObj.addComponent<eng::Canvas>().referenceResolution = {1920, 1080};
    auto& b = eng::GameObject::create("Play");
    b.transform().setParent(&canvasObj.transform(), false);
    auto& rt = b.addComponent<eng::RectTransform>();
    rt.sizeDelta = {200, 100};
    b.addComponent<eng::Image>();
    int clicks = 0;
    b.addComponent<eng::Button>().onClick.add([&] { ++clicks; });
    eng::InputState s;
    // The hook hands s to Input on every step and holds it by reference, so a change made to s
    // between steps is what the next frame sees.
    world.setInputHook([&] { eng::Input::beginFrame(s); });
    world.step();
    s.pressed.pointer = true;
    // The click point comes from the button's own rectangle, so the test does not depend on how
    // the canvas scales or places it.
    s.pointerPos = rt.screenRect().center();
    world.step();
    EXPECT_EQ(clicks, 1);
    // Without this the hook would deliver the same press again and the button could count a second
    // click.
    s.pressed = {};
    world.step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
