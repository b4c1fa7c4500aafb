/*
 * Passes display requests on to the components that carry them out. The player functions look for
 * PlayerSprite or PlayerDustPools on the player's own object, while those for other objects search
 * through onOrUnder, which also looks among the children. A missing component makes a request do
 * nothing, so callers need no checks of their own.
 */
#include "platformer/Presentation.h"

#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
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

namespace presentation {

void spriteStep(Player& p) {
    if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->updateSprite();
}
void dust(Player& p, const std::string& type) {
    if (auto* d = p.gameObject().getComponent<PlayerDustPools>()) d->spawnParticle(type);
}
void showPlayerSprite(Player& p, bool show) {
    // Without a PlayerSprite, the renderer on the sprite holder is switched directly.
    if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->showSprite(show);
    else if (p.spriteHolder)
        if (auto* r = p.spriteHolder->gameObject().getComponent<eng::SpriteRenderer>()) r->setEnabled(show);
}
void runParticle(Player& p, bool on) {
    if (auto* s = p.gameObject().getComponent<PlayerSprite>()) s->setRunDust(on);
}
void dressDeadBunny(eng::GameObject& copy) {
    if (!PlayerSpritesHolder::Instance) return;
    const SpriteSheetVariant& sheet = PlayerSpritesHolder::Instance->currentSheet();
    // With no sheet to take from, the copy keeps the look it was made with; front() on an empty
    // list would be undefined.
    if (sheet.sprites.empty()) return;
    if (auto* r = onOrUnder<eng::SpriteRenderer>(copy)) r->sprite = sheet.sprites.front();
}

void playAnimation(eng::GameObject& o, const std::string& state) {
    if (auto* a = onOrUnder<eng::Animator>(o)) a->play(state);
}
void showSprite(eng::GameObject& o, bool show) {
    if (auto* r = onOrUnder<eng::SpriteRenderer>(o)) r->setEnabled(show);
}
eng::GameObject* findAnimator(eng::GameObject& o) {
    auto* a = onOrUnder<eng::Animator>(o);
    // This is the object that holds the animator, which may be a child of the one passed in.
    return a ? &a->gameObject() : nullptr;
}
bool hasSprite(eng::GameObject& o) { return onOrUnder<eng::SpriteRenderer>(o) != nullptr; }

}  // namespace presentation
