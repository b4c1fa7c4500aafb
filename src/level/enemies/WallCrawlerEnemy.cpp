/*
 * Moves an enemy along floors, walls and ceilings by switching between four surface states.
 * onUpdate runs the current state, which steers the speed towards maxRun and tests for corners;
 * onAfterUpdate then moves the body by that speed and picks the animation. At a corner a canCrawl
 * test finds the face to move to, and the matching crawl method places and turns the body and
 * enters the new state. Normal picks a heading and looks for a first surface. Health calls die
 * through the hook set in build, and Death ends the crawling.
 */
#include "level/enemies/WallCrawlerEnemy.h"

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "level/enemies/EnemyBody.h"
#include "level/enemies/EnemyContact.h"
#include "level/health/Health.h"
#include "platformer/Calc.h"
#include "platformer/GameManager.h"

namespace {
// Corner moves walk the crawler back onto its new surface one pixel at a time;
// the corner probes put a surface within reach, this only guards a broken level.
constexpr int kMaxStepIn = 64;
}  // namespace

void WallCrawlerEnemy::onCreate() {
    Actor::onCreate();
    if (!animator) animator = gameObject().getComponentInChildren<eng::Animator>();
    m_health = gameObject().getComponent<Health>();
    // Each state gets only an update step. Death is left unbound, so a dead crawler runs no
    // movement logic.
    fsm.bind(States::Normal, {nullptr, [this] { normalUpdate(); }, nullptr});
    fsm.bind(States::Up, {nullptr, [this] { upUpdate(); }, nullptr});
    fsm.bind(States::Down, {nullptr, [this] { downUpdate(); }, nullptr});
    fsm.bind(States::Left, {nullptr, [this] { leftUpdate(); }, nullptr});
    fsm.bind(States::Right, {nullptr, [this] { rightUpdate(); }, nullptr});
}

void WallCrawlerEnemy::onStart() { fsm.changeState(States::Normal, eng::StateTransition::Safe); }

void WallCrawlerEnemy::onUpdate() {
    Actor::onUpdate();
    fsm.update();
}

eng::Vec2 WallCrawlerEnemy::tile() const {
    return GameManager::instance ? GameManager::instance->tileSize : eng::Vec2{16, 16};
}

void WallCrawlerEnemy::normalUpdate() {
    if (moveX == 0) moveX = eng::Random::range(0, 2) == 0 ? -1 : 1;
    // The floor is tried first, then the ceiling and the walls, so a crawler touching both a floor
    // and a wall starts on the floor. With no surface in reach it stays in Normal and tries again
    // on the next update.
    if (checkColAtPlace({0, -1}, solidLayer)) fsm.changeState(States::Up);
    else if (checkColAtPlace({0, 1}, solidLayer)) fsm.changeState(States::Down);
    else if (checkColAtPlace({1, 0}, solidLayer)) fsm.changeState(States::Left);
    else if (checkColAtPlace({-1, 0}, solidLayer)) fsm.changeState(States::Right);
}

void WallCrawlerEnemy::alongFloor(int surfaceY, int up) {
    if (m_myCollider && checkColInDir({0, float(surfaceY)}, solidLayer) && moveX != 0) {
        const eng::Rect b = m_myCollider->bounds();
        // Cut to a whole number so that the probes below step from pixel to pixel: a centre at
        // 100.5 probes from 100.
        const int cx = int(b.center().x);
        const float ex = b.extents().x;
        // The wall is tested before the edge, so an inner corner wins when both could apply.
        if (checkColAtPlace({2.0f * float(moveX), 0}, solidLayer)) {
            // A wall ahead: climb onto it.
            for (int i = 0; float(i) <= ex + 1; ++i) {
                // Scans from the centre to one pixel past the front for the wall's face. A body 14
                // wide has a half width of 7, so i runs from 0 to 8.
                const float xi = float(cx + i * moveX);
                if (canCrawlVertical(xi, -moveX, up)) {
                    crawlVertical(xi, -moveX, up, false);
                    break;
                }
            }
        } else {
            // Maybe the surface ends ahead: go round its edge.
            for (int i = 0; i <= 2; ++i) {
                // Looks at most two pixels past the centre, so the body goes round an edge only
                // when its middle has reached it, not when its front has.
                const float xi = float(cx + i * moveX);
                if (canCrawlVertical(xi, moveX, -up)) {
                    crawlVertical(xi, moveX, -up, true);
                    break;
                }
            }
        }
    }
    // After a corner move both moveX and speed.x are 0, so this leaves them at rest and the new
    // wall state builds up speed.y instead. With the defaults, full speed takes 70 / 1000 = 0.07
    // seconds.
    speed.x = Calc::approach(speed.x, maxRun * float(moveX), runAccel * eng::Time::deltaTime());
}

