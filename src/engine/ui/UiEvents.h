#pragma once
// The frame's UI pointer handling: press, release and click of buttons, drags of
// sliders. Runs once per frame from the first canvas that updates.
namespace eng {

class Button;
class Slider;

class UiEvents {
public:
    static void process();
    static void reset();
    static Button* pressedButton();
    // A button or slider going away lets go of the pointer.
    static void forget(const void* element);
};

}  // namespace eng
