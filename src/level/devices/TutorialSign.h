#pragma once
// A sign that stops the game once and shows its explanation window until the
// player taps.
#include "engine/Component.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

class TutorialSign : public eng::Component {
public:
    eng::GameObject* windowToShow = nullptr;
    int showed = 0;

    void StopTime();

    void onTriggerEnter(eng::Collider& other) override;
};
