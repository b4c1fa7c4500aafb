#pragma once
// The page's devices as the frame's InputState: keyboard, mouse, touch and
// gamepads from the browser's events, through the same actions and names as the
// desktop (assets/config/input.json; its key names are turned into the browser's
// key codes). A press and its release between two frames still reach the frame.
// Coordinates come in CSS pixels and go out in drawing-buffer pixels, origin
// bottom-left, as the game wants.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace eng {

class WebInput {
public:
    struct Button {
        std::vector<std::string> keys;  // KeyboardEvent.code values
        std::vector<int> pad;           // standard gamepad button indexes
        bool pointer = false;
    };
    Button jump, doubleJump, back, submit;
    Button up, down, left, right;
    int axis = 1, axisX = 0;            // standard gamepad axes
    float deadZone = 0.3f;

    // Built-in defaults when the file is missing; unknown names are logged.
    static WebInput load(const std::filesystem::path& file);
    static WebInput defaults();
    // The browser's code for one of input.json's key names ("Space", "Return", "W"); empty when none.
    static std::string codeOf(const std::string& keyName);
    static int padButtonOf(const std::string& name);  // -1 when unknown
    static int padAxisOf(const std::string& name);

    // Starts listening: touch and mouse on the canvas, keys on the window.
    void listen(const std::string& canvas);
    // Drawing-buffer pixels per CSS pixel, and the buffer's height, for coordinates.
    void setScale(float ratio, float bufferHeight);
    // Fills `out` with what is held now and what was pressed since the last read.
    void read(InputState& out);

    // Event side (the callbacks call these; tests may too).
    void keyDown(const std::string& code, bool repeat);
    void keyUp(const std::string& code);
    void pointerDown(float cssX, float cssY);
    void pointerMove(float cssX, float cssY);
    void pointerUp();

private:
    bool held(const Button& b, bool pointer) const;
    static bool binds(const Button& b, const std::string& code);
    void notePointerPress();
    void readPads();

    Presses m_pressed;
    std::vector<std::string> m_keysDown;
    bool m_pointerDown = false;
    long m_finger = 0;
    Vec2 m_pointer;
    float m_ratio = 1, m_height = 720;
    struct Pad {
        std::array<bool, 18> buttons{};
        std::array<float, 4> axes{};
        bool connected = false;
    };
    std::vector<Pad> m_pads;
};

}  // namespace eng
