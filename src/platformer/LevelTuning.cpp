/*
 * Writes the defaults into the player first and then lets the map overwrite them, so a property
 * the map leaves out keeps its default.
 */
#include "platformer/LevelTuning.h"

#include "engine/Properties.h"
#include "platformer/Player.h"

void LevelTuning::apply(Player& p, eng::Properties* map) {
    p.variableJumpTime = VariableJumpTime;
    p.variableDoubleJumpTime = VariableDoubleJumpTime;
    p.springJumpVariableTime = SpringJumpVariableTime;
    p.respawnTime = RespawnTime;
    if (!map) return;
    map->read("VariableJumpTime", p.variableJumpTime);
    map->read("VariableDoubleJumpTime", p.variableDoubleJumpTime);
    map->read("SpringJumpVariableTime", p.springJumpVariableTime);
    map->read("RespawnTime", p.respawnTime);
}
