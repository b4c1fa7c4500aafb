/*
 * Writes four tuning values onto the player, defaults first and map properties over them.
 */
#include "platformer/LevelTuning.h"

#include "engine/Properties.h"
#include "platformer/Player.h"

void LevelTuning::apply(Player& p, eng::Properties* map) {
    p.VariableJumpTime = VariableJumpTime;
    p.VariableDoubleJumpTime = VariableDoubleJumpTime;
    p.SpringJumpVariableTime = SpringJumpVariableTime;
    p.RespawnTime = RespawnTime;
    if (!map) return;
    // Each field already holds its default here, so a property the map leaves out changes nothing.
    map->read("VariableJumpTime", p.VariableJumpTime);
    map->read("VariableDoubleJumpTime", p.VariableDoubleJumpTime);
    map->read("SpringJumpVariableTime", p.SpringJumpVariableTime);
    map->read("RespawnTime", p.RespawnTime);
}