void WallCrawlerEnemy::alongWall(int surfaceX, int away) {
    if (m_myCollider && checkColInDir({float(surfaceX), 0}, solidLayer) && moveY != 0) {
        const eng::Rect b = m_myCollider->bounds();
        const int cy = int(b.center().y);
        const float ey = b.extents().y;
        if (checkColAtPlace({0, 2.0f * float(moveY)}, solidLayer)) {
            for (int i = 0; float(i) <= ey + 1; ++i) {
                const float yi = float(cy + i * moveY);
                // Climbing a right-hand wall (away -1, moveY 1) into a ceiling asks for a solid
                // pixel with a free one below it, and the crawler goes on to the left, hanging
                // from that ceiling.
                if (canCrawlHorizontal(yi, away, -moveY)) {
                    crawlHorizontal(yi, away, -moveY, false);
                    break;
                }
            }
        } else {
            for (int i = 0; i <= 2; ++i) {
                const float yi = float(cy + i * moveY);
                // Climbing past the top of a right-hand wall (surfaceX 1, moveY 1) asks for a
                // solid pixel with a free one above it, and the crawler goes on to the right along
                // that top.
                if (canCrawlHorizontal(yi, surfaceX, moveY)) {
                    crawlHorizontal(yi, surfaceX, moveY, true);
                    break;
                }
            }
        }
    }
    speed.y = Calc::approach(speed.y, maxRun * float(moveY), runAccel * eng::Time::deltaTime());
}

bool WallCrawlerEnemy::canCrawlVertical(float targetX, int h, int v) {
    // A face is where targetX is solid and its neighbour on side h is free. Both are probed half a
    // tile towards v: with 16-pixel tiles and the crawler at y 40, that is y 48 for v 1 and y 32
    // for v -1.
    const float py = transform().position().y + 0.5f * tile().y * float(v);
    return !collisionAtPlace({targetX + float(h), py}, solidLayer) && collisionAtPlace({targetX, py}, solidLayer);
}

bool WallCrawlerEnemy::canCrawlHorizontal(float targetY, int h, int v) {
    const float px = transform().position().x + 0.5f * tile().x * float(h);
    return !collisionAtPlace({px, targetY + float(v)}, solidLayer) && collisionAtPlace({px, targetY}, solidLayer);
}

void WallCrawlerEnemy::crawlVertical(float targetX, int h, int v, bool ledge) {
    const eng::Vec2 e = m_myCollider ? m_myCollider->bounds().extents() : eng::Vec2{};
    const float d = ledge ? e.x : 1.0f;
    const eng::Vec3 p = transform().position();
    // The body starts its half height plus one pixel off the face, 5 pixels for a height of 8, and
    // is then stepped in until it touches. Round an edge it also moves half its width along the
    // new face; at an inner corner one pixel is enough.
    transform().setPosition({targetX + (e.y + 1) * float(h), p.y + d * float(v), 0});
    moveX = 0;
    moveY = v;
    // Speed left from the old surface would carry the body off the new one, since onAfterUpdate
    // moves it on both axes.
    speed = {0, 0};
    // h is the side the top points to: 1 turns it by -90 degrees and -1 by 90.
    transform().setRotation(float(h) * -90.0f);
    for (int n = 0; n < kMaxStepIn && !checkColAtPlace({float(-h), 0}, solidLayer); ++n) transform().translate(float(-h), 0);
    fsm.changeState(h == -1 ? States::Left : States::Right);
}

