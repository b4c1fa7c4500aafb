#pragma once
// The finale's celebration at the flag: the freed chicks hop round it, the
// fireworks go off again and again over the walls, and the ending line comes up
// on the screen. All it sets going waits, inactive, until the bunny arrives, and
// it plays once: the run ends with it.
#include <vector>

#include "engine/Component.h"
#include "engine/FieldInfo.h"
#include "engine/PrefabBuild.h"
#include "engine/Routine.h"

namespace eng {
class Collider;
}  // namespace eng

class EndingShow : public eng::Component {
public:
    // Built from a map object: its parts, and its fields from the object's properties.
    static void build(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    static const eng::FieldTable<EndingShow>& fields();
    static eng::FieldList chickFields();
    static eng::FieldList fireworkFields();
    // A freed chick come to cheer at the flag ("EndingChick"; the show makes it hop),
    // mirrored when "facingLeft".
    static void buildChick(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    // One of the flag's fireworks ("Firework", "variant" 0 to 2): place them with
    // "active": false; the flag or the show switches them on.
    static void buildFirework(eng::GameObject& object, const eng::ObjectDef& def, eng::Properties& props);
    std::vector<eng::GameObject*> fireworks;  // bursts, in turn, round and round
    std::vector<eng::GameObject*> chicks;
    eng::GameObject* endingLine = nullptr;
    float firstBurst = 0.8f;     // s after the touch: the flag's own three come first
    float burstEvery = 0.35f;    // s from one burst to the next
    float lineAfter = 1.0f;      // s after the touch
    float hopHeight = 10.0f;     // px
    float hopsPerSecond = 1.6f;

    bool playing() const { return m_playing; }
    void onTriggerEnter(eng::Collider& other) override;
    void onUpdate() override;

private:
    eng::Routine show();
    bool m_playing = false;
    float m_time = 0;
    std::vector<float> m_feet;  // each chick's resting height
};
