/*
 * Shared steps for prefab builders: they attach components, size and place an object from its map
 * definition, and hang named children under it, returning references for further set-up.
 */
#include "engine/PrefabKit.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::kit {

SpriteRenderer& look(GameObject& o, const std::string& controller, int order) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sortingOrder = order;
    o.addComponent<Animator>(controller);
    return r;
}

// One side at zero, say 40 by 0, discards both in favour of the fallback.
Vec2 sizeOr(const ObjectDef& def, Vec2 fallback) { return def.size.x > 0 && def.size.y > 0 ? def.size : fallback; }

BoxCollider& trigger(GameObject& o, Vec2 size, Vec2 offset) {
    auto& c = o.addComponent<BoxCollider>(size, offset);
    c.isTrigger = true;
    return c;
}

// Moves the pivot from the centre to the bottom edge and returns the offset back to the centre: y
// 100 with height 32 gives pivot 84, offset 16.
Vec2 stand(GameObject& o, const ObjectDef& def, Vec2 size) {
    o.transform().setPosition({def.position.x, def.position.y - size.y / 2, 0});
    return {0, size.y / 2};
}

GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& c = GameObject::create(parent.name() + "/" + name);
    c.transform().setParent(&parent.transform(), false);
    return c;
}

GameObject& child(GameObject& parent, const std::string& name, Vec2 local) {
    GameObject& c = child(parent, name);
    c.transform().setLocalPosition({local.x, local.y, 0});
    return c;
}

BoxCollider& box(GameObject& o, const ObjectDef& def, Properties& p) {
    auto& b = o.addComponent<BoxCollider>(def.size);
    p.read("isTrigger", b.isTrigger);
    return b;
}

// Describes the property `box` reads, so the two must change together.
FieldList boxFields() { return {{"isTrigger", FieldType::Bool, "false", "overlapping, not solid"}}; }

// Layer 0 counts as unset, so one chosen earlier is kept; a negative lookup result becomes 0.
void defaultLayer(GameObject& o, const char* name) {
    if (o.layer() == 0) o.setLayer(std::max(0, Layers::nameToLayer(name)));
}

}  // namespace eng::kit
