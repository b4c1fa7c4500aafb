#pragma once
// A coin: one of the building currency, in the HUD and in the record at once, with its chime.
#include "level/pickups/Collectible.h"

class Coin : public Collectible {
public:
    void DestroyCoin();
    void preload() override;

protected:
    const char* collectState() const override { return "coll_coin_collect"; }
    const char* destroyName() const override { return "DestroyCoin"; }
    void Count() override;
    void AfterCollect() override;
};
