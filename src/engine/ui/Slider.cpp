/*
 * Keeps a slider's value inside its range and mirrors it into the anchors of the fill and handle
 * rectangles on each update. Changes go through setValue, which clamps, rounds and raises
 * onValueChanged only when the stored value differs. Dragging arrives from UiEvents as a fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace eng {

void Slider::setValue(float v) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == m_value) return;
    m_value = v;
    onValueChanged.raise(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::of(gameObject()).interactable;
}

void Slider::onAfterUpdate() {
    // Ranges change under a value (a house's level bar): keep it inside.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // setValue clamps, so handing the old value back pulls it inside and raises the event: 7
    // becomes 5 when maxValue drops from 10 to 5.
    if (m_value < lo || m_value > hi) setValue(m_value);
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
    }
}

void Slider::onDisable() { UiEvents::forget(this); }

}  // namespace eng
