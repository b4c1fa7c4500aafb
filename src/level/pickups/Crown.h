#pragma once
// A crown: a one-off trophy written to the record at once, whatever becomes of
// the level. A ray of light turns behind it.
#include "level/pickups/Collectible.h"

namespace eng {
class Transform;
}
class SavingScript;

class Crown : public Collectible {
public:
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
