/*
 * Fills the GameHooks slots with functions that look up the component they need at call time, so
 * nothing is held between calls and a missing component makes the call harmless. The hooks that
 * take a Player look on the player's own object, while those for other objects also search the
 * children through onOrUnder.
 */
#include "platformer/PresentationHooks.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "platformer/GameHooks.h"
#include "platformer/Player.h"
#include "platformer/PlayerDustPools.h"
#include "platformer/PlayerSprite.h"
#include "platformer/PlayerSpritesHolder.h"

namespace {

// The object's own component first, then the first one among its children
// (switched-off children too: a hidden piece can still be dressed).
template <typename T>
T* onOrUnder(eng::GameObject& o) {
    if (T* t = o.getComponent<T>()) return t;
    return o.getComponentInChildren<T>(true);
}

}  // namespace

void installPresentationHooks() {
    GameHooks::SpriteStep = [](Player& p) {
        if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->UpdateSprite();
    };
    GameHooks::Dust = [](Player& p, const std::string& type) {
        if (auto* d = p.gameObject().getComponent<PlayerDustPools>()) d->SpawnParticle(type);
    };
    GameHooks::ShowPlayerSprite = [](Player& p, bool show) {
        // Without a PlayerSprite, the renderer on the SpriteHolder's object is switched directly.
        if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->showSprite(show);
        else if (p.SpriteHolder)
            if (auto* r = p.SpriteHolder->gameObject().getComponent<eng::SpriteRenderer>()) r->setEnabled(show);
    };
    GameHooks::RunParticle = [](Player& p, bool on) {
        if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->setRunDust(on);
    };
    GameHooks::DressDeadBunny = [](eng::GameObject& copy) {
        // Asked at each call, since the holder clears Instance when it is destroyed.
        if (!PlayerSpritesHolder::Instance) return;
        const SpriteSheetVariant& sheet = PlayerSpritesHolder::Instance->currentSheet();
        // With no frames the copy keeps the sprite it has; front() on an empty list would be
        // undefined.
        if (sheet.Sprites.empty()) return;
        // The sheet's first frame is used whatever pose the copy had; no pose name is matched
        // here.
        if (auto* r = onOrUnder<eng::SpriteRenderer>(copy)) r->sprite = sheet.Sprites.front();
    };

    GameHooks::PlayAnimation = [](eng::GameObject& o, const std::string& state) {
        if (auto* a = onOrUnder<eng::Animator>(o)) a->play(state);
    };
    GameHooks::ShowSprite = [](eng::GameObject& o, bool show) {
        if (auto* r = onOrUnder<eng::SpriteRenderer>(o)) r->setEnabled(show);
    };
    GameHooks::FindAnimator = [](eng::GameObject& o) -> eng::GameObject* {
        auto* a = onOrUnder<eng::Animator>(o);
        // The animator may sit on a child, so the returned object can differ from the one passed
        // in.
        return a ? &a->gameObject() : nullptr;
    };
    GameHooks::HasSprite = [](eng::GameObject& o) { return onOrUnder<eng::SpriteRenderer>(o) != nullptr; };
}
