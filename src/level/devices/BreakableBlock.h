#pragma once
// A block the bunny smashes by jumping into its underside. Standing on it or
// pushing against its side leaves it whole.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Collider;
}

class BreakableBlock : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<BreakableBlock>& fields();
    eng::Collider* myCollider = nullptr;
    uint32_t playerLayer = 0;

    // Whether a collider of `layer` lies in the thin strip beside one side of the block.
    bool checkColInDir(eng::Vec2 dir, uint32_t layer);

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void playerTest();
};
