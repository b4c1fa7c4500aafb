#include "story/CastleDoor.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

eng::Sprite CastleDoor::look(const char* clip) {
    const eng::SpriteSheet* s = eng::SpriteSheet::load("sprites/door.json");
    return s && s->clip(clip) ? s->firstOfClip(clip) : eng::Sprite{};
}

// The door's art stands on its bottom edge (pivot at its feet), so the object
// stands there too and its box rises from it; a centred object drew the door
// floating half its height over the floor.
void CastleDoor::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties&) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Solid")));
    const eng::Vec2 size = def.size.x > 0 && def.size.y > 0 ? def.size : eng::Vec2{16, 32};
    o.transform().setPosition({def.position.x, def.position.y - size.y / 2, 0});
    o.addComponent<eng::BoxCollider>(size, eng::Vec2{0, size.y / 2}).isStatic = true;
    o.addComponent<eng::SpriteRenderer>(look("open")).sortingOrder = 5;
}
