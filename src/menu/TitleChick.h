#pragma once
// One of the three chicks that fly over the title: woken by activateChick, it
// flaps from origPos to endPos and then hovers there with a small bob. (The
// village's own chicks are the village's; these only decorate the title.)
#include "engine/Component.h"
#include "engine/Math.h"

class TitleChick : public eng::Copyable<TitleChick> {
public:
    eng::Vec2 origPos, endPos;
    float speed = 400;  // canvas units per second
    bool canMove = false;

    void activateChick();
    void resetPosition();
    void onUpdate() override;

private:
    float m_bob = 0;
};
