#pragma once
// One of a pair of portals: the bunny that runs into it comes out of the other
// one, flung out with a kick; the exit portal ignores it for a second.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class PortalController : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<PortalController>& fields();
    eng::GameObject* secondPortal = nullptr;
    PortalController* secondPortalController = nullptr;
    eng::Animator* animator = nullptr;
    int direction = 0;
    bool disabled = false;

    void disablePortalForSec();
    void enablePortal() { disabled = false; }

    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(eng::Collider& other) override;
};
