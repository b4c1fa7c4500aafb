/*
 * Turns keyboard, gamepad and pointer input into the InputState the game reads. Bindings start
 * from a built-in set, and a JSON file can replace them entry by entry. Presses arrive as events
 * and gather in m_pressed, while held buttons and axes are sampled when read runs. That call also
 * hands over the gathered presses and empties the store, so the events of a frame have to be noted
 * before it.
 */
#include "engine/sdl/InputBindings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/InputFile.h"
#include "engine/Log.h"

namespace eng {
namespace {

constexpr const char* kShown = "config/input.json";

// Where the problems of the file being read go besides the log (the content check's list).
std::vector<std::string>* s_problems = nullptr;

// Logs the first text and, while load has a list set, adds the second to it under the fixed name
// in kShown, whatever path was opened.
void problem(const std::string& logLine, const std::string& what) {
    Log::info(logLine);
    if (s_problems) s_problems->push_back(std::string(kShown) + ": " + what);
}

// A list present in the JSON replaces the old one whole, and an absent one leaves the binding as
// it was. Unknown names are reported and skipped, so a list holding nothing else leaves the button
// with no keys. A value of the wrong type throws, which load catches.
void readButton(const nlohmann::json& j, InputBindings::Button& b, const char* keysKey = "keys",
                const char* padKey = "gamepad") {
    if (j.contains(keysKey)) {
        b.keys.clear();
        for (const auto& k : j[keysKey]) {
            const SDL_Scancode sc = SDL_GetScancodeFromName(k.get<std::string>().c_str());
            if (sc == SDL_SCANCODE_UNKNOWN) problem("input.json: unknown key " + k.get<std::string>(), "unknown key " + k.get<std::string>());
            else b.keys.push_back(sc);
        }
    }
    if (j.contains(padKey)) {
        b.pad.clear();
        for (const auto& k : j[padKey]) {
            const SDL_GameControllerButton pb = SDL_GameControllerGetButtonFromString(k.get<std::string>().c_str());
            if (pb == SDL_CONTROLLER_BUTTON_INVALID)
                problem("input.json: unknown gamepad button " + k.get<std::string>(), "unknown gamepad button " + k.get<std::string>());
            else b.pad.push_back(pb);
        }
    }
    if (j.contains("pointer")) b.pointer = j["pointer"].get<bool>();
}

}  // namespace

InputBindings InputBindings::defaults() {
    InputBindings b;
    b.jump.keys = {SDL_SCANCODE_SPACE};
    b.jump.pad = {SDL_CONTROLLER_BUTTON_A};
    b.jump.pointer = true;
    // Copies jump as it stands here, so jump has to be filled in first.
    b.doubleJump = b.jump;
    b.up.keys = {SDL_SCANCODE_UP, SDL_SCANCODE_W};
    b.up.pad = {SDL_CONTROLLER_BUTTON_DPAD_UP};
    b.down.keys = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S};
    b.down.pad = {SDL_CONTROLLER_BUTTON_DPAD_DOWN};
    b.submit.keys = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
    b.submit.pad = {SDL_CONTROLLER_BUTTON_A};
    b.left.keys = {SDL_SCANCODE_LEFT, SDL_SCANCODE_A};
    b.left.pad = {SDL_CONTROLLER_BUTTON_DPAD_LEFT};
    b.right.keys = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D};
    b.right.pad = {SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    b.back.keys = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK};
    b.back.pad = {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK};
    return b;
}

InputBindings InputBindings::load(const std::filesystem::path& file, std::vector<std::string>* problems) {
    // Clears s_problems on every way out of load, so the pointer never outlives the caller's list.
    struct Sink {
        explicit Sink(std::vector<std::string>* p) { s_problems = p; }
        ~Sink() { s_problems = nullptr; }
    } sink(problems);
    InputBindings b = defaults();
    std::ifstream in(file);
    if (!in) {
        problem("No input bindings at " + file.string() + "; using the built-in ones", "missing; the built-in bindings are used");
        return b;
    }
    try {
        const nlohmann::json d = nlohmann::json::parse(in);
        readInputFile(d, b, [](const nlohmann::json& j, InputBindings::Button& btn, const char* keys, const char* pad) {
            readButton(j, btn, keys, pad);
        }, [](const std::string& name) {
            // SDL's invalid axis is passed on as -1.
            const auto ax = SDL_GameControllerGetAxisFromString(name.c_str());
            return ax == SDL_CONTROLLER_AXIS_INVALID ? -1 : int(ax);
        });
    } catch (const std::exception& e) {
        problem("input.json is not readable (" + std::string(e.what()) + "); using the built-in bindings",
                "not readable (" + std::string(e.what()) + "); the built-in bindings are used");
        // A fresh set, because b may already hold part of the file when the exception comes.
        return defaults();
    }
    return b;
}

