#include "app/sandbox/SandboxPickup.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"

namespace app {

int SandboxPickup::taken = 0;

void SandboxPickup::onTriggerEnter(eng::Collider& other) {
    if (m_hit || !other.compareTag("Player")) return;
    m_hit = true;
    ++taken;
    startRoutine(hideSoon());
}

eng::Routine SandboxPickup::hideSoon() {
    co_await eng::wait(hideDelay);
    gameObject().setActive(false);
}

}  // namespace app
