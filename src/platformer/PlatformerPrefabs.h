#pragma once
// Adds the map classes of the platformer, the level flow and the level cameras
// to the prefab factory.
void registerPlatformerPrefabs();

class Actor;
namespace eng {
class Properties;
}
// An actor's layer masks from the map (defaults: the game's layers, the bunny on
// "Default", where falling platforms look for riders) and whether it may push blocks.
void readActorFields(Actor& actor, eng::Properties& props);
