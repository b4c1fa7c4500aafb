#pragma once
// The frame's input, taken once at the start of every frame (step 2 of World.h).
// Game code only reads it. Devices (keyboard, mouse, touch, gamepad) are turned
// into this state by the presentation layer through the bindings in
// assets/config/input.json; a replay file sets it directly (docs/replay.md).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// Buttons that went down during a frame, also when they came up again before
// its end: a press and its release between two frames is still a press (and a
// release) on that frame, though nothing is held when it ends.
struct Presses {
    bool jump = false;
    bool doubleJump = false;
    bool pointer = false;
    bool back = false;
    bool submit = false;
    bool any() const { return jump || doubleJump || pointer || back || submit; }
    bool operator==(const Presses&) const = default;
};

// What is held at the end of one frame, and what was pressed during it. Edges
// (pressed / released this frame) come from comparing it with the previous
// frame, and from the presses.
struct InputState {
    bool jump = false;
    bool doubleJump = false;
    float vertical = 0;  // -1 .. 1
    bool pointer = false;
    Vec2 pointerPos;     // where the pointer is, or was last when it is up
    bool back = false;
    bool submit = false;  // Enter / pad A: presses the focused button of a window
    Presses pressed;
    float horizontal = 0;  // -1 .. 1 (left / right: the menus' previous / next)
    bool operator==(const InputState&) const = default;
};

class Input {
public:
    // Buttons "Jump" and "DoubleJump".
    static bool getButton(std::string_view action);
    static bool getButtonDown(std::string_view action);
    static bool getButtonUp(std::string_view action);
    // Axes "Vertical" and "Horizontal": -1, 0 or 1 from keys, anything between from a stick.
    static float getAxisRaw(std::string_view axis);

    // The primary pointer (mouse button or first finger).
    static bool pointerDown();  // pressed this frame
    static bool pointerHeld();
    static bool pointerUp();    // released this frame
    static Vec2 pointerPosition();
    static int touchCount();
    static Touch touch(int index);

    // The device's back key (Escape, Android back) pressed this frame.
    static bool backPressed();
    // Enter (or pad A) pressed this frame: the windows' "press the focused button".
    static bool submitPressed();

    // Whether the pointer is over a UI element that blocks input. The UI layer
    // answers; without one nothing is over the UI.
    static bool isPointerOverUI();
    using UiProbe = bool (*)(Vec2 screenPos);
    static void setUiProbe(UiProbe probe);

    // Engine side: the state for the frame that is starting.
    static void beginFrame(const InputState& state);
    static const InputState& state();
    static const InputState& previous();
    static void reset();
};

}  // namespace eng
