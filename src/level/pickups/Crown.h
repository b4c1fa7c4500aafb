#pragma once
// A crown: a one-off trophy written to the record at once, whatever becomes of
// the level. A ray of light turns behind it.
#include "level/pickups/Collectible.h"

namespace eng {
class Transform;
}
class SavingScript;

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Crown : public Collectible {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    SavingScript* savingScript = nullptr;
    eng::Transform* sunRay = nullptr;
    int idx = 0;
    float rotationSpeed = 5;

    void DestroyCrown();

    void onStart() override;
    void onUpdate() override;

protected:
    const char* collectState() const override { return "coll_crown_collect"; }
    const char* destroyName() const override { return "DestroyCrown"; }
    void Count() override;
};
