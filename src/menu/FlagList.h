#pragma once
// The map's flags in path order: entry n is the flag of level n.
#include <vector>

#include "engine/Component.h"

class MapFlag;

class FlagList : public eng::Component {
public:
    static inline FlagList* Instance = nullptr;
    std::vector<MapFlag*> waypoints;

    MapFlag* at(int level) const {
        return level >= 0 && size_t(level) < waypoints.size() ? waypoints[size_t(level)] : nullptr;
    }
    void onCreate() override { Instance = this; }
    void onDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
