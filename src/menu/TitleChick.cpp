/*
 * Moves a title chick toward a goal that itself sways around endPos, so flight and hover share one
 * rule. TitleOverlay wakes it and sets canMove.
 */
#include "menu/TitleChick.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"

void TitleChick::activateChick() {
    gameObject().setActive(true);
    if (auto* a = gameObject().getComponent<eng::Animator>()) a->play("Chick_Fly");
}

void TitleChick::resetPosition() {
    canMove = false;
    m_bob = 0;
    transform().setLocalPosition(eng::Vec3(origPos));
}

void TitleChick::onUpdate() {
    if (!canMove) return;
    m_bob += eng::Time::deltaTime();
    const eng::Vec2 pos = transform().localPosition().xy();
    // The goal swings 6 units up and down, one full swing in about 1.57 seconds (2π / 4).
    const eng::Vec2 goal = endPos + eng::Vec2{0, 6 * std::sin(m_bob * 4)};
    const eng::Vec2 d = goal - pos;
    const float len = d.length();
    const float step = speed * eng::Time::deltaTime();
    transform().setLocalPosition(eng::Vec3(len <= step ? goal : pos + d * (step / len)));
}
