#pragma once
// The village picture in the time of day of the player's clock: morning
// (5-10 h), day (10-17 h), evening (17-20 h) and night. Under the picture the
// ground carries on: copies of it lower by whole steps of `groundRepeat` rows,
// behind it, so a screen taller than the picture's shape shows earth, not a band.
#include <string>

#include "engine/Component.h"

class VillageSky : public eng::Component {
public:
    std::string folder = "ui/village/village_";
    float groundRepeat = 24;  // art pixels
    int groundCopies = 3;
    static const char* partOfDay(int localHour);
    static int localHourNow();
    void onCreate() override;
    std::string shown;
};
