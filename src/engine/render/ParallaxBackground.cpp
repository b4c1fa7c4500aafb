#include "engine/render/ParallaxBackground.h"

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
