#include "platformer/Player.h"

#include <array>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/TiledMap.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "platformer/AnimatorEvents.h"
#include "platformer/LevelTuning.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Particle.h"
#include "platformer/ParticleController.h"
#include "platformer/PlayerDustPools.h"
#include "platformer/PlayerSprite.h"
#include "platformer/PlayerSpriteAnimationHelper.h"
#include "platformer/PlayerSpritesHolder.h"

// The bunny as a map places it: its two colliders, its tuning, its sprite with
// skins, dusts and run dust, and the dead bunny it leaves behind.

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties;

// Sorting orders within "Default": devices under the bunny, its dusts over it.
constexpr int kBunnyOrder = 10, kDustOrder = 20;

// The bunny's sprite object: the bunny art has its feet 8 px under its pivot,
// so the sprite sits where the collider's bottom is.
GameObject& bunnySprite(GameObject& o, eng::Vec2 colliderSize) {
    GameObject& s = eng::kit::child(o, "Sprite", {0, 8 - colliderSize.y / 2});
    eng::kit::look(s, "anim/bunny.anim.json", kBunnyOrder);
    s.addComponent<PlayerSpriteAnimationHelper>();
    s.addComponent<AnimatorEvents>();
    return s;
}

// The run dust: small puffs left behind at the feet while running and sliding.
void runDust(GameObject& o, eng::Vec2 colliderSize) {
    GameObject& d = eng::kit::child(o, "RunDust", {-4, -colliderSize.y / 2 + 1});
    auto& e = d.addComponent<eng::ParticleEmitter>();
    e.playOnAwake = false;
    e.rateOverTime = 14;
    e.lifetime = 0.35f;
    e.velocityMin = {-12, 4};
    e.velocityMax = {4, 14};
    e.gravity = {0, -10};
    e.spawnHalfSize = {1, 0};
    e.startColor = {1, 1, 1, 0.9f};
    e.endColor = {1, 1, 1, 0};
    e.startSize = 5;
    e.endSize = 2;
    e.maxParticles = 16;
    e.sortingOrder = kDustOrder;
    if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load("sprites/dust_run.json")) e.sprite = sheet->sprite(1);
}

// Switched-off templates the pools copy: a one-shot puff per jump kind.
std::array<GameObject*, PlayerDustPools::KindCount> dustTemplates(const std::string& owner) {
    std::array<GameObject*, PlayerDustPools::KindCount> out{};
    for (int k = 0; k < PlayerDustPools::KindCount; ++k) {
        const std::string kind = PlayerDustPools::Names[size_t(k)];
        GameObject& t = GameObject::create(owner + " dust " + kind, false);
        eng::kit::look(t, "anim/dust_" + kind + ".anim.json", kDustOrder);
        t.addComponent<ParticleController>();
        out[size_t(k)] = &t;
    }
    return out;
}

// The dead bunny: drawn upside down in the bunny's skin, it drops out of the
// picture and fades (the player destroys its copy after 2 s anyway).
GameObject& deadBunnyTemplate(const std::string& owner) {
    GameObject& t = GameObject::create(owner + " bunny_dead", false);
    GameObject& body = eng::kit::child(t, "body", {0, 0});
    body.transform().setLocalScale({1, -1, 1});
    auto& r = body.addComponent<eng::SpriteRenderer>();
    r.sortingOrder = kDustOrder;
    if (const eng::SpriteSheet* sheet = eng::SpriteSheet::load("sprites/bunny.json")) r.sprite = sheet->sprite(0);
    auto& fall = body.addComponent<Particle>();
    fall.speed = {0, -1.5f};
    fall.life = 2;
    fall.startingColor = {1, 1, 1, 1};
    fall.finalColor = {1, 1, 1, 0};
    return t;
}

std::vector<SpriteSheetVariant> skinSheets() {
    std::vector<SpriteSheetVariant> out{SpriteSheetVariant::fromSheet("sprites/bunny.json")};
    for (int i = 1; i <= 5; ++i) out.push_back(SpriteSheetVariant::fromSheet("sprites/bunny_skin" + std::to_string(i) + ".json"));
    return out;
}

}  // namespace

