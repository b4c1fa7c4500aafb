/*
 * Keeps the level's one manager in a static pointer and routes the player's death and return. A
 * death either asks for the revive window through a hook or sends the player straight to its
 * respawn. The respawn restores the fallen platforms and then asks for the tap-to-start panel; the
 * tap that follows reads spawnDirection. The emit methods stand apart from this and place copies
 * of a prefab.
 */
#include "platformer/GameManager.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platformer/Checkpoint.h"
#include "platformer/FallingPlatform.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"
#include "progress/SavingScript.h"

GameManager* GameManager::instance = nullptr;

void GameManager::onCreate() {
    // A duplicate returns before it touches the shared pointer, the spawn point or the frame rate.
    if (instance && instance != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    if (eng::GameObject* start = eng::World::current().findWithTag("spawnPoint_start")) levelSpawnPoint = &start->transform();
    else eng::Log::info("There is no object tagged spawnPoint_start; the player will respawn at the world origin");
    eng::Time::setTargetFrameRate(60);
}

void GameManager::onDestroy() {
    // A duplicate gets here too, and must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
}

// With no SavingScript the death is handled as on the first level.
void GameManager::playerDead() {
    eng::Log::info("Player Dead");
    // The first level has no revive window: the bunny simply comes back.
    if (SavingScript::instance && SavingScript::instance->actualPlayingLvl != 0)
        GameHooks::call(GameHooks::RevivePanelStatus, true);
    else if (Player::Instance)
        Player::Instance->invokeRespawn();
}

void GameManager::playerRespawn() {
    eng::Log::info("Player Respawn");
    // Planks that gave way come back, so that a revive or a checkpoint never
    // leaves the bunny before a gap it can no longer cross.
    resetFallingPlatforms();
    GameHooks::call(GameHooks::TapToStartStatus, true);
}

void GameManager::nextLevel() { eng::Log::info("Next Level"); }

void GameManager::resetFallingPlatforms() {
    for (FallingPlatform* p : eng::findObjectsOfType<FallingPlatform>())
        if (p->isActiveAndEnabled()) p->resetPlatform();
}

int GameManager::spawnDirection() const {
    if (!levelSpawnPoint) return 1;
    // Compares pointers, so it finds points that are not children of their checkpoint.
    for (const Checkpoint* c : eng::findObjectsOfType<Checkpoint>())
        if (c->spawnPoint == levelSpawnPoint) return c->spawnDirection;
    // A spawn point made as a child of its checkpoint.
    const Checkpoint* c = levelSpawnPoint->gameObject().getComponentInParent<Checkpoint>();
    return c ? c->spawnDirection : 1;
}

void GameManager::emit(const eng::GameObject& prefab, int amount, eng::Vec2 position, eng::Vec2 positionRange) {
    for (int i = 0; i < amount; ++i) {
        // The range reaches to both sides: x 100 with a range of 8 lands between 92 and 108.
        eng::Vec2 at{eng::Random::range(position.x - positionRange.x, position.x + positionRange.x),
                     eng::Random::range(position.y - positionRange.y, position.y + positionRange.y)};
        emit(prefab, at);
    }
}

void GameManager::emit(const eng::GameObject& prefab, eng::Vec2 position) {
    eng::GameObject& copy = eng::instantiate(prefab);
    copy.transform().setPosition({position.x, position.y, 0});
    copy.transform().setRotation(0);
    // Switched on only after it has been placed, so an inactive copy wakes at its final position.
    if (!copy.activeSelf()) copy.setActive(true);
}

void GameManager::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    fields().read(p, o.addComponent<GameManager>());
}

const eng::FieldTable<GameManager>& GameManager::fields() {
    static const eng::FieldTable<GameManager> table{{"TileSize", &GameManager::tileSize}};
    return table;
}
