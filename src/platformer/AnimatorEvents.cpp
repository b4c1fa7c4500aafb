/*
 * Listens to its object's animator while enabled and, on the matching frame event, switches the
 * state machine of the Player found through the parent lookup.
 */
#include "platformer/AnimatorEvents.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "platformer/Player.h"

void AnimatorEvents::onEnable() {
    m_animator = gameObject().getComponent<eng::Animator>();
    if (!m_animator) return;
    m_subscription = m_animator->events.add([this](const std::string& name) {
        if (name == "PlayerBackToNormalState") playerBackToNormalState();
    });
}

void AnimatorEvents::onDisable() {
    // The handler captures this component, so it must not stay registered after disabling; zero
    // means no subscription.
    if (m_animator && m_subscription) m_animator->events.remove(m_subscription);
    m_subscription = 0;
}

void AnimatorEvents::playerBackToNormalState() {
    if (Player* p = gameObject().getComponentInParent<Player>()) p->fsm.changeState(Player::States::Normal, eng::StateTransition::Overwrite);
}
