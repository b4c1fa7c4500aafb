/*
 * Listens to the animator on its own object while enabled and, on one event name, overwrites the
 * state of the player found at or above it with Normal.
 */
#include "platformer/AnimatorEvents.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "platformer/Player.h"

void AnimatorEvents::onEnable() {
    animator = gameObject().getComponent<eng::Animator>();
    if (!animator) return;
    subscription = animator->events.add([this](const std::string& name) {
        if (name == "PlayerBackToNormalState") PlayerBackToNormalState();
    });
}

void AnimatorEvents::onDisable() {
    // The handler captures this, so it must not outlive the enabled period; 0 means nothing is
    // subscribed.
    if (animator && subscription) animator->events.remove(subscription);
    subscription = 0;
}

void AnimatorEvents::PlayerBackToNormalState() {
    if (Player* p = gameObject().getComponentInParent<Player>()) p->fsm.ChangeState(Player::States::Normal, eng::StateTransition::Overwrite);
}
