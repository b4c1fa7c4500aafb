/*
 * Calls die on a player that enters its trigger and ignores everything else. The trigger is built
 * every time, the look only when the map object asks for it.
 */
#include "level/hazards/KillZone.h"

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "platformer/Player.h"

void KillZone::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>()) p->die();
}

void KillZone::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {16, 16}));
    bool visible = false;  // most kill zones are the unseen floor of a pit
    p.read("visible", visible);
    if (visible) eng::kit::look(o, "anim/killzone.anim.json");
    o.addComponent<KillZone>();
}

const eng::FieldTable<KillZone>& KillZone::fields() {
    using eng::FieldType;
    // No member stands behind this row: build uses the value up at once, so the default here has
    // to match its local variable.
    static const eng::FieldTable<KillZone> table{{"visible", FieldType::Bool, "false", "drawn; most kill zones are the unseen floor of a pit"}};
    return table;
}