void WallCrawlerEnemy::crawlHorizontal(float targetY, int h, int v, bool ledge) {
    const eng::Vec2 e = m_myCollider ? m_myCollider->bounds().extents() : eng::Vec2{};
    const float d = ledge ? e.x : 1.0f;
    const eng::Vec3 p = transform().position();
    transform().setPosition({p.x + d * float(h), targetY + (e.y + 1) * float(v), 0});
    moveX = h;
    moveY = 0;
    speed = {0, 0};
    transform().setRotation(v == 1 ? 0.0f : 180.0f);
    for (int n = 0; n < kMaxStepIn && !checkColAtPlace({0, float(-v)}, solidLayer); ++n) transform().translate(0, float(-v));
    fsm.changeState(v == -1 ? States::Down : States::Up);
}

void WallCrawlerEnemy::onAfterUpdate() {
    const float dt = eng::Time::deltaTime();
    if (moveH(speed.x * dt)) speed.x = 0;
    if (moveV(speed.y * dt)) speed.y = 0;
    if (animator) {
        const bool dying = fsm.state() == States::Death;
        if (dying && animator->currentStateName() != "Death") animator->play(dieAnimName);
        else if (!dying && animator->currentStateName() != "Normal") animator->play(walkAnimName);
    }
    // Crushed into a wall by a moving block: it dies even without the bunny.
    if (m_myCollider && m_myCollider->enabled() && collisionSelf(solidLayer) && m_health) m_health->takeDamage(9999);
}

void WallCrawlerEnemy::die() {
    fsm.changeState(States::Death, eng::StateTransition::Overwrite);
    // With the collider off, the crushing test in onAfterUpdate no longer applies to the dead
    // body.
    if (m_myCollider) m_myCollider->setEnabled(false);
    moveX = moveY = 0;
    speed = {0, 0};
}

void WallCrawlerEnemy::onTriggerEnter(eng::Collider& other) {
    EnemyContact::stompOrKill(*this, m_health, other, alwaysKill, damageFromPlayer);
}

void WallCrawlerEnemy::onTriggerStay(eng::Collider& other) {
    EnemyContact::stompOrKill(*this, m_health, other, alwaysKill, damageFromPlayer);
}

void WallCrawlerEnemy::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    enemyBody(o, def);
    eng::kit::look(o, "anim/wall_crawler.anim.json", 1);
    // Health is added before the crawler, so it is there when onCreate looks for it.
    Health& h = Health::fromMap(o, p, 1);
    auto& c = o.addComponent<WallCrawlerEnemy>();
    c.readMapFields(p);
    fields().read(p, c);
    h.takesDown([&c] { c.die(); });
}

const eng::FieldTable<WallCrawlerEnemy>& WallCrawlerEnemy::fields() {
    static const eng::FieldTable<WallCrawlerEnemy> table{{{"always_kill", &WallCrawlerEnemy::alwaysKill},
        {"MaxRun", &WallCrawlerEnemy::maxRun}, {"RunAccel", &WallCrawlerEnemy::runAccel},
        {"moveX", &WallCrawlerEnemy::moveX}, {"damageFromPlayer", &WallCrawlerEnemy::damageFromPlayer},
        {"walkAnimName", &WallCrawlerEnemy::walkAnimName}, {"dieAnimName", &WallCrawlerEnemy::dieAnimName}},
        {&eng::describeFields<Actor>, &eng::describeFields<Health>}};
    return table;
}
