#pragma once
// A slowly turning background that also starts the menu battle music.
#include "engine/Component.h"

class BackgroundRotation : public eng::Component {
public:
    float speed = 0;
    void onStart() override;
    void onUpdate() override;
};
