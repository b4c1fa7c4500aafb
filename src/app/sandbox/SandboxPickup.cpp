/*
 * A tagged object entering the trigger is counted at once, while the pick-up itself stays active
 * for hideDelay so that its burst and animation can be seen.
 */
#include "app/sandbox/SandboxPickup.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"

namespace app {

int SandboxPickup::taken = 0;

void SandboxPickup::onTriggerEnter(eng::Collider& other) {
    // The first entry is final: without m_hit, a second one during the delay would count again.
    if (m_hit || !other.compareTag("Player")) return;
    m_hit = true;
    ++taken;
    if (auto* sparks = gameObject().getComponent<eng::ParticleEmitter>()) sparks->emit(16);
    if (auto* anim = gameObject().getComponent<eng::Animator>()) anim->play("coll_carrot_collect");
    startRoutine(hideSoon());
}

eng::Routine SandboxPickup::hideSoon() {
    co_await eng::wait(hideDelay);
    gameObject().setActive(false);
}

}  // namespace app
