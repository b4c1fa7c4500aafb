#pragma once
// What the moving and falling platforms placed in a map share: their world's
// look, and for the moving solids the sprite child and the layers they push.
#include <string>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"

namespace eng {
struct ObjectDef;
}

// A falling or moving platform wears its world's look: the map's "look" names
// the art ("ice" -> anim/falling_platform_ice.anim.json), the meadow's plank
// when it gives none. Only known looks are accepted, so the name never walks
// the asset folders.
std::string platformArt(eng::Properties& props, const std::string& device);
eng::FieldList platformLookFields();

// The sprite of a moving solid sits on a child at its centre, so that the
// platform's turn pop scales the picture and never the collider.
template <typename Solid>
void movingSolid(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p, const std::string& controller) {
    eng::kit::box(o, def, p);
    eng::GameObject& sprite = eng::kit::child(o, "sprite", {0, 0});
    eng::kit::look(sprite, controller);
    auto& s = o.addComponent<Solid>();
    s.SpriteHolder = &sprite.transform();
    Solid::fields().read(p, s);
    s.bumper_layer = eng::Layers::mask({"Bumper"});
    s.entities_layer = eng::Layers::mask({"Default", "Solid", "Entities"});
    p.readLayerMask("bumper_layer", s.bumper_layer);
    p.readLayerMask("entities_layer", s.entities_layer);
}
