/*
 * Answers input queries from two file-wide snapshots, the current frame's and the one before.
 * beginFrame shifts the current one back and stores the new one; the edge queries compare the two
 * and add the presses recorded inside the frame. It should run once per frame, ahead of the
 * queries: a second call would overwrite the older snapshot and lose edges found by comparison.
 */
#include "engine/Input.h"

namespace eng {
namespace {
InputState g_now, g_before;
Input::UiProbe g_uiProbe = nullptr;

// An unknown action name reads as not held, with no error.
bool held(const InputState& s, std::string_view action) {
    if (action == "Jump") return s.jump;
    if (action == "DoubleJump") return s.doubleJump;
    return false;
}
bool pressedDuring(std::string_view action) {
    if (action == "Jump") return g_now.pressed.jump;
    if (action == "DoubleJump") return g_now.pressed.doubleJump;
    return false;
}
// Down: held now and not before, or pressed during the frame. Up: held before and
// not now, or pressed and let go again inside the frame.
bool down(bool now, bool before, bool pressed) { return (now && !before) || pressed; }
// With now and before false but pressed true, down and up both answer true on the same frame.
bool up(bool now, bool before, bool pressed) { return !now && (before || pressed); }
}  // namespace

bool Input::getButton(std::string_view action) { return held(g_now, action); }
bool Input::getButtonDown(std::string_view action) {
    return down(held(g_now, action), held(g_before, action), pressedDuring(action));
}
bool Input::getButtonUp(std::string_view action) {
    return up(held(g_now, action), held(g_before, action), pressedDuring(action));
}

float Input::getAxisRaw(std::string_view axis) {
    if (axis == "Vertical") return g_now.vertical;
    if (axis == "Horizontal") return g_now.horizontal;
    return 0.0f;
}

int Input::wheel() { return g_now.pressed.wheel; }
bool Input::pointerDown() { return down(g_now.pointer, g_before.pointer, g_now.pressed.pointer); }
bool Input::pointerHeld() { return g_now.pointer; }
bool Input::pointerUp() { return up(g_now.pointer, g_before.pointer, g_now.pressed.pointer); }
Vec2 Input::pointerPosition() { return g_now.pointerPos; }

// Still 1 on the release frame, so that a caller looping over touches gets to see Ended.
int Input::touchCount() { return g_now.pointer || g_before.pointer || g_now.pressed.pointer ? 1 : 0; }

Touch Input::touch(int) {
    Touch t;
    // A plain release takes the last held position, not where the idle pointer is now.
    t.position = g_now.pointer || g_now.pressed.pointer ? g_now.pointerPos : g_before.pointerPos;
    if (pointerDown()) t.phase = TouchPhase::Began;
    else if (pointerUp()) t.phase = TouchPhase::Ended;
    else t.phase = g_now.pointerPos == g_before.pointerPos ? TouchPhase::Stationary : TouchPhase::Moved;
    return t;
}

bool Input::backPressed() { return down(g_now.back, g_before.back, g_now.pressed.back); }
bool Input::submitPressed() { return down(g_now.submit, g_before.submit, g_now.pressed.submit); }

bool Input::isPointerOverUI() {
    if (!g_uiProbe) return false;
    return g_uiProbe(g_now.pointer || g_now.pressed.pointer ? g_now.pointerPos : g_before.pointerPos);
}

void Input::setUiProbe(UiProbe probe) { g_uiProbe = probe; }

void Input::beginFrame(const InputState& state) {
    // Must come before the overwrite, or both snapshots would match.
    g_before = g_now;
    g_now = state;
}

const InputState& Input::state() { return g_now; }
const InputState& Input::previous() { return g_before; }

void Input::reset() {
    // The UI probe stays set.
    g_now = g_before = InputState{};
}

}  // namespace eng
