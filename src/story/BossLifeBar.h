#pragma once
// The boss's life bar of a castle fight: an iron-framed bar at the top of the
// screen (pixel art of ui/boss_lifebar) whose fill follows the boss's health.
// It shows and hides by its animation
// ("BossHudShowLifebar" / "BossHudHideLifebar"); the castle's door plays them.
#include "engine/Component.h"

namespace eng {
class Image;
}
class Health;

class BossLifeBar : public eng::Component {
public:
    Health* health = nullptr;
    eng::Image* fill = nullptr;

    // The panel on a canvas of its own under `owner`, hidden until shown.
    static BossLifeBar& build(eng::GameObject& owner);

    void onUpdate() override;
    // The boss goes away with its death: the bar shows its health one last time and keeps that (empty) fill.
    void forgetBoss() {
        onUpdate();
        health = nullptr;
    }
};
