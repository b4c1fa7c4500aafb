#include "level/devices/TutorialSign.h"

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/PrefabKit.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "level/LevelContentHooks.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "platformer/Player.h"

// Time is held under the window's key: closing the window lets go of it, and
// nothing else can (a sign without a window has nobody to end the stop).
void TutorialSign::stopTime() {
    if (windowToShow) eng::Time::hold(windowToShow, true);
}

void TutorialSign::onTriggerEnter(eng::Collider& other) {
    if (showed != 0 || !other.compareTag("Player")) return;
    if (Player::Instance && Player::Instance->playerDead) return;
    showed = 1;
    if (windowToShow) LevelContentHooks::call(LevelContentHooks::ShowTutorialWindow, *windowToShow);
    stopTime();
}

void TutorialSign::build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p) {
    auto& binder = o.addComponent<MapRefBinder>();
    eng::kit::trigger(o, eng::kit::sizeOr(def, {16, 64}));
    auto& s = o.addComponent<TutorialSign>();
    binder.add(MapRef::read(p, "windowToShow", def), [&s](eng::GameObject& t) { s.windowToShow = &t; });
}

const eng::FieldTable<TutorialSign>& TutorialSign::fields() {
    using eng::FieldType;
    static const eng::FieldTable<TutorialSign> table{{"windowToShow", FieldType::Object, "", "the window the sign opens"}};
    return table;
}
