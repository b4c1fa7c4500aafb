#include "level/devices/TutorialSign.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/LevelContentHooks.h"
#include "platformer/Player.h"

void TutorialSign::StopTime() { eng::Time::setTimeScale(0); }

void TutorialSign::onTriggerEnter(eng::Collider& other) {
    if (showed != 0 || !other.compareTag("Player")) return;
    if (Player::Instance && Player::Instance->playerDead) return;
    showed = 1;
    if (windowToShow) LevelContentHooks::call(LevelContentHooks::ShowTutorialWindow, *windowToShow);
    StopTime();
}
