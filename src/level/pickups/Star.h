#pragma once
// A star: counted in the HUD; the record gets the level's stars only when the level is won.
#include "level/pickups/Collectible.h"

class Star : public Collectible {
public:
    void DestroyStar();

protected:
    const char* collectState() const override { return "coll_star_collect"; }
    const char* destroyName() const override { return "DestroyStar"; }
    void Count() override;
};
