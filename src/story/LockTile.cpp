/*
 * Builds a solid, unmoving tile from engine parts alone; with no component of its own, it leaves
 * its crumble to whoever plays its animator.
 */
#include "story/LockTile.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

void LockTile::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Solid")));
    // Only the width is tested: without one the tile is 16 by 16.
    o.addComponent<eng::BoxCollider>(def.size.x > 0 ? def.size : eng::Vec2{16, 16}).isStatic = true;
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 5;
    o.addComponent<eng::Animator>("anim/lock_tile.anim.json");
}
