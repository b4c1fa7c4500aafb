#pragma once
// A coin: one of the building currency, in the HUD and in the record at once, with its chime.
#include "engine/PrefabBuild.h"
#include "level/pickups/Collectible.h"

class Coin : public Collectible {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void destroyCoin();
    void preload() override;

protected:
    const char* collectState() const override { return "coll_coin_collect"; }
    const char* destroyName() const override { return "DestroyCoin"; }
    void count() override;
    void afterCollect() override;
};
