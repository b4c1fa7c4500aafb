#pragma once
// How the platformer shows what happens: the bunny's sprite step, dusts, run
// particle and dead-bunny skin, and the sprites and animations of the level's
// objects. Plain calls: the sprites, animators and dust pools sit in this
// module and in the engine, so no slot stands in between.
#include <string>

namespace eng {
class GameObject;
}
class Player;

namespace presentation {

// Player presentation: dust by name ("jumpL", "dJumpR", "wJumpL", "eJump", ...),
// the sprite step after each move, showing and hiding the bunny's sprite,
// the run particle, and dressing a dead-bunny copy in the current skin.
void dust(Player& player, const std::string& type);
void spriteStep(Player& player);
void showPlayerSprite(Player& player, bool show);
void runParticle(Player& player, bool on);
void dressDeadBunny(eng::GameObject& copy);

// Sprites and animations of level objects: play a state on the animation
// state machine of the object (or its children); show or hide its sprite.
void playAnimation(eng::GameObject& object, const std::string& state);
void showSprite(eng::GameObject& object, bool show);
// The object (itself or a child) that carries an animation state machine; null if none.
eng::GameObject* findAnimator(eng::GameObject& object);
// Whether the object has a sprite renderer to show and hide.
bool hasSprite(eng::GameObject& object);

}  // namespace presentation
