#pragma once
// The boss room's doors (map class "CastleDoor"): solid while shut, drawn open or
// closed by the castle's entrance, which takes its two looks from here.
#include "engine/PrefabBuild.h"
#include "engine/render/Sprite.h"

struct CastleDoor {
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    // The door's picture "open" or "closed"; an empty sprite when the sheet lacks it.
    static eng::Sprite look(const char* clip);
};
