/*
 * Advances an angle each frame and scales the starting width by its cosine: zero at 90 degrees,
 * mirrored at 180.
 */
#include "camera/Rotate.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

void Rotate::onStart() {
    eulerAngles = {0, 0, transform().localRotation()};
    m_width = transform().localScale().x;
}

void Rotate::onUpdate() {
    eulerAngles.y += eng::Time::deltaTime() * 100;
    const eng::Vec3 s = transform().localScale();
    transform().setLocalScale({m_width * std::cos(eulerAngles.y * 3.14159265f / 180), s.y, s.z});
}
