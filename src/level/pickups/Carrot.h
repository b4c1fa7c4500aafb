#pragma once
// A carrot: two of the spending currency, in the HUD and in the record at once.
#include "engine/PrefabBuild.h"
#include "level/pickups/Collectible.h"

class Carrot : public Collectible {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void destroyCarrot();

protected:
    const char* collectState() const override { return "coll_carrot_collect"; }
    const char* destroyName() const override { return "DestroyCarrot"; }
    void count() override;
};
