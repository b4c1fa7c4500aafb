#pragma once
// The map's free-coins badge beside the coin counter, a shortcut to the
// store's free packs. It is there only once more than four levels are done:
// a beginner meets the store when a skin asks for more coins than held.
#include "engine/Component.h"

class FreeCoinsOffer : public eng::Component {
public:
    static constexpr int kShownAfter = 4;  // completed levels
    static bool shouldShow(int completedLvls) { return completedLvls > kShownAfter; }
    void onStart() override;
};
