#include "camera/SpriteFlasher.h"

#include "engine/GameObject.h"
#include "platformer/GameHooks.h"

void SpriteFlasher::onCreate() {
    if (!spriteRenderer) spriteRenderer = &gameObject();
}

void SpriteFlasher::FlashMe() {
    if (m_flash) stopRoutine(m_flash);
    m_flash = startRoutine(flash());
}

eng::Routine SpriteFlasher::flash() {
    GameHooks::call(GameHooks::SetFlashAmount, *spriteRenderer, 1.0f);
    co_await eng::wait(timeToFlashFor);
    GameHooks::call(GameHooks::SetFlashAmount, *spriteRenderer, 0.0f);
    m_flash = 0;
}
