#pragma once
// The village: its house sites in list order (a house's list index is what a
// chick stores) and its chicks in creation order. At the start it makes the
// chicks of the record, then turns the queue into chicks one by one, and moves
// chicks without a house into the first houses with room.
#include <vector>

#include "engine/Component.h"

namespace eng {
class GameObject;
}
class ChickBody;
class HouseSite;

class VillageController : public eng::Component {
public:
    static inline VillageController* Instance = nullptr;

    std::vector<HouseSite*> buildings;
    std::vector<ChickBody*> chicks;
    eng::GameObject* chickTemplate = nullptr;
    eng::GameObject* heartTemplate = nullptr;
    int chicksPopulationOnStart = 0;
    float floorLine = -114.5f;  // where chicks without a house appear
    // Spawn box of queued chicks: integers in [-25, 24] around the centre, above the floor.
    float spawnHeight = -60;

    void populateChicksArray();
    eng::Routine addChicksFromQueue();
    void assignChicksToBuildings();
    void countMaxChicks();
    void countBuiltHouses();

    HouseSite* houseAt(int buildingIdx) const;
    // Counts a chick into a house; `heart` makes the moving-in heart.
    void moveIn(ChickBody& chick, HouseSite& house, bool heart);
    int assignedCount() const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    ChickBody& makeChick(float x, float y, int idx);
};
