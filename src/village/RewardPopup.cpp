/*
 * Flies a reward icon to its counter and credits the currency on landing. launch() sets up the
 * whole flight; onUpdate() then runs the hop until the delayed ChangeBool call sets
 * target1Reached, and the curve after that. arrive() moves the amount from pending to owned and
 * deactivates the object, so a pooled icon needs launch() before each new flight.
 */
#include "village/RewardPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/services/SmoothDamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progress/SavingScript.h"
#include "village/VillageScreen.h"
#include "progress/Tally.h"

void RewardPopup::onCreate() {
    m_rect = gameObject().getComponent<eng::RectTransform>();
    bindMethod("ChangeBool", [this] { changeBool(); });
}

eng::Vec2 RewardPopup::position() const { return m_rect ? m_rect->anchoredPosition() : eng::Vec2{}; }
void RewardPopup::place(eng::Vec2 p) {
    if (m_rect) m_rect->setAnchoredPosition(p);
}

eng::Vec2 RewardPopup::targetPosition() const {
    if (!target) return point2;
    // The rectangle's centre in screen pixels, divided by the canvas scale to give canvas units: a
    // centre at 600 with scale 3 becomes 200.
    const eng::Rect r = target->screenRect();
    const eng::Canvas* c = target->canvas();
    const float s = c ? c->scale() : 1.0f;
    return {(r.minX + r.maxX) * 0.5f / s, (r.minY + r.maxY) * 0.5f / s};
}

eng::Vec2 RewardPopup::randomCircle(eng::Vec2 center) const {
    const float r = eng::Random::range(radiusMin, radiusMax);
    const float a = eng::Random::range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    return {center.x + r * std::cos(a), center.y + r * std::sin(a)};
}

void RewardPopup::launch(eng::Vec2 from) {
    place(from);
    startPos = from;
    middlePos = randomCircle(startPos);
    target1Reached = invoked = false;
    count = 0;
    velocity = {};
    calculatePoints();
}

void RewardPopup::calculatePoints() {
    point0 = middlePos;
    point2 = targetPosition();
    point3 = point2 - point0;
    point4 = point0 + point3 * 0.5f;
    const int side = eng::Random::range(0, 2);
    if (kind != Kind::Food) height = eng::Random::range(heightMin, heightMax);
    // The chord turned by a right angle and scaled: a chord of (100, 0) with height 0.2 puts the
    // control point 20 units off the middle, and the curve itself bulges half of that, 10.
    eng::Vec2 off = eng::Vec2{point3.y, -point3.x} * height;
    if (side == 1) off = off * -1.0f;
    point1 = point4 + off;
}

void RewardPopup::onUpdate() {
    if (!target1Reached) moveToTarget1();
    else moveToTarget2();
}

void RewardPopup::moveToTarget1() {
    const eng::Vec2 p = position();
    if (std::abs(p.x - middlePos.x) >= 0.1f || std::abs(p.y - middlePos.y) >= 0.1f) {
        // Stepped by the constant deltaTime1, so the hop's pace follows the number of updates, not
        // real time.
        place({eng::smoothDamp(p.x, middlePos.x, velocity.x, smoothTime1, deltaTime1, maxSpeed1),
               eng::smoothDamp(p.y, middlePos.y, velocity.y, smoothTime1, deltaTime1, maxSpeed1)});
        return;
    }
    if (!invoked) {
        invoked = true;
        invoke("ChangeBool", eng::Random::range(0.8f, 0.85f));
    }
}

void RewardPopup::moveToTarget2() {
    const eng::Vec2 p = position();
    const eng::Vec2 goal = point2;
    const float d = std::hypot(p.x - goal.x, p.y - goal.y);
    if (d >= arrivalDistance() && count < 1) {
        count += phase2Speed * eng::Time::deltaTime();
        // The speed grows during the flight: from 0.7 with a step of 0.6, count reaches 1 after
        // about 0.75 seconds.
        phase2Speed += eng::Time::deltaTime() / phase2SpeedStep;
        const float t = std::clamp(count, 0.0f, 1.0f);
        const float u = 1 - t;
        place(point0 * (u * u) + point1 * (2 * u * t) + point2 * (t * t));
        return;
    }
    arrive();
}

void RewardPopup::arrive() {
    // launch() leaves this speed alone, so it is reset here for the next flight.
    phase2Speed = phase2StartSpeed;
    if (SavingScript* r = SavingScript::instance) {
        int32_t* pending = kind == Kind::Carrot ? &r->carrotsAmountToAdd
                           : kind == Kind::Coin ? &r->coinsAmountToAdd
                                                : &r->foodAmountToAdd;
        int32_t* currency = kind == Kind::Carrot ? &r->carrots : kind == Kind::Coin ? &r->coins : &r->food;
        if (*pending > 0) {
            // Never credits more than is pending: 3 pending with 5 per icon adds 3.
            const int32_t n = std::min(*pending, amountInOnePopup);
            *pending -= n;
            Tally::add(*currency, n);
        }
    }
    if (VillageScreen::Instance) VillageScreen::Instance->updateTexts();
    gameObject().setActive(false);
}
