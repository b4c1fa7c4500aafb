#include "level/devices/TutorialSign.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/LevelContentHooks.h"
#include "platformer/Player.h"

// Time is held under the window's key: closing the window lets go of it, and
// nothing else can (a sign without a window has nobody to end the stop).
void TutorialSign::StopTime() {
    if (windowToShow) eng::Time::hold(windowToShow, true);
}

void TutorialSign::onTriggerEnter(eng::Collider& other) {
    if (showed != 0 || !other.compareTag("Player")) return;
    if (Player::Instance && Player::Instance->playerDead) return;
    showed = 1;
    if (windowToShow) LevelContentHooks::call(LevelContentHooks::ShowTutorialWindow, *windowToShow);
    StopTime();
}
