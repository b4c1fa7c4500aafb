/*
 * Moves a box among solid tiles one whole pixel at a time, testing each place before entering it.
 * Fractions of a pixel are carried over to later frames. An update moves sideways first, then
 * looks one pixel down to decide between standing, jumping and falling. The report provider
 * captures this object, so it is removed on destruction.
 */
#include "app/sandbox/SandboxRunner.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

void SandboxRunner::onCreate() {
    m_report = eng::Report::addProvider([this](nlohmann::json& r) {
        eng::Vec3 p = transform().position();
        r["sandbox"]["runner"] = {{"x", p.x}, {"y", p.y}, {"turns", turns}};
    });
}

void SandboxRunner::onDestroy() { eng::Report::removeProvider(m_report); }

bool SandboxRunner::solidAt(float dx, float dy) const {
    auto* box = gameObject().getComponent<eng::BoxCollider>();
    if (!box) return false;
    eng::Rect b = box->bounds();
    // Inset by a tenth of a pixel so that resting on a floor is not touching it.
    return eng::World::current().physics().overlapArea({b.minX + 0.1f + dx, b.minY + 0.1f + dy},
                                                       {b.maxX - 0.1f + dx, b.maxY - 0.1f + dy},
                                                       eng::Layers::mask({"Solid"})) != nullptr;
}

void SandboxRunner::onUpdate() {
    const float dt = eng::Time::deltaTime();
    // Horizontal: one pixel at a time, stepping up single-pixel bumps.
    m_carryX += speed * m_dir * dt;
    // At 90 px/s and 1/60 s a frame, the carry reaches 1.5, moves 1 and keeps 0.5, then reaches 2
    // and moves 2. Truncation works alike in both directions.
    int steps = int(std::trunc(m_carryX));
    m_carryX -= float(steps);
    for (int i = 0; i < std::abs(steps); ++i) {
        if (!solidAt(m_dir, 0)) transform().translate(m_dir, 0);
        else if (!solidAt(m_dir, 1)) transform().translate(m_dir, 1);
        else {
            m_dir = -m_dir;
            m_carryX = 0;
            ++turns;
            if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->flipX = m_dir < 0;
            break;
        }
    }
    // Vertical: jump from the ground on a press, fall until the floor is one pixel below.
    const bool grounded = solidAt(0, -1);
    // A rising runner skips this, so ground close below cannot cancel its jump.
    if (grounded && m_vy <= 0) {
        m_vy = 0;
        m_carryY = 0;
        if (!eng::Input::getButtonDown("Jump")) return;
        m_vy = jumpSpeed;
    }
    m_vy -= gravity * dt;
    m_carryY += m_vy * dt;
    int move = int(std::trunc(m_carryY));
    m_carryY -= float(move);
    const float dir = move > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < std::abs(move); ++i) {
        // Floors and ceilings both end the move here, dropping the speed and the carried fraction.
        if (solidAt(0, dir)) {
            m_vy = 0;
            m_carryY = 0;
            break;
        }
        transform().translate(0, dir);
    }
}

}  // namespace app
