#include "platformer/PushBlock.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "platformer/Calc.h"

void PushBlock::onUpdate() {
    Actor::onUpdate();
    wasOnGround = onGround;
    onGround = OnGround();
    if (!onGround) Speed.y = Calc::Approach(Speed.y, MaxFall, Gravity * eng::Time::deltaTime());
}

void PushBlock::onAfterUpdate() {
    if (MoveV(Speed.y * eng::Time::deltaTime())) Speed.y = 0;
}

void PushBlock::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::box(o, def, p);
    eng::kit::look(o, "anim/push_block.anim.json");
    auto& b = o.addComponent<PushBlock>();
    b.readMapFields(p);
    fields().read(p, b);
}

const eng::FieldTable<PushBlock>& PushBlock::fields() {
    static const eng::FieldTable<PushBlock> table{{{"Gravity", &PushBlock::Gravity}, {"MaxFall", &PushBlock::MaxFall}},
        {&eng::kit::boxFields, &eng::describeFields<Actor>}};
    return table;
}
