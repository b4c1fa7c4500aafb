/*
 * Copies a Health's hit points to a slider, only when updateSlider is called and both are set.
 */
#include "level/health/HealthSliderController.h"

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "level/health/Health.h"

void HealthSliderController::onCreate() {
    if (!health) health = gameObject().getComponent<Health>();
}

void HealthSliderController::updateSlider() {
    if (health && sliderHealth) sliderHealth->setValue(float(health->health));
}