// One source is enough. A null keys array skips the keyboard, and an empty pads list skips the
// gamepads.
bool InputBindings::held(const Button& b, const Uint8* keys, bool pointer, const std::vector<SDL_GameController*>& pads) {
    if (b.pointer && pointer) return true;
    if (keys)
        for (SDL_Scancode k : b.keys)
            if (keys[k]) return true;
    for (SDL_GameController* p : pads)
        for (SDL_GameControllerButton pb : b.pad)
            if (SDL_GameControllerGetButton(p, pb)) return true;
    return false;
}

void InputBindings::noteEvent(const SDL_Event& e) {
    // One control may serve several actions: with the built-in set, gamepad A marks jump,
    // doubleJump and submit together. The |= keeps presses noted earlier in the frame.
    auto note = [this](auto control) {
        m_pressed.jump |= binds(jump, control);
        m_pressed.doubleJump |= binds(doubleJump, control);
        m_pressed.back |= binds(back, control);
        m_pressed.submit |= binds(submit, control);
    };
    // Key repeats are dropped, so holding a key counts as one press.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) note(e.key.keysym.scancode);
    else if (e.type == SDL_CONTROLLERBUTTONDOWN) note(SDL_GameControllerButton(e.cbutton.button));
}

void InputBindings::notePointerPress() {
    m_pressed.pointer = true;
    m_pressed.jump |= jump.pointer;
    m_pressed.doubleJump |= doubleJump.pointer;
    m_pressed.submit |= submit.pointer;
}

// A tap that starts and ends between two calls is missing from the held values but still shows in
// out.pressed. A second call in the same frame would find the presses gone.
void InputBindings::read(const Uint8* keys, bool pointerHeld, const std::vector<SDL_GameController*>& pads,
                         InputState& out) {
    out.jump = held(jump, keys, pointerHeld, pads);
    out.doubleJump = held(doubleJump, keys, pointerHeld, pads);
    // Passing false keeps a held pointer from triggering back or the directions, whatever their
    // pointer flag says.
    out.back = held(back, keys, false, pads);
    out.submit = held(submit, keys, pointerHeld, pads);
    out.pressed = m_pressed;
    m_pressed = {};
    float v = 0;
    if (held(up, keys, false, pads)) v += 1;
    if (held(down, keys, false, pads)) v -= 1;
    for (SDL_GameController* p : pads) {
        // Stick y grows downwards; the game's axis grows upwards.
        const float a = -float(SDL_GameControllerGetAxis(p, axis)) / 32767.0f;
        // The strongest input wins: a stick counts only beyond deadZone and when it exceeds the
        // value so far. With Up held v is 1, so a raw -16384 (about 0.5) changes nothing; with Up
        // and Down both held v is 0 and the stick decides. The clamp is needed because raw -32768
        // gives slightly more than 1.
        if (std::abs(a) > deadZone && std::abs(a) > std::abs(v)) v = std::clamp(a, -1.0f, 1.0f);
    }
    out.vertical = std::clamp(v, -1.0f, 1.0f);
    // Same rule as the vertical axis, without the sign change, since stick x already grows to the
    // right.
    float h = 0;
    if (held(right, keys, false, pads)) h += 1;
    if (held(left, keys, false, pads)) h -= 1;
    for (SDL_GameController* p : pads) {
        const float a = float(SDL_GameControllerGetAxis(p, axisX)) / 32767.0f;
        if (std::abs(a) > deadZone && std::abs(a) > std::abs(h)) h = std::clamp(a, -1.0f, 1.0f);
    }
    out.horizontal = std::clamp(h, -1.0f, 1.0f);
}

}  // namespace eng
