/*
 * Flies the icon in two damped legs, first to a random point on a circle round its start, then to
 * the map's home button, and books one chick on landing. resetMiddlePos picks the circle point and
 * clears the state; onUpdate then lets target1Reached and target2Reached decide which leg is
 * current. Landing changes two counters of the record, tells the map and switches the object off,
 * in that order.
 */
#include "menu/ChickIcon.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/services/SmoothDamp.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"
#include "progress/Tally.h"

void ChickIcon::onStart() { resetMiddlePos(); }

bool ChickIcon::inFlight() const { return gameObject().activeInHierarchy() && !target2Reached; }

void ChickIcon::resetMiddlePos() {
    startPos = transform().localPosition();
    const float theta = eng::Random::range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    // The angle is random but the distance is always radius: with radius 60 and an angle of 90
    // degrees the point lies at the start's y plus 60.
    middlePos = startPos + eng::Vec3{radius * std::cos(theta), radius * std::sin(theta), 0};
    target1Reached = false;
    target2Reached = false;
    velocity = {};
    m_changeAt = -1;
    // Drawn over the map's flags, under the HUD's buttons.
    gameObject().transform().setSiblingIndex(1);
}

eng::Vec2 ChickIcon::stepTowards(eng::Vec2 goal, float smoothTime, float maxSpeed, float dt) {
    const eng::Vec2 p = transform().localPosition().xy();
    // The damping keeps its speed in velocity from frame to frame, and the second leg starts with
    // whatever the first one left there.
    const eng::Vec2 next{eng::smoothDamp(p.x, goal.x, velocity.x, smoothTime, dt, maxSpeed),
                         eng::smoothDamp(p.y, goal.y, velocity.y, smoothTime, dt, maxSpeed)};
    transform().setLocalPosition(eng::Vec3(next));
    return next;
}

void ChickIcon::onUpdate() {
    const eng::Vec2 p = transform().localPosition().xy();
    if (!target1Reached) {
        if (eng::Vec2::distance(p, middlePos.xy()) >= 0.1f) stepTowards(middlePos.xy(), smoothTime1, maxSpeed1, deltaTime1);
        else {
            // Every waiting frame asks for the change again after a random delay;
            // the earliest of those calls is the one that fires.
            const double now = eng::Time::timeExact();
            // At 10.00 a draw of 0.8 sets the change for 10.80; a draw of 0.1 at 10.02 brings it
            // forward to 10.12.
            const double at = now + eng::Random::range(0.0f, 1.2f);
            if (m_changeAt < 0 || at < m_changeAt) m_changeAt = at;
            if (now >= m_changeAt) changeBool();
        }
        return;
    }
    WorldMap* map = WorldMap::Instance;
    const eng::Vec2 home = map ? map->homeButtonPoint() : eng::Vec2{};
    if (eng::Vec2::distance(p, home) >= 1.0f) {
        stepTowards(home, smoothTime2, maxSpeed2, deltaTime2);
        return;
    }
    if (target2Reached) return;
    target2Reached = true;
    if (SavingScript* r = SavingScript::instance) {
        Tally::add(r->chicksInQueue, 1);
        Tally::add(r->chicksFromLastLvl, -1);
    }
    if (map) map->onChickArrived();
    gameObject().setActive(false);
}
