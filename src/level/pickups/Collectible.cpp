#include "level/pickups/Collectible.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PrefabKit.h"
#include "engine/render/Animator.h"
#include "level/pickups/CollectibleMovement.h"

void Collectible::onCreate() {
    bindMethod(destroyName(), [this] { gameObject().setActive(false); });
}

void Collectible::onStart() { takeParts(); }

void Collectible::takeParts() {
    if (m_partsTaken) return;
    m_partsTaken = true;
    anim = gameObject().getComponent<eng::Animator>();
    collectibleMovement = gameObject().getComponentInParent<CollectibleMovement>();
    moving = collectibleMovement != nullptr;
}

void Collectible::onTriggerEnter(eng::Collider& other) {
    // The bunny has two colliders that may both arrive in one step: count once.
    if (collected || !(other.compareTag("Player") || other.compareTag("PlayerColl"))) return;
    collected = true;
    // A pick-up placed on the bunny's start is touched before its first frame.
    takeParts();
    count();
    if (anim) anim->play(collectState());
    invoke(destroyName(), 1.0f);
    afterCollect();
    if (moving && collectibleMovement) collectibleMovement->moving = false;
}

void Collectible::body(eng::GameObject& o, const eng::ObjectDef& def, const std::string& art) {
    eng::kit::trigger(o, eng::kit::sizeOr(def, {12, 12}));
    eng::kit::look(o, "anim/" + art + ".anim.json", 2);
}
