#pragma once
// The village picture in the time of day of the player's clock: morning
// (5-10 h), day (10-17 h), evening (17-20 h) and night.
#include <string>

#include "engine/Component.h"

class VillageSky : public eng::Component {
public:
    std::string folder = "ui/village/village_";
    static const char* partOfDay(int localHour);
    static int localHourNow();
    void onCreate() override;
    std::string shown;
};
