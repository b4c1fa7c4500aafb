#include "platformer/Spring.h"

#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "platformer/PlatformParts.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"

void Spring::onCreate() {
    if (!animator) animator = &gameObject();
}

void Spring::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    // Only a falling bunny is thrown; one rising or standing on it is not.
    if (!p || !m_playerCanUse || p->speed.y >= 0) return;
    p->springBounce(multiplier);
    AudioHooks::sfx("spring");
    presentation::playAnimation(*animator, "SpringHit");
}

void Spring::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    // The spring art stands on its foot at the bottom of the trigger. Each
    // world's spring has its own pad and foot; the meadow's is the red one.
    const std::string kind = deviceLook(p, def, "spring");
    eng::kit::look(eng::kit::child(o, "sprite", {0, -def.size.y / 2}),
                   "anim/spring" + (kind == "plank" ? std::string() : "_" + kind) + ".anim.json");
    fields().read(p, o.addComponent<Spring>());
}

const eng::FieldTable<Spring>& Spring::fields() {
    static const eng::FieldTable<Spring> table{{{"multiplier", &Spring::multiplier}}, {&platformLookFields}};
    return table;
}
