#pragma once
// Shakes the object it sits on at random for a while; started class-wide.
#include "engine/Component.h"
#include "engine/Math.h"

class ScreenShake : public eng::Component {
public:
    static ScreenShake* instance;
    eng::Vec3 originalPos;

    static void shake(float duration, float amount);

    void onCreate() override;
    void onDestroy() override;

private:
    eng::Routine shake(double end, float amount);
};
