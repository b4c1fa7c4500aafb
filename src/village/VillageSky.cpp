/*
 * Chooses the village picture by the local hour once, in onCreate(), and hangs lowered copies of
 * that sprite under it as children, so they move with it.
 */
#include "village/VillageSky.h"

#include <chrono>
#include <string>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"

const char* VillageSky::partOfDay(int h) {
    if (h >= 5 && h < 10) return "morning";
    if (h >= 10 && h < 17) return "day";
    if (h >= 17 && h < 20) return "evening";
    return "night";
}

int VillageSky::localHourNow() {
    const auto now = eng::Device::now();
    const auto local = now.time_since_epoch() + eng::Device::utcOffsetAt(now);
    const int64_t secs = std::chrono::duration_cast<std::chrono::seconds>(local).count();
    // The second modulo keeps a negative count in range: -3600 s becomes 82800, hour 23, where a
    // plain remainder would give -1.
    return int(((secs % 86400) + 86400) % 86400 / 3600);
}

void VillageSky::onCreate() {
    shown = partOfDay(localHourNow());
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    if (!r) r = &gameObject().addComponent<eng::SpriteRenderer>();
    if (const eng::SpriteSheet* s = eng::SpriteSheet::image(folder + shown + ".png")) r->sprite = s->sprite(0);
    r->sortingLayer = "Background";
    // Without a valid sprite no copies are made. Each copy sorts one step further back: with
    // groundRepeat 24, copy 2 lies at y -48, two orders behind the picture.
    for (int i = 1; i <= groundCopies && r->sprite.valid(); ++i) {
        eng::GameObject& copy = eng::GameObject::create("Ground_Continued" + std::to_string(i));
        copy.transform().setParent(&transform(), false);
        copy.transform().setLocalPosition({0, -groundRepeat * float(i), 0});
        auto& c = copy.addComponent<eng::SpriteRenderer>(r->sprite);
        c.sortingLayer = r->sortingLayer;
        c.sortingOrder = r->sortingOrder - i;
    }
}
