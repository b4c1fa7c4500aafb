#pragma once
// What the moving and falling platforms placed in a map share: their world's
// look, and for the moving solids the sprite child and the layers they push.
#include <string>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// The look the worlds' devices are drawn in (tools/art/device_looks.py) that
// the level's first tileset's theme wears: "plank" in the meadow.
std::string worldLook(const eng::ObjectDef& def);

// The map's "look", else the world's. Only known looks are accepted, so the
// name never walks the asset folders; `device` names the piece in the error.
std::string deviceLook(eng::Properties& props, const eng::ObjectDef& def, const char* device);

// A falling platform wears its look: "ice" -> anim/falling_platform_ice.anim.json,
// the meadow's plank has no suffix.
std::string platformArt(eng::Properties& props, const eng::ObjectDef& def, const std::string& device);

// A moving solid's picture is drawn for its size: the sheet has one still frame
// per size, tagged "WxH"; the box wears the nearest one.
eng::Sprite sizedPicture(const std::string& sheetPath, eng::Vec2 size);

// The "look" property as the field tables declare it.
eng::FieldList platformLookFields();

// The sprite of a moving solid sits on a child at its centre, so that the
// platform's turn pop scales the picture and never the collider.
template <typename Solid>
void movingSolid(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p, const std::string& sheet) {
    eng::kit::box(o, def, p);
    eng::GameObject& sprite = eng::kit::child(o, "sprite", {0, 0});
    sprite.addComponent<eng::SpriteRenderer>(sizedPicture(sheet, def.size));
    auto& s = o.addComponent<Solid>();
    s.spriteHolder = &sprite.transform();
    Solid::fields().read(p, s);
    s.bumperLayer = eng::Layers::mask({"Bumper"});
    s.entitiesLayer = eng::Layers::mask({"Default", "Solid", "Entities"});
    p.readLayerMask("bumper_layer", s.bumperLayer);
    p.readLayerMask("entities_layer", s.entitiesLayer);
}
