#pragma once
// Starts the background music of the scene it is in.
#include "engine/Component.h"

class BackgroundMusic : public eng::Component {
public:
    void onStart() override;
};
