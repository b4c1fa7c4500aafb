#pragma once
// Throws a falling bunny up (and on in its run direction).
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}  // namespace eng

class Spring : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<Spring>& fields();
    eng::GameObject* animator = nullptr;  // the object whose animation plays "SpringHit"
    float multiplier = 1;

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    bool m_playerCanUse = true;
};
