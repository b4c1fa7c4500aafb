/*
 * Collects browser events and gamepad samples, and turns them into one InputState per read(). Key,
 * mouse and touch callbacks registered by listen() update the held keys and the pointer as they
 * arrive, and gather new presses in m_pressed; gamepads are polled inside read() and add their
 * presses to the same place. read() then works out what is held from the bindings, hands the
 * gathered presses over and clears them. The bindings start from defaults() and are overridden by
 * whatever the JSON file names. setScale() has to be kept up to date, since pointer positions are
 * converted when their event arrives.
 */
#include "engine/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/InputFile.h"
#include "engine/Log.h"

namespace eng {
namespace {

// A list present in the JSON replaces the current one entirely, while an absent one leaves it
// alone; an empty list therefore unbinds the action. Unknown names are logged and left out. A
// value of the wrong type throws, which load() catches.
void readButton(const nlohmann::json& j, WebInput::Button& b, const char* keysKey = "keys", const char* padKey = "gamepad") {
    if (j.contains(keysKey)) {
        b.keys.clear();
        for (const auto& k : j[keysKey]) {
            const std::string code = WebInput::codeOf(k.get<std::string>());
            if (code.empty()) Log::info("input.json: unknown key " + k.get<std::string>());
            else b.keys.push_back(code);
        }
    }
    if (j.contains(padKey)) {
        b.pad.clear();
        for (const auto& k : j[padKey]) {
            const int pb = WebInput::padButtonOf(k.get<std::string>());
            if (pb < 0) Log::info("input.json: unknown gamepad button " + k.get<std::string>());
            else b.pad.push_back(pb);
        }
    }
    if (j.contains("pointer")) b.pointer = j["pointer"].get<bool>();
}

WebInput& self(void* user) { return *static_cast<WebInput*>(user); }

}  // namespace

// Looks in the table first, then builds codes for single characters: "w" and "W" both give "KeyW",
// "7" gives "Digit7". A name such as "F1" matches neither and gives an empty string.
std::string WebInput::codeOf(const std::string& name) {
    static const std::pair<const char*, const char*> named[] = {
        {"Space", "Space"},       {"Return", "Enter"},        {"Keypad Enter", "NumpadEnter"}, {"Escape", "Escape"},
        {"AC Back", "BrowserBack"}, {"Up", "ArrowUp"},        {"Down", "ArrowDown"},           {"Left", "ArrowLeft"},
        {"Right", "ArrowRight"},  {"Tab", "Tab"},             {"Backspace", "Backspace"},      {"Left Shift", "ShiftLeft"},
        {"Right Shift", "ShiftRight"}, {"Left Ctrl", "ControlLeft"}, {"Right Ctrl", "ControlRight"}};
    for (const auto& [key, code] : named)
        if (name == key) return code;
    // The cast matters because std::isalpha is undefined for a negative char, which a non-ASCII
    // byte can be.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::string("Key") + char(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) return "Digit" + name;
    return {};
}

// The position in the list is the button's index, so the order must not change: "dpup" gives 12,
// the number defaults() uses for up.
int WebInput::padButtonOf(const std::string& name) {
    // The browser's standard gamepad layout.
    static const char* names[] = {"a", "b", "x", "y", "leftshoulder", "rightshoulder", "lefttrigger", "righttrigger", "back",
                                  "start", "leftstick", "rightstick", "dpup", "dpdown", "dpleft", "dpright", "guide"};
    for (int i = 0; i < int(std::size(names)); ++i)
        if (name == names[i]) return i;
    return -1;
}

int WebInput::padAxisOf(const std::string& name) {
    static const char* names[] = {"leftx", "lefty", "rightx", "righty"};
    for (int i = 0; i < int(std::size(names)); ++i)
        if (name == names[i]) return i;
    return -1;
}

WebInput WebInput::defaults() {
    WebInput b;
    b.jump.keys = {"Space"};
    b.jump.pad = {0};
    b.jump.pointer = true;
    // Copied after jump is complete, so it takes over the key, the pad button and the pointer
    // flag; later changes to one do not affect the other.
    b.doubleJump = b.jump;
    b.up.keys = {"ArrowUp", "KeyW"};
    b.up.pad = {12};
    b.down.keys = {"ArrowDown", "KeyS"};
    b.down.pad = {13};
    b.submit.keys = {"Enter", "NumpadEnter"};
    b.submit.pad = {0};
    b.left.keys = {"ArrowLeft", "KeyA"};
    b.left.pad = {14};
    b.right.keys = {"ArrowRight", "KeyD"};
    b.right.pad = {15};
    b.back.keys = {"Escape", "BrowserBack"};
    b.back.pad = {1, 8};
    return b;
}

WebInput WebInput::load(const std::filesystem::path& file) {
    // Reading on top of the defaults lets a file that names only some actions keep the built-in
    // bindings for the rest.
    WebInput b = defaults();
    std::ifstream in(file);
    if (!in) {
        Log::info("No input bindings at " + file.string() + "; using the built-in ones");
        return b;
    }
    try {
        const nlohmann::json d = nlohmann::json::parse(in);
        readInputFile(d, b, [](const nlohmann::json& j, WebInput::Button& btn, const char* keys, const char* pad) {
            readButton(j, btn, keys, pad);
        }, [](const std::string& name) { return WebInput::padAxisOf(name); });
    } catch (const std::exception& e) {
        Log::info("input.json is not readable (" + std::string(e.what()) + "); using the built-in bindings");
        // A fresh set rather than b, which may be half overwritten when the exception comes.
        return defaults();
    }
    return b;
}

bool WebInput::binds(const Button& b, const std::string& code) {
    return std::find(b.keys.begin(), b.keys.end(), code) != b.keys.end();
}

// The caller decides whether the pointer may count: read() passes false for back and the four
// directions, so a pointer flag on those has no effect there. Pad indexes outside the stored
// buttons are skipped.
bool WebInput::held(const Button& b, bool pointer) const {
    if (b.pointer && pointer) return true;
    for (const std::string& k : b.keys)
        if (std::find(m_keysDown.begin(), m_keysDown.end(), k) != m_keysDown.end()) return true;
    for (const Pad& p : m_pads)
        for (int pb : b.pad)
            if (p.connected && pb >= 0 && pb < int(p.buttons.size()) && p.buttons[size_t(pb)]) return true;
    return false;
}

void WebInput::keyDown(const std::string& code, bool repeat) {
    // A key is listed once however often it repeats. Repeats are added too, so a key still held
    // after the blur handler emptied the list becomes held again, without counting as a new press.
    if (std::find(m_keysDown.begin(), m_keysDown.end(), code) == m_keysDown.end()) m_keysDown.push_back(code);
    if (repeat) return;
    m_pressed.jump |= binds(jump, code);
    m_pressed.doubleJump |= binds(doubleJump, code);
    m_pressed.back |= binds(back, code);
    m_pressed.submit |= binds(submit, code);
}

void WebInput::keyUp(const std::string& code) {
    m_keysDown.erase(std::remove(m_keysDown.begin(), m_keysDown.end(), code), m_keysDown.end());
}

void WebInput::notePointerPress() {
    m_pressed.pointer = true;
    m_pressed.jump |= jump.pointer;
    m_pressed.doubleJump |= doubleJump.pointer;
    m_pressed.submit |= submit.pointer;
}

void WebInput::setScale(float ratio, float bufferHeight) {
    m_ratio = ratio;
    m_height = bufferHeight;
}

// The position is taken first because a touch may arrive with no move before it. While the pointer
// is already down, a further press only moves it.
void WebInput::pointerDown(float cssX, float cssY) {
    pointerMove(cssX, cssY);
    if (m_pointerDown) return;
    m_pointerDown = true;
    notePointerPress();
}

// Scales to buffer pixels and flips y. With a ratio of 2 and a buffer 1440 high, the CSS point
// (100, 50) becomes (200, 1340).
void WebInput::pointerMove(float cssX, float cssY) { m_pointer = {cssX * m_ratio, m_height - cssY * m_ratio}; }

void WebInput::pointerUp() { m_pointerDown = false; }

void WebInput::readPads() {
    // The browser's pad data is a snapshot that has to be sampled before any pad is queried. If
    // sampling fails, the pads keep their previous state.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = std::max(0, emscripten_get_num_gamepads());
    // Resizing keeps the surviving pads' buttons from the last sample, which the edge test below
    // compares against.
    m_pads.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        EmscriptenGamepadEvent g;
        Pad& pad = m_pads[size_t(i)];
        if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected) {
            // Clears the remembered buttons as well, so nothing stays held after unplugging; a
            // button already down when the pad returns counts as a new press.
            pad = {};
            continue;
        }
        pad.connected = true;
        for (int b = 0; b < int(pad.buttons.size()); ++b) {
            // Buttons the pad does not have read as released.
            const bool now = b < g.numButtons && g.digitalButton[b];
            // A pad button's press is an edge between two samples.
            if (now && !pad.buttons[size_t(b)]) {
                const auto bound = [b](const Button& x) { return std::find(x.pad.begin(), x.pad.end(), b) != x.pad.end(); };
                m_pressed.jump |= bound(jump);
                m_pressed.doubleJump |= bound(doubleJump);
                m_pressed.back |= bound(back);
                m_pressed.submit |= bound(submit);
            }
            pad.buttons[size_t(b)] = now;
        }
        for (int a = 0; a < int(pad.axes.size()); ++a) pad.axes[size_t(a)] = a < g.numAxes ? float(g.axis[a]) : 0.0f;
    }
}

