#pragma once
// The ways out of the village and the furnishing room until those scenes get
// their own screens: the village's map button and back button (which brings
// the title back), and the room's way back to the village.
#include <string>

#include "engine/Component.h"

class VillageNavigation : public eng::Component {
public:
    std::string kind = "village";  // "village" or "furnishing"

    void ButtonMap();
    void ButtonBack();
    void onUpdate() override;
};
