#pragma once
// A UI button: clicked when the pointer goes down and up on it while it and every
// canvas group above it are interactable. Its image shows the normal, pressed or
// disabled look: the sprites set here, or else the clips "normal", "pressed" and
// "disabled" of the image's sheet.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"

namespace eng {

class Image;

class Button : public Copyable<Button> {
public:
    bool interactable = true;
    Event<> onClick;
    Image* targetGraphic = nullptr;  // own Image when not set
    Sprite normalSprite, pressedSprite, disabledSprite;

    bool isPressed() const { return m_pressed; }
    // Interactable here and in every canvas group above.
    bool isInteractable() const;
    // What a completed tap does (also for tests and scripted input).
    void click();
    // A pointer went down on it while it is switched off.
    void tapWhileOff();
    // The sound of a press, filled by the game: true for a click, false for the
    // dull press of a button that is switched off. Empty: no sound.
    static inline std::function<void(bool)> PressSound;

    void onCreate() override;
    void onAfterUpdate() override;  // keeps the look in step with the state
    void onDisable() override;

    // Pointer handling (UiEvents).
    void setPressed(bool pressed) { m_pressed = pressed; }

    Button() = default;
    Button(const Button& o) : Copyable<Button>(o), interactable(o.interactable), normalSprite(o.normalSprite),
        pressedSprite(o.pressedSprite), disabledSprite(o.disabledSprite) {}

private:
    bool m_pressed = false;
};

}  // namespace eng
