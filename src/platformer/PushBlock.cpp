/*
 * Makes the block fall in two steps: onUpdate checks the ground and adjusts the speed, then
 * onAfterUpdate moves the block by it.
 */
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
    onGround = checkOnGround();
    // At 60 frames a second each step is 900 / 60 = 15 px/s, so a fall from rest reaches -240
    // after 16 frames.
    if (!onGround) speed.y = Calc::approach(speed.y, maxFall, gravity * eng::Time::deltaTime());
}

void PushBlock::onAfterUpdate() {
    // A true result from moveV ends the fall, so the next one starts from zero speed.
    if (moveV(speed.y * eng::Time::deltaTime())) speed.y = 0;
}

void PushBlock::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    eng::kit::box(o, def, p);
    eng::kit::look(o, "anim/push_block.anim.json");
    auto& b = o.addComponent<PushBlock>();
    b.readMapFields(p);
    fields().read(p, b);
}

const eng::FieldTable<PushBlock>& PushBlock::fields() {
    static const eng::FieldTable<PushBlock> table{{{"Gravity", &PushBlock::gravity}, {"MaxFall", &PushBlock::maxFall}},
        {&eng::kit::boxFields, &eng::describeFields<Actor>}};
    return table;
}
