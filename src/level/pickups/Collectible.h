#pragma once
// What the four pick-ups share: counted once on the first touch of a player
// collider, the collect animation played in place, the object put away 1 s later.
#include <string>

#include "engine/Component.h"

namespace eng {
class Animator;
class Collider;
class GameObject;
struct ObjectDef;
}  // namespace eng
class CollectibleMovement;

class Collectible : public eng::Component {
public:
    eng::Animator* anim = nullptr;
    bool moving = false;
    CollectibleMovement* collectibleMovement = nullptr;
    bool collected = false;

    // What every pick-up placed in a map has: a trigger (12 x 12 for a point)
    // and its art "anim/<art>.anim.json" over the level's pieces.
    static void body(eng::GameObject& object, const eng::ObjectDef& def, const std::string& art);

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;

protected:
    // "coll_carrot_collect" etc.
    virtual const char* collectState() const = 0;
    // The name the deactivation is scheduled by ("DestroyCarrot" etc.).
    virtual const char* destroyName() const = 0;
    // Adds the pick-up to the HUD or the record.
    virtual void count() = 0;
    virtual void afterCollect() {}

private:
    void takeParts();
    bool m_partsTaken = false;
};
