#include "platformer/ParticleController.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"

void ParticleController::onCreate() {
    m_animator = gameObject().getComponent<eng::Animator>();
    bindMethods();
}

void ParticleController::bindMethods() {
    bindMethod("SetGOActive", [this] { setGoActive(); });
}

void ParticleController::onEnable() {
    if (m_animator) {
        // Our animator keeps a trigger set while its object is off; the "Stop"
        // of the last switch-off must not cut this puff short.
        m_animator->resetTrigger("Stop");
        m_animator->setTrigger("Start");
    }
    invoke("SetGOActive", setactiveTime);
}

void ParticleController::onDisable() {
    if (m_animator) m_animator->setTrigger("Stop");
    // Switched off early (a pool cleared, a scene going): the old timer must not
    // switch off the next use of this effect.
    cancelInvoke("SetGOActive");
}

void ParticleController::setGoActive() { gameObject().setActive(false); }
