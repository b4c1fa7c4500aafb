#pragma once
// The body every walking enemy placed in a map has.
#include "engine/Math.h"

namespace eng {
class GameObject;
struct ObjectDef;
}  // namespace eng

// An enemy's body is its actor collider (14 x 8 for a point); a trigger two
// pixels wider on each side, flush with its top, meets the bunny first from the
// side and only once the bunny is inside from above or below, which is what the
// stomp test reads. On the "Enemy" layer unless the map gives another.
eng::Vec2 enemyBody(eng::GameObject& object, const eng::ObjectDef& def);
