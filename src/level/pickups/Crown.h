#pragma once
// A crown: a one-off trophy written to the record at once, whatever becomes of
// the level. A ray of light turns behind it.
#include "engine/PrefabBuild.h"
#include "level/pickups/Collectible.h"

namespace eng {
class Transform;
}
class SavingScript;

class Crown : public Collectible {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Crown>& fields();
    SavingScript* savingScript = nullptr;
    eng::Transform* sunRay = nullptr;
    int idx = 0;
    float rotationSpeed = 5;

    void destroyCrown();

    void onStart() override;
    void onUpdate() override;

protected:
    const char* collectState() const override { return "coll_crown_collect"; }
    const char* destroyName() const override { return "DestroyCrown"; }
    void count() override;
};
