#pragma once
// A star: counted in the HUD; the record gets the level's stars only when the level is won.
#include "level/pickups/Collectible.h"

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Star : public Collectible {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void DestroyStar();

protected:
    const char* collectState() const override { return "coll_star_collect"; }
    const char* destroyName() const override { return "DestroyStar"; }
    void Count() override;
};
