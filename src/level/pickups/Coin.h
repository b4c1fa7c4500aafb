#pragma once
// A coin: one of the building currency, in the HUD and in the record at once, with its chime.
#include "level/pickups/Collectible.h"

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class Coin : public Collectible {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    void DestroyCoin();
    void preload() override;

protected:
    const char* collectState() const override { return "coll_coin_collect"; }
    const char* destroyName() const override { return "DestroyCoin"; }
    void Count() override;
    void AfterCollect() override;
};
