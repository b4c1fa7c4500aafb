#pragma once
// The cutscene chick's feet: a trigger under it that tells the chick when it
// lands on the one object it knows as its floor.
#include "engine/Component.h"

namespace eng {
class GameObject;
}
class CutsceneChickController;

class CutsceneChickGroundCheck : public eng::Copyable<CutsceneChickGroundCheck> {
public:
    CutsceneChickController* chick = nullptr;
    eng::GameObject* floor = nullptr;

    void onTriggerEnter(eng::Collider& other) override;
};