void WebInput::read(InputState& out) {
    // Comes first so that pad presses found in this sample are in m_pressed before it is copied
    // out and cleared.
    readPads();
    out.jump = held(jump, m_pointerDown);
    out.doubleJump = held(doubleJump, m_pointerDown);
    out.back = held(back, false);
    out.submit = held(submit, m_pointerDown);
    out.pressed = m_pressed;
    // Cleared right after the copy, so a press is reported by exactly one read() even when its key
    // is already up again.
    m_pressed = {};
    // Keys and pad buttons give whole steps, and opposite directions held together cancel to 0.
    float v = 0;
    if (held(up, false)) v += 1;
    if (held(down, false)) v -= 1;
    float h = 0;
    if (held(right, false)) h += 1;
    if (held(left, false)) h -= 1;
    for (const Pad& p : m_pads) {
        if (!p.connected) continue;
        // Stick y grows downwards; the game's axis grows upwards.
        const float a = -p.axes[size_t(std::clamp(axis, 0, 3))];
        // A stick counts only beyond the dead zone and only when it is stronger than the value so
        // far. With a dead zone of 0.3, a tilt of 0.2 is ignored; two pads at 0.5 and -0.8 give
        // -0.8.
        if (std::abs(a) > deadZone && std::abs(a) > std::abs(v)) v = std::clamp(a, -1.0f, 1.0f);
        // The axis index is clamped to the four stored ones, so a configured 7 reads axis 3
        // instead of running past the array.
        const float b = p.axes[size_t(std::clamp(axisX, 0, 3))];
        if (std::abs(b) > deadZone && std::abs(b) > std::abs(h)) h = std::clamp(b, -1.0f, 1.0f);
    }
    out.vertical = std::clamp(v, -1.0f, 1.0f);
    out.horizontal = std::clamp(h, -1.0f, 1.0f);
    out.pointer = m_pointerDown;
    out.pointerPos = m_pointer;
}

