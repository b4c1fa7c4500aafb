#pragma once
// The furnishing room's backdrop, and the camera fitted to it. The camera takes
// the largest whole pixel scale at which the furnished part of the room (the
// picture less `sideMargin` at each side) fits the screen, so every piece and its
// price pill is on screen from 4:3 to 21:9; what the screen shows beyond the
// picture is the same room carried on: the wallpaper's rows are all alike, so a
// copy a wall's height higher continues it, the floor is continued by a copy
// lower by a whole number of plank rows, and the picture repeats sideways at
// the wallpaper's period.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

class RoomPicture : public eng::Component {
public:
    eng::Sprite sprite;
    float sideMargin = 24;    // art pixels at each side the screen may leave out
    float wallHeight = 146;   // art pixels from the picture's top to the skirting board
    float floorRepeat = 60;   // art pixels the floor's continuation is shifted down by
    float period = 120;       // art pixels after which the picture repeats sideways

    // The whole pixel scale for a screen of this size.
    int scaleFor(eng::Vec2 screen) const;
    void fit();

    void onStart() override;
    void onUpdate() override { fit(); }
};
