/*
 * Links the bunny on the map to the record: targetLvl is the flag it heads for, activeLvl the flag
 * it met last. contacts compares the present overlaps with m_touching to find flags just entered
 * or left, stops the bunny at its target and hides or shows the flags. onAfterUpdate derives
 * facing, dust and animation from the change in x alone, so whatever moves the bunny need not
 * report it.
 */
#include "menu/MapBunny.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "menu/FlagList.h"
#include "menu/MapFlag.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

void MapBunny::onCreate() {
    m_anim = gameObject().getComponent<eng::Animator>();
    // Both start at the present x, so the bunny does not count as running before it has moved.
    pos1 = pos2 = transform().position().x;
}

eng::Rect MapBunny::rect() const {
    return eng::Rect::fromCenter(transform().position().xy() + eng::Vec2{0, bunnyYPosOnCurve}, kHalfSize);
}

bool MapBunny::checkIfCanGoToNextLevel() {
    SavingScript* r = SavingScript::instance;
    if (!r) return false;
    if (r->completedLvls < r->targetLvl) {
        eng::Log::info("CAN'T MOVE BUNNY: level locked");
        return false;
    }
    eng::Log::info("CAN MOVE BUNNY: level unlocked");
    MapFlag* next = FlagList::Instance ? FlagList::Instance->at(r->targetLvl + 1) : nullptr;
    // No next flag, as after the last level, gives world -1 and so counts as locked; a world
    // beyond the end of unlockedLocks does too.
    const int world = next ? next->worldNumber : -1;
    const bool open = world >= 0 && size_t(world) < r->unlockedLocks.size() && r->unlockedLocks[size_t(world)] != 0;
    eng::Log::info(open ? "CAN MOVE BUNNY: world unlocked" : "CAN'T MOVE BUNNY: world locked");
    return open;
}

void MapBunny::moveBunnyToNextLevel() {
    SavingScript* r = SavingScript::instance;
    // The victory flag is tested first, so the lock check and its log lines run only after a win.
    if (r && r->openMapAfterVictory && checkIfCanGoToNextLevel()) ++r->targetLvl;
    // Used once: a later visit in the same run must not move the target again.
    if (r) r->openMapAfterVictory = false;
    checkActiveSkin();
}

void MapBunny::checkActiveSkin() {
    SavingScript* r = SavingScript::instance;
    if (!m_anim || !r) return;
    const int skin = r->currentPlayerSkin;
    const std::string path = skin > 0 ? "anim/bunny_skin" + std::to_string(skin) + ".anim.json" : "anim/bunny.anim.json";
    // The controller is loaded again only when the skin's path differs. Skin 2 gives
    // anim/bunny_skin2.anim.json; 0 or less gives the plain bunny.
    if (m_anim->controllerPath != path) {
        m_anim->controllerPath = path;
        m_anim->setController(eng::AnimatorController::load(path));
    }
}

void MapBunny::bunnyRotation(bool faceRight) {
    eng::Vec3 s = transform().localScale();
    s.x = faceRight ? 1.0f : -1.0f;
    transform().setLocalScale(s);
}

void MapBunny::contacts(const std::vector<MapFlag*>& flags) {
    SavingScript* r = SavingScript::instance;
    WorldMap* map = WorldMap::Instance;
    if (!r) return;
    const eng::Rect me = rect();
    for (MapFlag* f : flags) {
        const bool now = f->touches(me);
        const auto it = std::find(m_touching.begin(), m_touching.end(), f);
        const bool before = it != m_touching.end();
        // Acts once on entering a flag; m_touching keeps it from repeating while the overlap
        // lasts. Flags passed on the way set activeLvl but do not stop the bunny.
        if (now && !before) {
            m_touching.push_back(f);
            r->activeLvl = f->lvlNumber;
            if (r->activeLvl == r->targetLvl) {
                moving = false;
                if (map) map->showPlayButton(true);
            }
            if (f->lvlNumber == r->targetLvl && f->unlocked) {
                if (r->targetLvl == 0 && map && map->hand) map->hand->setActive(false);
                f->hide();
            }
        } else if (!now && before) {
            m_touching.erase(it);
            if (f->unlocked && !f->flagVisible) f->show();
        }
        // Comes after the entry step, so the bunny snaps to its target in the same call that
        // cleared moving. With a flag at y 20 and an offset of 5 it stands at 15.
        if (now && !moving) {
            const eng::Vec2 p = f->position();
            transform().setPosition({p.x, p.y - bunnyYPosOnWaypoint, 0});
        }
    }
}

void MapBunny::onAfterUpdate() {
    pos1 = transform().position().x;
    // An exact comparison is enough, since a standing bunny is put at the same x each time.
    // Movement in y alone counts as standing.
    const bool running = pos1 != pos2;
    if (running) bunnyRotation(pos1 > pos2);
    if (dust) dust->setEmitting(running);
    const char* state = running ? "Chicken_Run" : "Chicken_Idle";
    if (m_anim && !m_anim->isInState(state)) m_anim->play(state);
    pos2 = pos1;
}
