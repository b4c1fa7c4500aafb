#pragma once
// Draws one sprite at its object's transform: sprite pivot on the object's
// position, mirrored by flipX/flipY or by a negative scale, tinted by `color`
// (alpha included) and whitened by the flash amount.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Copyable<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite(s) {}

    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    // 0 = normal colours, 1 = all white (hit flashes).
    float flashAmount = 0;

    // Material parameters by name; "_FlashAmount" is the flash amount, others are logged.
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // World rectangle the sprite covers (empty when there is no sprite).
    Rect bounds() const;
    // Drawn this frame: enabled, on an active object and with a sprite.
    bool visible() const;

    int sortingLayerId() const;

private:
    mutable int m_layerId = -1;
    mutable std::string m_layerName;
};

}  // namespace eng
