/*
 * Works out a sprite's layer, visibility and world rectangle from public fields that may change at
 * any time.
 */
#include "engine/render/SpriteRenderer.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SortingLayers.h"

namespace eng {

void SpriteRenderer::setFloat(std::string_view name, float value) {
    if (name == "_FlashAmount") flashAmount = value;
    else Log::info("Sprite material has no parameter " + std::string(name));
}

float SpriteRenderer::getFloat(std::string_view name) const { return name == "_FlashAmount" ? flashAmount : 0; }

bool SpriteRenderer::visible() const { return isActiveAndEnabled() && sprite.valid() && color.a > 0; }

int SpriteRenderer::sortingLayerId() const {
    // An unknown name is logged by the lookup, so caching by name also keeps it from being logged
    // on every call.
    if (m_layerId < 0 || m_layerName != sortingLayer) {
        m_layerName = sortingLayer;
        m_layerId = SortingLayers::idOf(sortingLayer);
    }
    return m_layerId;
}

Rect SpriteRenderer::bounds() const {
    if (!sprite.valid()) return {};
    const Vec2 pos = transform().position().xy();
    const Vec2 s = transform().lossyScale();
    const Vec2 size = sprite.size(), piv = sprite.pivot();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    // A flip and a negative scale cancel out.
    const bool fx = flipX != (s.x < 0), fy = flipY != (s.y < 0);
    // Mirroring swaps the pivot's distances to the two edges: 16 wide with the pivot at 4 spans -4
    // to 12, mirrored -12 to 4.
    const float left = fx ? -(size.x - piv.x) : -piv.x;
    const float bottom = fy ? -(size.y - piv.y) : -piv.y;
    return {pos.x + left * sx, pos.y + bottom * sy, pos.x + (left + size.x) * sx, pos.y + (bottom + size.y) * sy};
}

}  // namespace eng