void Player::build(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.tag() == "Untagged") o.setTag("Player");
    auto& binder = o.addComponent<MapRefBinder>();
    auto& normal = o.addComponent<eng::BoxCollider>(def.size);
    // Ducking keeps the feet where they are and lowers the head.
    float duckingHeight = def.size.y * 0.6f;
    p.read("duckingHeight", duckingHeight);
    auto& ducking = o.addComponent<eng::BoxCollider>(eng::Vec2{def.size.x, duckingHeight},
                                                     eng::Vec2{0, (duckingHeight - def.size.y) / 2});
    ducking.setEnabled(false);
    // The sprite step comes before the player in each frame (see PlayerSprite.h).
    o.addComponent<PlayerSprite>();
    auto& pl = o.addComponent<Player>();
    pl.myNormalCollider = &normal;
    pl.myDuckingCollider = &ducking;
    pl.canPushBlock = true;
    pl.readMapFields(p);
    // Map-wide tuning first, so that the player object can still override it.
    LevelTuning::apply(pl, def.map ? &const_cast<eng::TiledMap*>(def.map)->properties() : nullptr);
    fields().read(p, pl);
    o.addComponent<PlayerSpritesHolder>().sheetVariants = skinSheets();
    o.addComponent<PlayerDustPools>(dustTemplates(o.name()));
    // Made after the player, so that the skin swap runs after the player's sprite step.
    pl.spriteHolder = &bunnySprite(o, def.size).transform();
    runDust(o, def.size);
    o.getComponent<PlayerSprite>()->findParts();
    pl.bunnyDead = &deadBunnyTemplate(o.name());
    binder.add(MapRef::read(p, "bunny_dead", def), [&pl](GameObject& t) { pl.bunnyDead = &t; });
    binder.add(MapRef::read(p, "SpriteHolder", def), [&pl](GameObject& t) { pl.spriteHolder = &t.transform(); });
}

// The bunny's tuning; the map's own properties of the same names come first
// (LevelTuning), the player object's override them.
const eng::FieldTable<Player>& Player::fields() {
    using eng::FieldType;
    static const eng::FieldTable<Player> table{
        {{"duckingHeight", FieldType::Float, "", "the collider's height while ducking; 0.6 of the object's"},
         {"Gravity", &Player::gravity}, {"MaxFall", &Player::maxFall}, {"MaxRun", &Player::maxRun},
         {"RunAccel", &Player::runAccel}, {"RunReduce", &Player::runReduce}, {"AirMult", &Player::airMult},
         {"JumpSpeed", &Player::jumpSpeed}, {"JumpHBoost", &Player::jumpHBoost},
         {"VariableJumpTime", &Player::variableJumpTime}, {"DoubleJumpSpeed", &Player::doubleJumpSpeed},
         {"DoubleJumpHBoost", &Player::doubleJumpHBoost}, {"VariableDoubleJumpTime", &Player::variableDoubleJumpTime},
         {"SpringJumpSpeed", &Player::springJumpSpeed}, {"SpringJumpXSpeed", &Player::springJumpXSpeed},
         {"SpringJumpVariableTime", &Player::springJumpVariableTime},
         {"WallJumpForceTime", &Player::wallJumpForceTime}, {"WallJumpHSpeed", &Player::wallJumpHSpeed},
         {"WallSlideStartMax", &Player::wallSlideStartMax}, {"WallSlideTime", &Player::wallSlideTime},
         {"clingTime", &Player::clingTime}, {"JumpGraceTime", &Player::jumpGraceTime},
         {"JumpBufferTime", &Player::jumpBufferTime}, {"DoubleJumpGraceTime", &Player::doubleJumpGraceTime},
         {"DoubleJumpBufferTime", &Player::doubleJumpBufferTime}, {"LadderClimbSpeed", &Player::ladderClimbSpeed},
         {"RespawnTime", &Player::respawnTime}, {"DuckingFrictionMultiplier", &Player::duckingFrictionMultiplier},
         {"WallJumpCheckDist", &Player::wallJumpCheckDist},
         {"bunny_dead", FieldType::Object, "", "the dead bunny it leaves behind; else its own"},
         {"SpriteHolder", FieldType::Object, "", "the object its sprite sits on; else its own sprite"}},
        {&eng::describeFields<Actor>}};
    return table;
}
