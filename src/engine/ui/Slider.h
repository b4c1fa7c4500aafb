#pragma once
// A UI slider between minValue and maxValue. The fill rectangle's right anchor
// follows the value; with `interactable` the pointer drags it.
#include "engine/Component.h"
#include "engine/Event.h"

namespace eng {

class RectTransform;

class Slider : public Copyable<Slider> {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = false;
    RectTransform* fillRect = nullptr;    // stretched from the left
    RectTransform* handleRect = nullptr;  // placed at the value
    Event<float> onValueChanged;

    float value() const { return m_value; }
    void setValue(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

    void onAfterUpdate() override;  // places the fill and the handle
    void onDisable() override;
    bool isInteractable() const;

    Slider() = default;
    Slider(const Slider& o) : Copyable<Slider>(o), minValue(o.minValue), maxValue(o.maxValue),
        wholeNumbers(o.wholeNumbers), interactable(o.interactable), m_value(o.m_value) {}

private:
    float m_value = 0;
};

}  // namespace eng
