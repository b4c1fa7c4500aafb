#pragma once
// A platform that gives way shortly after an actor lands on it: it plays "Fall"
// and stops being solid. The level manager can put it back.
#include <string>

#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class BoxCollider;
class SpriteRenderer;
}  // namespace eng

class FallingPlatform : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<FallingPlatform>& fields();
    bool isTriggered = false;
    float timeBeforeFalling = 0.5f;
    float destroyAfterTime = 0.5f;
    eng::BoxCollider* myCollider = nullptr;
    // The object whose animation state machine plays "Fall" and "Idle".
    eng::GameObject* myAnimator = nullptr;

    void startFalling();
    void resetPlatform();

    void onCreate() override;
    void onUpdate() override;

private:
    // A ledge wider than its picture wears copies of it along its length.
    static void spreadPicture(eng::GameObject& object, eng::SpriteRenderer& picture, const std::string& art, float width);
    eng::Routine fall();
};
