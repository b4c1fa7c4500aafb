#pragma once
// A star: counted in the HUD; the record gets the level's stars only when the level is won.
#include "engine/PrefabBuild.h"
#include "level/pickups/Collectible.h"

class Star : public Collectible {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void destroyStar();

protected:
    const char* collectState() const override { return "coll_star_collect"; }
    const char* destroyName() const override { return "DestroyStar"; }
    void count() override;
};
