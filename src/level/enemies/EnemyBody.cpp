/*
 * Adds a solid box and a trigger around it, 18 x 8 for the default 14 x 8, and returns the box's
 * size.
 */
#include "level/enemies/EnemyBody.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/PrefabKit.h"

eng::Vec2 enemyBody(eng::GameObject& o, const eng::ObjectDef& def) {
    const eng::Vec2 size = eng::kit::sizeOr(def, {14, 8});
    o.addComponent<eng::BoxCollider>(size);
    eng::kit::trigger(o, {size.x + 4, size.y});
    eng::kit::defaultLayer(o, "Enemy");
    return size;
}
