/*
 * Raises an object's flash amount to full, waits, and drops it back to zero, with m_flash marking
 * the routine in progress.
 */
#include "camera/ImageFlasher.h"

#include "camera/FlashAmount.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"

void ImageFlasher::onCreate() {
    if (!image) image = &gameObject();
}

void ImageFlasher::flashMe() {
    // Stopping the earlier flash keeps its pending reset from cutting the new one short.
    if (m_flash) stopRoutine(m_flash);
    m_flash = startRoutine(flash());
}

eng::Routine ImageFlasher::flash() {
    FlashAmount::set(*image, 1.0f);
    co_await eng::wait(timeToFlashFor);
    FlashAmount::set(*image, 0.0f);
    m_flash = 0;
}

void ImageFlasher::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    fields().read(p, o.addComponent<ImageFlasher>());
}

const eng::FieldTable<ImageFlasher>& ImageFlasher::fields() {
    static const eng::FieldTable<ImageFlasher> table{{"timeToFlashFor", &ImageFlasher::timeToFlashFor}};
    return table;
}
