#pragma once
// A tile that bars the way on until the boss is beaten (map class "LockTile"):
// solid, with its crumble ("TileLock_Hide"), which the worm castle's entrance plays.
#include "engine/PrefabBuild.h"

struct LockTile {
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
};
