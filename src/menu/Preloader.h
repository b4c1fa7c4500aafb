#pragma once
// The start scene: a tenth of a second after it comes up it loads the village
// directly, without the loading screen (whose cover it never showed).
#include "engine/Component.h"

class Preloader : public eng::Component {
public:
    static constexpr float kDelay = 0.1f;
    static constexpr int kVillageScene = 1;
    void onStart() override;

private:
    eng::Routine loadVillage();
};
