/*
 * Left and right fire only in the frame where the axis reaches half its range, so holding it does
 * not repeat; confirm ignores a submit that comes with a pointer press.
 */
#include "menu/MenuInput.h"

#include "engine/Input.h"

bool MenuInput::ConfirmPressed() {
    return eng::Input::submitPressed() && !eng::Input::pointerDown() && !eng::Input::pointerHeld();
}

bool MenuInput::LeftPressed() {
    return eng::Input::state().horizontal <= -0.5f && eng::Input::previous().horizontal > -0.5f;
}

bool MenuInput::RightPressed() {
    return eng::Input::state().horizontal >= 0.5f && eng::Input::previous().horizontal < 0.5f;
}
