#pragma once
// The menus without a pointer: Enter (pad A) confirms, Left/Right (arrows, A/D,
// d-pad, stick) step, Escape (pad B) is the back key. The jump buttons confirm
// nothing, so hammering jump never spends or leaves anything.
class MenuInput {
public:
    // Enter pressed this frame, not as part of a tap (a tap can drive the same
    // button on some set-ups; then the tap is what counts).
    static bool confirmPressed();
    // The horizontal axis crossed half way to the left / right this frame.
    static bool leftPressed();
    static bool rightPressed();
};
