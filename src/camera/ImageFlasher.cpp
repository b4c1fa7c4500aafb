#include "camera/ImageFlasher.h"

#include "engine/GameObject.h"
#include "platformer/GameHooks.h"

void ImageFlasher::onCreate() {
    if (!image) image = &gameObject();
}

void ImageFlasher::FlashMe() {
    if (m_flash) stopRoutine(m_flash);
    m_flash = startRoutine(flash());
}

eng::Routine ImageFlasher::flash() {
    GameHooks::call(GameHooks::SetFlashAmount, *image, 1.0f);
    co_await eng::wait(timeToFlashFor);
    GameHooks::call(GameHooks::SetFlashAmount, *image, 0.0f);
    m_flash = 0;
}
