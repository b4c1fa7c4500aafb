/*
 * Paints the hearts from a number of hit points and lets other code reach the one bar through
 * instance. A later bar destroys itself.
 */
#include "level/health/HealthBar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

HealthBar* HealthBar::instance = nullptr;

void HealthBar::onCreate() {
    if (instance && instance != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    if (!myCG) myCG = gameObject().getComponent<eng::CanvasGroup>();
    if (!myCG) eng::Log::info("There is no canvas group attached to the healthbar");
}

void HealthBar::onDestroy() {
    // A rejected duplicate is destroyed as well, and must not clear the pointer to the bar in use.
    if (instance == this) instance = nullptr;
}

void HealthBar::setHealthBar(int amount) {
    for (size_t i = 0; i < hearts.size(); ++i) {
        eng::Image* heart = hearts[i];
        if (!heart) continue;
        // With 3 hearts and an amount of 2, hearts 0 and 1 turn red and heart 2 grey.
        const eng::Sprite& want = int(i) < amount ? redHeart : greyHeart;
        if (!(heart->sprite == want)) heart->sprite = want;
    }
}

void HealthBar::setVisible() {
    if (myCG) myCG->alpha = 1;
}

void HealthBar::setInVisible() {
    if (myCG) myCG->alpha = 0;
}
