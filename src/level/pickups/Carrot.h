#pragma once
// A carrot: two of the spending currency, in the HUD and in the record at once.
#include "level/pickups/Collectible.h"

class Carrot : public Collectible {
public:
    void DestroyCarrot();

protected:
    const char* collectState() const override { return "coll_carrot_collect"; }
    const char* destroyName() const override { return "DestroyCarrot"; }
    void Count() override;
};
