#pragma once
// Starts the background music of the scene it is in.
#include "engine/Component.h"

class BGM : public eng::Component {
public:
    void onStart() override;
};
