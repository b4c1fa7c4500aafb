#pragma once
// A background picture that repeats sideways behind the level and follows the
// camera by `parallax`: 0 stays with the camera (a far sky), 1 moves with the
// world. It is drawn bottom-aligned to the camera's view, `yOffset` pixels up.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {

class SpriteSheet;

class ParallaxBackground : public Copyable<ParallaxBackground> {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<ParallaxBackground>& fields();
    ParallaxBackground() = default;
    explicit ParallaxBackground(std::string image, float parallax = 0.5f, int order = 0)
        : image(std::move(image)), parallax(parallax), sortingOrder(order) {}

    std::string image;         // relative to assets/, e.g. "backgrounds/world0_far.png"
    float parallax = 0.5f;     // horizontal follow factor
    float verticalParallax = 0;  // 0: bottom stays on the view's bottom
    float yOffset = 0;
    int sortingOrder = 0;      // among backgrounds; all backgrounds sit behind tiles and sprites
    Color color;

    const SpriteSheet* sheet() const;

private:
    mutable const SpriteSheet* m_sheet = nullptr;
    mutable bool m_tried = false;
    mutable std::string m_loadedFor;  // the image the sheet was looked up for
};

}  // namespace eng
