#include "platformer/Spring.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"

void Spring::onCreate() {
    if (!animator) animator = &gameObject();
}

void Spring::onTriggerEnter(eng::Collider& other) {
    if (!other.compareTag("Player")) return;
    Player* p = other.gameObject().getComponent<Player>();
    // Only a falling bunny is thrown; one rising or standing on it is not.
    if (!p || !playerCanUse || p->Speed.y >= 0) return;
    p->SpringBounce(multiplier);
    presentation::playAnimation(*animator, "SpringHit");
}
