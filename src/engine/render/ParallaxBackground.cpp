#include "engine/render/ParallaxBackground.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/render/SpriteSheet.h"

namespace eng {

const SpriteSheet* ParallaxBackground::sheet() const {
    // Looked up again only when the image is changed: this runs every frame.
    if (!m_tried || m_loadedFor != image) {
        m_tried = true;
        m_loadedFor = image;
        m_sheet = image.empty() ? nullptr : SpriteSheet::image(image, {0, 1});
    }
    return m_sheet;
}

}  // namespace eng

void eng::ParallaxBackground::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    // A background picture behind the level ("backgrounds/world0_far.png"),
    // repeating sideways and following the camera by its parallax.
    auto& b = o.addComponent<ParallaxBackground>();
    fields().read(p, b);
    if (b.image.empty()) p.fail("property image is missing");
}

const eng::FieldTable<eng::ParallaxBackground>& eng::ParallaxBackground::fields() {
    static const eng::FieldTable<ParallaxBackground> table{{"image", &ParallaxBackground::image},
        {"parallax", &ParallaxBackground::parallax}, {"verticalParallax", &ParallaxBackground::verticalParallax},
        {"yOffset", &ParallaxBackground::yOffset}, {"sortingOrder", &ParallaxBackground::sortingOrder}};
    return table;
}
