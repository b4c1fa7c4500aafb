#pragma once
// Device controls behind the game's actions, read from assets/config/input.json:
// keys (SDL key names), the pointer, game-controller buttons and an axis for
// "Jump", "DoubleJump", "Submit" (the windows' focused button), the "Vertical"
// and "Horizontal" axes and the back key. Presses are noted as their events come,
// so that a press and its release between two frames still reach the frame.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace eng {

class InputBindings {
public:
    struct Button {
        std::vector<SDL_Scancode> keys;
        std::vector<SDL_GameControllerButton> pad;
        bool pointer = false;
    };
    Button jump, doubleJump, back, submit;
    Button up, down, left, right;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTY;
    SDL_GameControllerAxis axisX = SDL_CONTROLLER_AXIS_LEFTX;
    float deadZone = 0.3f;

    // Built-in defaults when the file is missing; unknown names are logged and,
    // when `problems` is given, listed there too ("config/input.json: what").
    static InputBindings load(const std::filesystem::path& file, std::vector<std::string>* problems = nullptr);
    static InputBindings defaults();

    // A device event of this frame: key and controller-button presses of the bound buttons.
    void noteEvent(const SDL_Event& e);
    // The primary pointer went down (a click or the first finger).
    void notePointerPress();

    // The held state from the keyboard, pointer and controllers, and the presses
    // noted since the last read.
    void read(const Uint8* keys, bool pointerHeld, const std::vector<SDL_GameController*>& pads, InputState& out);

private:
    static bool held(const Button& b, const Uint8* keys, bool pointer, const std::vector<SDL_GameController*>& pads);
    static bool binds(const Button& b, SDL_Scancode key) { return std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end(); }
    static bool binds(const Button& b, SDL_GameControllerButton pad) {
        return std::find(b.pad.begin(), b.pad.end(), pad) != b.pad.end();
    }
    Presses m_pressed;
};

}  // namespace eng
