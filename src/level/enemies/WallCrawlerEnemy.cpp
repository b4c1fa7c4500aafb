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
    fsm.bind(States::Normal, {nullptr, [this] { Normal_Update(); }, nullptr});
    fsm.bind(States::Up, {nullptr, [this] { Up_Update(); }, nullptr});
    fsm.bind(States::Down, {nullptr, [this] { Down_Update(); }, nullptr});
    fsm.bind(States::Left, {nullptr, [this] { Left_Update(); }, nullptr});
    fsm.bind(States::Right, {nullptr, [this] { Right_Update(); }, nullptr});
}

void WallCrawlerEnemy::onStart() { fsm.ChangeState(States::Normal, eng::StateTransition::Safe); }

void WallCrawlerEnemy::onUpdate() {
    Actor::onUpdate();
    fsm.Update();
}

eng::Vec2 WallCrawlerEnemy::tile() const {
    return GameManager::instance ? GameManager::instance->TileSize : eng::Vec2{16, 16};
}

void WallCrawlerEnemy::Normal_Update() {
    if (moveX == 0) moveX = eng::Random::range(0, 2) == 0 ? -1 : 1;
    if (CheckColAtPlace({0, -1}, solid_layer)) fsm.ChangeState(States::Up);
    else if (CheckColAtPlace({0, 1}, solid_layer)) fsm.ChangeState(States::Down);
    else if (CheckColAtPlace({1, 0}, solid_layer)) fsm.ChangeState(States::Left);
    else if (CheckColAtPlace({-1, 0}, solid_layer)) fsm.ChangeState(States::Right);
}

void WallCrawlerEnemy::alongFloor(int surfaceY, int up) {
    if (myCollider && CheckColInDir({0, float(surfaceY)}, solid_layer) && moveX != 0) {
        const eng::Rect b = myCollider->bounds();
        const int cx = int(b.center().x);
        const float ex = b.extents().x;
        if (CheckColAtPlace({2.0f * float(moveX), 0}, solid_layer)) {
            // A wall ahead: climb onto it.
            for (int i = 0; float(i) <= ex + 1; ++i) {
                const float xi = float(cx + i * moveX);
                if (CanCrawlVertical(xi, -moveX, up)) {
                    CrawlVertical(xi, -moveX, up, false);
                    break;
                }
            }
        } else {
            // Maybe the surface ends ahead: go round its edge.
            for (int i = 0; i <= 2; ++i) {
                const float xi = float(cx + i * moveX);
                if (CanCrawlVertical(xi, moveX, -up)) {
                    CrawlVertical(xi, moveX, -up, true);
                    break;
                }
            }
        }
    }
    Speed.x = Calc::Approach(Speed.x, MaxRun * float(moveX), RunAccel * eng::Time::deltaTime());
}

void WallCrawlerEnemy::alongWall(int surfaceX, int away) {
    if (myCollider && CheckColInDir({float(surfaceX), 0}, solid_layer) && moveY != 0) {
        const eng::Rect b = myCollider->bounds();
        const int cy = int(b.center().y);
        const float ey = b.extents().y;
        if (CheckColAtPlace({0, 2.0f * float(moveY)}, solid_layer)) {
            for (int i = 0; float(i) <= ey + 1; ++i) {
                const float yi = float(cy + i * moveY);
                if (CanCrawlHorizontal(yi, away, -moveY)) {
                    CrawlHorizontal(yi, away, -moveY, false);
                    break;
                }
            }
        } else {
            for (int i = 0; i <= 2; ++i) {
                const float yi = float(cy + i * moveY);
                if (CanCrawlHorizontal(yi, surfaceX, moveY)) {
                    CrawlHorizontal(yi, surfaceX, moveY, true);
                    break;
                }
            }
        }
    }
    Speed.y = Calc::Approach(Speed.y, MaxRun * float(moveY), RunAccel * eng::Time::deltaTime());
}

bool WallCrawlerEnemy::CanCrawlVertical(float targetX, int h, int v) {
    const float py = transform().position().y + 0.5f * tile().y * float(v);
    return !CollisionAtPlace({targetX + float(h), py}, solid_layer) && CollisionAtPlace({targetX, py}, solid_layer);
}

