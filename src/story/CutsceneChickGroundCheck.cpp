/*
 * Reports a landing by comparing addresses, and does nothing while either pointer is null.
 */
#include "story/CutsceneChickGroundCheck.h"

#include "engine/Collider.h"
#include "story/CutsceneChickController.h"

void CutsceneChickGroundCheck::onTriggerEnter(eng::Collider& other) {
    if (chick && floor && &other.gameObject() == floor) chick->landed();
}
