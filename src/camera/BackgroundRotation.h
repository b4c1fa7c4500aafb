#pragma once
// A slowly turning background that also starts the menu battle music.
#include "engine/Component.h"

namespace eng {
class GameObject;
class Properties;
struct ObjectDef;
}  // namespace eng

class BackgroundRotation : public eng::Component {
public:
    // Made from a map object: adds what it needs to the object and reads its
    // fields from the object's properties of the same names.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    float speed = 0;
    void onStart() override;
    void onUpdate() override;
};
