#pragma once
// A carrot: two of the spending currency, in the HUD and in the record at once.
#include "level/pickups/Collectible.h"

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Carrot : public Collectible {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void DestroyCarrot();

protected:
    const char* collectState() const override { return "coll_carrot_collect"; }
    const char* destroyName() const override { return "DestroyCarrot"; }
    void Count() override;
};
