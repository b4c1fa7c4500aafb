#pragma once
// Device controls behind the game's actions, read from assets/config/input.json:
// keys (SDL key names), the pointer, game-controller buttons and an axis for
// "Jump", "DoubleJump", the "Vertical" and "Horizontal" axes and the back key.
#include <SDL.h>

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
    Button jump, doubleJump, back;
    Button up, down, left, right;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTY;
    SDL_GameControllerAxis axisX = SDL_CONTROLLER_AXIS_LEFTX;
    float deadZone = 0.3f;

    // Built-in defaults when the file is missing; unknown names are logged.
    static InputBindings load(const std::filesystem::path& file);
    static InputBindings defaults();

    // The held state from the keyboard, pointer and controllers.
    void read(const Uint8* keys, bool pointerHeld, const std::vector<SDL_GameController*>& pads, InputState& out) const;

private:
    static bool held(const Button& b, const Uint8* keys, bool pointer, const std::vector<SDL_GameController*>& pads);
};

}  // namespace eng
