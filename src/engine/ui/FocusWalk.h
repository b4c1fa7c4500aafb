#pragma once
// Moving a focus between buttons with the arrows: the next button is the nearest
// one lying the way the arrow points on screen (a row answers Left/Right, a
// column Up/Down), preferring buttons in line with the one focused now.
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Button;

// Whether a button can take the focus: on, interactable, and not under its
// window's switched-off canvas groups.
bool focusable(const Button* b);

// The button from `from` in direction `dir` (screen axes, y up) among `buttons`
// that pass `usable` (focusable when empty); null when none lies that way.
Button* focusToward(const std::vector<Button*>& buttons, const Button* from, Vec2 dir,
                    const std::function<bool(const Button*)>& usable = {});

}  // namespace eng
