/*
 * Derives a flag's lock state from the record, plays the clips that show it and decides what a tap
 * does. onStart fills the stars and calls checkState, which sets unlocked and canUnlock; onTap
 * reads these two later. State changes hand play a normal and a boss clip together, and flagType
 * picks one.
 */
#include "menu/MapFlag.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "menu/MessageBox.h"
#include "menu/MenuKit.h"
#include "menu/WorldMap.h"
#include "progress/SavingScript.h"

namespace {
SavingScript* record() { return SavingScript::instance; }
// A negative index or one past the end gives the fallback, so a short list in the record reads as
// 0 here.
int at(const std::vector<int32_t>& v, int i, int fallback = 0) {
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : fallback;
}
}  // namespace

void MapFlag::onCreate() { m_anim = gameObject().getComponent<eng::Animator>(); }

void MapFlag::onStart() {
    SavingScript* r = record();
    setStars(r ? at(r->starsCollected, lvlNumber) : 0);
    checkState();
}

eng::Vec2 MapFlag::position() const { return transform().position().xy(); }

bool MapFlag::containsTap(eng::Vec2 w) const {
    // The tap box is centred 10 above the flag's position (14 - 4), so it runs from y - 4 to y +
    // 24.
    const eng::Vec2 p = position() + eng::Vec2{0, kTapHalfSize.y - 4};
    return std::abs(w.x - p.x) <= kTapHalfSize.x && std::abs(w.y - p.y) <= kTapHalfSize.y;
}

bool MapFlag::touches(const eng::Rect& r) const {
    return eng::Rect::fromCenter(position(), kTouchHalfSize).overlaps(r);
}

void MapFlag::setStars(int starsAmount) {
    const eng::SpriteSheet* sheet = eng::SpriteSheet::load("ui/menu/map_star.json");
    if (!sheet) return;
    const eng::Sprite full = sheet->firstOfClip("full");
    auto fillStar = [&](eng::SpriteRenderer* s) {
        if (s) s->sprite = full;
    };
    // Stars are only ever filled, from the left; 0 or a count outside 1 to 3 leaves the slots as
    // they are.
    if (starsAmount == 3) {
        fillStar(starL), fillStar(starM), fillStar(starR);
    } else if (starsAmount == 2) {
        fillStar(starL), fillStar(starM);
    } else if (starsAmount == 1) {
        fillStar(starL);
    }
}

void MapFlag::play(const char* normal, const char* boss) {
    if (!m_anim) return;
    if (flagType == 0) m_anim->play(normal);
    else if (flagType == 1) m_anim->play(boss);
}

void MapFlag::checkState() {
    const int completed = record() ? record()->completedLvls : 0;
    // With 3 levels completed, flags up to 3 are unlocked, flag 4 can be unlocked and flag 5 is
    // closed. canUnlock is true for the unlocked flags as well, so unlocked has to be tested
    // first, as look and onTap do.
    unlocked = lvlNumber - 1 < completed;
    canUnlock = lvlNumber - 2 < completed;
    if (unlocked) return;
    if (canUnlock) play("menu_flag_unlock", "menu_flag_boss_unlock");
    else play("menu_flag_disabled", "menu_flag_boss_disabled");
}

void MapFlag::unlockFlag() {
    play("menu_flag_unlock_exit", "menu_flag_boss_unlock_exit");
    // Changes this flag only; completedLvls stays as it was, and checkState would work from that
    // again.
    unlocked = true;
    canUnlock = false;
}

void MapFlag::hide() {
    play("menu_flag_hide", "menu_flag_boss_hide");
    if (textLvlNumber) textLvlNumber->setActive(false);
    flagVisible = false;
}

void MapFlag::show() {
    play("menu_flag_show", "menu_flag_boss_show");
    if (textLvlNumber) textLvlNumber->setActive(true);
    flagVisible = true;
}

void MapFlag::onTap() {
    SavingScript* r = record();
    WorldMap* map = WorldMap::Instance;
    if (!r || !map) return;
    // The world's lock comes before the flag's own state, so even an unlocked flag only gives the
    // message here. A world with no entry counts as locked.
    if (at(r->unlockedLocks, worldNumber) != 1) {
        if (MessageBox::Instance)
            MessageBox::Instance->showMessage(menukit::tr("cant_sel_lvl"), menukit::tr("cant_sel_lvl_desc"), true);
    } else if (unlocked) {
        r->targetLvl = lvlNumber;
    } else if (canUnlock) {
        map->showUnlockLvlWindow(lvlNumber, this);
    }
}