bool WallCrawlerEnemy::CanCrawlHorizontal(float targetY, int h, int v) {
    const float px = transform().position().x + 0.5f * tile().x * float(h);
    return !CollisionAtPlace({px, targetY + float(v)}, solid_layer) && CollisionAtPlace({px, targetY}, solid_layer);
}

void WallCrawlerEnemy::CrawlVertical(float targetX, int h, int v, bool ledge) {
    const eng::Vec2 e = myCollider ? myCollider->bounds().extents() : eng::Vec2{};
    const float d = ledge ? e.x : 1.0f;
    const eng::Vec3 p = transform().position();
    transform().setPosition({targetX + (e.y + 1) * float(h), p.y + d * float(v), 0});
    moveX = 0;
    moveY = v;
    Speed = {0, 0};
    transform().setRotation(float(h) * -90.0f);
    for (int n = 0; n < kMaxStepIn && !CheckColAtPlace({float(-h), 0}, solid_layer); ++n) transform().translate(float(-h), 0);
    fsm.ChangeState(h == -1 ? States::Left : States::Right);
}

void WallCrawlerEnemy::CrawlHorizontal(float targetY, int h, int v, bool ledge) {
    const eng::Vec2 e = myCollider ? myCollider->bounds().extents() : eng::Vec2{};
    const float d = ledge ? e.x : 1.0f;
    const eng::Vec3 p = transform().position();
    transform().setPosition({p.x + d * float(h), targetY + (e.y + 1) * float(v), 0});
    moveX = h;
    moveY = 0;
    Speed = {0, 0};
    transform().setRotation(v == 1 ? 0.0f : 180.0f);
    for (int n = 0; n < kMaxStepIn && !CheckColAtPlace({0, float(-v)}, solid_layer); ++n) transform().translate(0, float(-v));
    fsm.ChangeState(v == -1 ? States::Down : States::Up);
}

void WallCrawlerEnemy::onAfterUpdate() {
    const float dt = eng::Time::deltaTime();
    if (MoveH(Speed.x * dt)) Speed.x = 0;
    if (MoveV(Speed.y * dt)) Speed.y = 0;
    if (animator) {
        const bool dying = fsm.State() == States::Death;
        if (dying && animator->currentStateName() != "Death") animator->play(dieAnimName);
        else if (!dying && animator->currentStateName() != "Normal") animator->play(walkAnimName);
    }
    // Crushed into a wall by a moving block: it dies even without the bunny.
    if (myCollider && myCollider->enabled() && CollisionSelf(solid_layer) && m_health) m_health->TakeDamage(9999);
}

void WallCrawlerEnemy::Die() {
    fsm.ChangeState(States::Death, eng::StateTransition::Overwrite);
    if (myCollider) myCollider->setEnabled(false);
    moveX = moveY = 0;
    Speed = {0, 0};
}

void WallCrawlerEnemy::onTriggerEnter(eng::Collider& other) {
    EnemyContact::StompOrKill(*this, m_health, other, always_kill, damageFromPlayer);
}

void WallCrawlerEnemy::onTriggerStay(eng::Collider& other) {
    EnemyContact::StompOrKill(*this, m_health, other, always_kill, damageFromPlayer);
}

void WallCrawlerEnemy::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    enemyBody(o, def);
    eng::kit::look(o, "anim/wall_crawler.anim.json", 1);
    Health& h = Health::fromMap(o, p, 1);
    auto& c = o.addComponent<WallCrawlerEnemy>();
    c.readMapFields(p);
    fields().read(p, c);
    h.takesDown([&c] { c.Die(); });
}

const eng::FieldTable<WallCrawlerEnemy>& WallCrawlerEnemy::fields() {
    static const eng::FieldTable<WallCrawlerEnemy> table{{{"always_kill", &WallCrawlerEnemy::always_kill},
        {"MaxRun", &WallCrawlerEnemy::MaxRun}, {"RunAccel", &WallCrawlerEnemy::RunAccel},
        {"moveX", &WallCrawlerEnemy::moveX}, {"damageFromPlayer", &WallCrawlerEnemy::damageFromPlayer},
        {"walkAnimName", &WallCrawlerEnemy::walkAnimName}, {"dieAnimName", &WallCrawlerEnemy::dieAnimName}},
        {&eng::describeFields<Actor>, &eng::describeFields<Health>}};
    return table;
}
