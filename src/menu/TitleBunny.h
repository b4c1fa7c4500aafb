#pragma once
// The title's running bunny (a UI image): once told to move it runs straight
// from origPos to endPos at speed × 100 units a second.
#include "engine/Component.h"
#include "engine/Math.h"

class TitleBunny : public eng::Copyable<TitleBunny> {
public:
    eng::Vec2 endPos, origPos;
    float speed = 0.5f;
    bool canMove = false;

    void resetPosition();
    void onUpdate() override;
};
