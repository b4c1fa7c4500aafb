/*
 * Sets the flash amount to one, holds it for the shared time, then clears it; a repeat call
 * restarts the hold.
 */
#include "camera/SpriteFlasher.h"

#include "camera/FlashAmount.h"
#include "engine/GameObject.h"

void SpriteFlasher::onCreate() {
    if (!spriteRenderer) spriteRenderer = &gameObject();
}

void SpriteFlasher::flashMe() {
    if (m_flash) stopRoutine(m_flash);
    m_flash = startRoutine(flash());
}

eng::Routine SpriteFlasher::flash() {
    FlashAmount::set(*spriteRenderer, 1.0f);
    co_await eng::wait(timeToFlashFor);
    FlashAmount::set(*spriteRenderer, 0.0f);
    m_flash = 0;
}
