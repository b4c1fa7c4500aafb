/*
 * Turns the engine's input state into single menu presses by comparing the current axis with the
 * previous one, so holding doesn't repeat.
 */
#include "menu/MenuInput.h"

#include "engine/Input.h"

bool MenuInput::confirmPressed() {
    return eng::Input::submitPressed() && !eng::Input::pointerDown() && !eng::Input::pointerHeld();
}

bool MenuInput::leftPressed() {
    return eng::Input::state().horizontal <= -0.5f && eng::Input::previous().horizontal > -0.5f;
}

bool MenuInput::rightPressed() {
    return eng::Input::state().horizontal >= 0.5f && eng::Input::previous().horizontal < 0.5f;
}
