#pragma once
// A lever the bunny flips by running past it against its direction; each flip
// opens or closes its door.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class BoxCollider;
class Collider;
class SpriteRenderer;
}  // namespace eng

class LeverController : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<LeverController>& fields();
    // The door a lever opens ("LeverDoor"): its art on a child and a solid child
    // standing on the object's foot (16 x 32 for a point); the lever drives both.
    static void buildDoor(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    eng::Animator* anim = nullptr;
    bool leverState = true;  // true: pointing left
    bool doorsClosed = true;
    eng::GameObject* doors = nullptr;
    eng::Sprite spriteDoorOpen;
    eng::Sprite spriteDoorClosed;
    eng::SpriteRenderer* doorsRen = nullptr;
    int change = 0;

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void showDoor(bool closed);
    eng::BoxCollider* doorCollider() const;
};
