#include "engine/render/ParallaxBackground.h"

#include "engine/render/SpriteSheet.h"

namespace eng {

const SpriteSheet* ParallaxBackground::sheet() const {
    if (!m_tried || (m_sheet && m_sheet->imagePath().filename() != std::filesystem::path(image).filename())) {
        m_tried = true;
        m_sheet = image.empty() ? nullptr : SpriteSheet::image(image, {0, 1});
    }
    return m_sheet;
}

}  // namespace eng
