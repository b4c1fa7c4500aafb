#pragma once
// A lever the bunny flips by running past it against its direction; each flip
// opens or closes its door.
#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class Animator;
class BoxCollider;
class Collider;
class GameObject;
class SpriteRenderer;
}  // namespace eng

class LeverController : public eng::Component {
public:
    eng::Animator* anim = nullptr;
    bool leverState = true;  // true: pointing left
    bool doorsClosed = true;
    eng::GameObject* doors = nullptr;
    eng::Sprite sprite_door_open;
    eng::Sprite sprite_door_closed;
    eng::SpriteRenderer* doorsRen = nullptr;
    int change = 0;

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void showDoor(bool closed);
    eng::BoxCollider* doorCollider() const;
};
