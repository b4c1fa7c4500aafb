#pragma once
// The layout of input.json, the same for every frontend: the keys and gamepad buttons each
// of the game's buttons answers to ("buttons", "back") and the two axes ("axes"). A frontend
// passes how it reads one button's names into its own codes and how it names a gamepad axis.
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace eng {

// readButton(entry, button, keysKey, padKey) fills one button from its entry; axisOf(name)
// answers the gamepad axis of that name, or -1 for one it does not know.
template <typename Bindings, typename ReadButton, typename AxisOf>
void readInputFile(const nlohmann::json& d, Bindings& b, ReadButton readButton, AxisOf axisOf) {
    const auto buttons = d.value("buttons", nlohmann::json::object());
    if (buttons.contains("Jump")) readButton(buttons["Jump"], b.jump, "keys", "gamepad");
    if (buttons.contains("DoubleJump")) readButton(buttons["DoubleJump"], b.doubleJump, "keys", "gamepad");
    if (buttons.contains("Submit")) readButton(buttons["Submit"], b.submit, "keys", "gamepad");
    if (d.contains("back")) readButton(d["back"], b.back, "keys", "gamepad");
    const auto axes = d.value("axes", nlohmann::json::object());
    const auto axis = [&](const nlohmann::json& a, auto& into) {
        if (!a.contains("gamepadAxis")) return;
        if (const int ax = axisOf(a["gamepadAxis"].template get<std::string>()); ax >= 0)
            into = static_cast<std::remove_reference_t<decltype(into)>>(ax);
    };
    if (axes.contains("Vertical")) {
        const auto& v = axes["Vertical"];
        readButton(v, b.up, "positive", "gamepadPositive");
        readButton(v, b.down, "negative", "gamepadNegative");
        axis(v, b.axis);
        b.deadZone = v.value("deadZone", b.deadZone);
    }
    if (axes.contains("Horizontal")) {
        const auto& h = axes["Horizontal"];
        readButton(h, b.right, "positive", "gamepadPositive");
        readButton(h, b.left, "negative", "gamepadNegative");
        axis(h, b.axisX);
    }
}

}  // namespace eng
