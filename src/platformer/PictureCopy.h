#pragma once
// Draws what another sprite renderer draws, from its own place: a falling ledge wider
// than its picture shows the picture again along its length, every copy shaking and
// fading with the one its animator drives.
#include "engine/Component.h"

namespace eng {
class SpriteRenderer;
}

class PictureCopy : public eng::Copyable<PictureCopy> {
public:
    eng::SpriteRenderer* source = nullptr;

    void onCreate() override;
    void onAfterUpdate() override;

private:
    eng::SpriteRenderer* m_own = nullptr;
};
