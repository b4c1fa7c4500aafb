#pragma once
// The menus without a pointer: Enter/Space (pad A) confirms, Left/Right (arrows,
// A/D, d-pad, stick) step, Escape/Backspace (pad B) is the back key.
class MenuInput {
public:
    // Space/Enter pressed this frame, not as part of a tap (a tap can drive the
    // same button on some set-ups; then the tap is what counts).
    static bool ConfirmPressed();
    // The horizontal axis crossed half way to the left / right this frame.
    static bool LeftPressed();
    static bool RightPressed();
};