// The callbacks keep this object's address as their user data, so it must neither move nor be
// destroyed while they are registered. Bindings have to be in this very object; a copy made later
// receives no events.
void WebInput::listen(const std::string& canvas) {
    const char* target = canvas.c_str();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    [](int, const EmscriptenKeyboardEvent* e, void* user) -> EM_BOOL {
                                        self(user).keyDown(e->code, e->repeat);
                                        // The browser's own keys (reload, tools) keep working.
                                        const std::string code = e->code;
                                        // Returning true stops the browser's own reaction. "F5"
                                        // and "F12" start with F and have at most three
                                        // characters, so they pass through, while "KeyF" does not
                                        // match. Combinations with Ctrl or Meta pass through too.
                                        // The key is recorded in either case.
                                        return !(code.rfind("F", 0) == 0 && code.size() <= 3) && !e->ctrlKey && !e->metaKey;
                                    });
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                  [](int, const EmscriptenKeyboardEvent* e, void* user) -> EM_BOOL {
                                      self(user).keyUp(e->code);
                                      return false;
                                  });
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                 [](int, const EmscriptenFocusEvent*, void* user) -> EM_BOOL {
                                     // Keys let go while the page had no focus would stay held.
                                     self(user).m_keysDown.clear();
                                     // The pointer is released as well, since its release may also
                                     // happen where the page does not see it.
                                     self(user).pointerUp();
                                     return false;
                                 });
    emscripten_set_mousedown_callback(target, this, true, [](int, const EmscriptenMouseEvent* e, void* user) -> EM_BOOL {
        if (e->button == 0) self(user).pointerDown(float(e->targetX), float(e->targetY));
        return true;
    });
    emscripten_set_mousemove_callback(target, this, true, [](int, const EmscriptenMouseEvent* e, void* user) -> EM_BOOL {
        self(user).pointerMove(float(e->targetX), float(e->targetY));
        return false;
    });
    // Registered on the window, unlike the press, so that a button let go outside the canvas still
    // ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    [](int, const EmscriptenMouseEvent* e, void* user) -> EM_BOOL {
                                        if (e->button == 0) self(user).pointerUp();
                                        return false;
                                    });
    // The first finger down is the pointer until it lifts; a touch makes no mouse events too.
    emscripten_set_touchstart_callback(target, this, true, [](int, const EmscriptenTouchEvent* e, void* user) -> EM_BOOL {
        WebInput& in = self(user);
        for (int i = 0; i < e->numTouches; ++i)
            if (e->touches[i].isChanged && !in.m_pointerDown) {
                // The finger's identifier is stored so that moves and lifts of other fingers can
                // be told apart; a second finger finds the pointer down and is ignored.
                in.m_finger = e->touches[i].identifier;
                in.pointerDown(float(e->touches[i].targetX), float(e->touches[i].targetY));
            }
        return true;
    });
    emscripten_set_touchmove_callback(target, this, true, [](int, const EmscriptenTouchEvent* e, void* user) -> EM_BOOL {
        WebInput& in = self(user);
        for (int i = 0; i < e->numTouches; ++i)
            if (e->touches[i].isChanged && in.m_pointerDown && e->touches[i].identifier == in.m_finger)
                in.pointerMove(float(e->touches[i].targetX), float(e->touches[i].targetY));
        return true;
    });
    // Shared by touch end and touch cancel, so a touch the system interrupts releases the pointer
    // just as a lifted finger does.
    const auto lift = [](int, const EmscriptenTouchEvent* e, void* user) -> EM_BOOL {
        WebInput& in = self(user);
        for (int i = 0; i < e->numTouches; ++i)
            if (e->touches[i].isChanged && in.m_pointerDown && e->touches[i].identifier == in.m_finger) in.pointerUp();
        return true;
    };
    emscripten_set_touchend_callback(target, this, true, lift);
    emscripten_set_touchcancel_callback(target, this, true, lift);
}

}  // namespace eng
