#pragma once
// A spin about the vertical axis at 100 degrees per second. The world is flat,
// so the turn shows as the object's width swinging through its cosine.
#include "engine/Component.h"
#include "engine/Math.h"

class Rotate : public eng::Component {
public:
    eng::Vec3 eulerAngles;  // degrees about x, y and z

    void onStart() override;
    void onUpdate() override;

private:
    float m_width = 1;
};
