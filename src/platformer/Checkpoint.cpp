#include "platformer/Checkpoint.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"
#include "platformer/Presentation.h"
#include "progress/SavingScript.h"

void Checkpoint::onCreate() {
    if (!SpawnPoint) {
        eng::Log::info("This Check point has no spawnpoint transform attached to it and it will be set to it's own transform");
        SpawnPoint = &transform();
    }
}

void Checkpoint::onTriggerEnter(eng::Collider& other) { onTriggerStay(other); }

void Checkpoint::onTriggerStay(eng::Collider& other) {
    if (!Pickable || !other.compareTag("Player")) return;
    if (Player* p = other.gameObject().getComponent<Player>()) OnPlayerTrigger(*p);
}

void Checkpoint::OnPlayerTrigger(Player&) {
    if (!GameManager::instance) {
        eng::Log::info("There is no instance of the GameManager so the checkpoint won't work");
        return;
    }
    Pickable = false;
    if (SavingScript::instance) SavingScript::instance->lastCheckpoint_idx = checkpoint_idx;
    SetAsActive();
}

namespace {
// The state names are made when the game starts: a checkpoint reached mid-run,
// even the first one, allocates nothing.
const std::string flowerState("checkpoint_new_unlock"), b1State("checkpoint_new_b1_unlock"),
    b2State("checkpoint_new_b2_start");
}  // namespace

void Checkpoint::SetAsActive() {
    if (flower) presentation::playAnimation(*flower, flowerState);
    if (b1) presentation::playAnimation(*b1, b1State);
    if (b2) presentation::playAnimation(*b2, b2State);
    if (GameManager::instance) GameManager::instance->LevelSpawnPoint = SpawnPoint;
}
