#pragma once
// The small pieces every map class's builder is made of: its sprite with an
// animation state machine, a trigger the size of the object, a named child,
// and the object's default layer.
#include <string>

#include "engine/FieldInfo.h"
#include "engine/Math.h"

namespace eng {

class BoxCollider;
class Properties;
class GameObject;
class SpriteRenderer;
struct ObjectDef;

namespace kit {

// The sprite and its animation state machine from the art ("anim/coin.anim.json").
SpriteRenderer& look(GameObject& o, const std::string& controller, int order = 0);
// The object's rectangle, or `fallback` for a point or an empty rectangle.
Vec2 sizeOr(const ObjectDef& def, Vec2 fallback);
BoxCollider& trigger(GameObject& o, Vec2 size, Vec2 offset = {});
// Pieces drawn standing on the ground have their pivot at their foot: the object
// moves to the bottom of its rectangle and its colliders sit above that point
// (the offset returned).
Vec2 stand(GameObject& o, const ObjectDef& def, Vec2 size);
// A child object named "parent/name", at the parent's origin or at `local`.
GameObject& child(GameObject& parent, const std::string& name);
GameObject& child(GameObject& parent, const std::string& name, Vec2 local);
// A collider the size of the object; the map's "isTrigger" makes it a trigger.
BoxCollider& box(GameObject& o, const ObjectDef& def, Properties& p);
FieldList boxFields();
// The layer by name, unless the map gave the object one.
void defaultLayer(GameObject& o, const char* name);

}  // namespace kit
}  // namespace eng
