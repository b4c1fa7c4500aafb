/*
 * Runs the title as a small state machine over animStarted, animFinished and deactivated. onStart
 * picks the waiting or the off state from the record, onUpdate turns touches into the show or the
 * way out, and coroutines play the timed parts and move the flags. The same flags gate input, so
 * their order inside the coroutines matters. Saves are made before the map scene is asked for,
 * because the map reads the record back when it starts.
 */
#include "menu/TitleOverlay.h"

#include "audio/AudioHooks.h"
#include "camera/BackgroundRotation.h"
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/LoadingScreen.h"
#include "menu/MenuCamera.h"
#include "menu/MenuHooks.h"
#include "menu/MenuInput.h"
#include "menu/TitleBunny.h"
#include "menu/TitleCarrot.h"
#include "menu/TitleChick.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

namespace {
void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
eng::CanvasGroup* groupOf(eng::GameObject* o) { return o ? o->getComponent<eng::CanvasGroup>() : nullptr; }
void trigger(eng::GameObject* o, const char* name) {
    if (auto* a = o ? o->getComponent<eng::Animator>() : nullptr) a->setTrigger(name);
}
constexpr int kMapScene = 2;
}  // namespace

void TitleOverlay::onCreate() {
    Instance = this;
    // The provider captures this, so onDestroy has to remove it before the object goes.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) { r["title"] = stateName(); });
}

void TitleOverlay::onDestroy() {
    eng::Report::removeProvider(m_report);
    if (Instance == this) Instance = nullptr;
}

// The order of the tests matters: a title that is off usually has animFinished set as well, and
// must still report "off".
std::string TitleOverlay::stateName() const {
    if (deactivated) return "off";
    if (animStarted) return "animating";
    if (animFinished) return "finished";
    return "waiting";
}

void TitleOverlay::setOrthographicSize(bool intro) {
    const eng::Vec2 s = eng::Canvas::screenSize();
    // A screen height of zero falls back to 16:9, about 1.778, which passes the 1.77 limit and
    // gives the wide sizes: 104 for the title, 75 for the intro.
    const float aspect = s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
    if (eng::Camera* cam = eng::Camera::main())
        cam->orthographicSize = intro ? introOrthographicSize(aspect) : orthographicSize(aspect);
}

void TitleOverlay::setParentGroup(bool on) {
    if (auto* g = groupOf(animationParent)) on ? g->show() : g->hide();
}

void TitleOverlay::onStart() {
    m_record = SavingScript::instance;
    setOrthographicSize(false);
    // The map's back button clears openMenuFromAnim before it loads the village, which leads to
    // the off branch here. There animFinished is set with no show played, and deactivated keeps
    // onUpdate from leaving on a touch.
    if (m_record && m_record->openMenuFromAnim) {
        animationActiveFalse();
    } else {
        setParentGroup(false);
        deactivated = true;
        // Under a title that is off, the turning background neither turns nor starts the title's music.
        if (auto* r = backgroundRotating ? backgroundRotating->getComponent<BackgroundRotation>() : nullptr) r->setEnabled(false);
        show(mosaic, false);
        animStarted = false;
        animFinished = true;
        for (auto* c : carrotsObjects)
            if (auto* m = c->getComponent<TitleCarrot>()) m->resetPosition();
    }
    // Zero means the intro has not been told yet; onUpdate picks the way out by this value.
    if (m_record) m_record->firstSession = SaveSystem::getInt("A13", 0);
}

// Puts the title into its waiting look. It sets none of the three state flags, so callers handle
// those: onStart relies on their initial values, activateCanvas changes them itself.
void TitleOverlay::animationActiveFalse() {
    if (MenuCamera::Instance) MenuCamera::Instance->introActive = true;
    for (auto* o : {tapToStart, flash, borderTop, borderBottom, logo, backgroundRotating, bunny}) show(o, false);
    show(background, true);
    show(chickShadow, true);
    resetTitlePieces();
    // The waiting title has the title's music too; the turning background starts it again with the show.
    if (auto* r = backgroundRotating ? backgroundRotating->getComponent<BackgroundRotation>() : nullptr) r->setEnabled(true);
    AudioHooks::call(AudioHooks::PlayMusic, std::string("休闲战斗"), 1.0f);
}

// Resetting also clears canMove on the bunny and the chicks, so they stay at origPos until
// startAnimation sets it again.
void TitleOverlay::resetTitlePieces() {
    if (auto* b = bunny ? bunny->getComponent<TitleBunny>() : nullptr) b->resetPosition();
    for (auto* c : {chickFlyL, chickFlyM, chickFlyR})
        if (auto* ch = c ? c->getComponent<TitleChick>() : nullptr) {
            ch->resetPosition();
            c->setActive(false);
        }
}

void TitleOverlay::onUpdate() {
    // Space is a touch here too: the title spends nothing.
    const bool touched = eng::Input::pointerDown() || MenuInput::confirmPressed() || eng::Input::getButtonDown("Jump");
    if (!touched || animStarted) return;
    // Under the loading cover a touch belongs to nobody.
    if (LoadingScreen::Instance && LoadingScreen::Instance->isLoading()) return;
    // The touch that starts the show cannot also leave: animFinished is still false at the next
    // test, and becomes true at the end of the coroutine.
    if (!animFinished) {
        startRoutine(startAnimation());
        setOrthographicSize(false);
    }
    if (animStarted || !animFinished || deactivated) return;
    // A player who has had the intro goes to the map. openMapFromIdle is set before the save, and
    // the save comes before the load.
    if (m_record && m_record->firstSession != 0) {
        if (MenuCamera::Instance) MenuCamera::Instance->introActive = false;
        m_record->openMapFromIdle = true;
        m_record->saveAllData();
        if (LoadingScreen::Instance) LoadingScreen::Instance->startLoading(kMapScene, true);
        return;
    }
    leaveToIntro();
}

// Starts the wipe and hands over to the intro hook if there is one; the hook then takes over
// releasing the camera and loading the map, since this method returns at once.
void TitleOverlay::leaveToIntro() {
    startRoutine(deactivateCanvasToIntro());
    setOrthographicSize(true);
    if (m_record) {
        // The intro is told once: saved now, since the map loads the record from
        // the save before anything saves again, and would bring the intro back.
        m_record->firstSession = 1;
        m_record->saveAllData();
    }
    if (MenuHooks::StartIntro) {
        MenuHooks::StartIntro();
        return;
    }
    // No intro yet: what it does when it ends, straight away.
    if (MenuCamera::Instance) MenuCamera::Instance->introActive = false;
    if (LoadingScreen::Instance) LoadingScreen::Instance->startLoading(kMapScene, false);
}

// Plays the show. The pieces are switched on behind the full flash, and canMove is set on bunny,
// chicks and carrots so that their own onUpdate moves them.
eng::Routine TitleOverlay::startAnimation() {
    animStarted = true;
    show(flash, true);
    eng::CanvasGroup* f = groupOf(flash);
    if (f) f->alpha = 1;
    for (auto* o : {logo, borderTop, borderBottom, backgroundRotating, tapToStart, bunny}) show(o, true);
    show(background, false);
    show(chickShadow, false);
    for (auto* c : {chickFlyL, chickFlyM, chickFlyR})
        if (auto* ch = c ? c->getComponent<TitleChick>() : nullptr) {
            ch->activateChick();
            ch->canMove = true;
        }
    if (auto* b = bunny ? bunny->getComponent<TitleBunny>() : nullptr) b->canMove = true;
    for (auto* c : carrotsObjects)
        if (auto* m = c->getComponent<TitleCarrot>()) m->canMove = true;
    co_await eng::wait(0.2f);
    // Nine rounds take alpha from 1 to -0.08: after eight it is still 0.04. Without a canvas group
    // the loop is skipped and the flash is hidden after the first wait.
    while (f && f->alpha > 0) {
        f->alpha -= 0.12f;
        co_await eng::wait(0.001f);
    }
    show(flash, false);
    animStarted = false;
    animFinished = true;
}

// The wipe takes 1.6 seconds in all. deactivated is set before the first wait, so further touches
// do nothing, and the title's group is hidden half a second in, between the "show" and "hide"
// triggers.
eng::Routine TitleOverlay::deactivateCanvasToIntro() {
    show(idleScreen, false);
    deactivated = true;
    show(mosaic, true);
    trigger(mosaic, "show");
    co_await eng::wait(0.5f);
    setParentGroup(false);
    co_await eng::wait(0.3f);
    trigger(mosaic, "hide");
    co_await eng::wait(0.8f);
    show(mosaic, false);
}

void TitleOverlay::backButtonInIdle() { startRoutine(activateCanvas()); }

eng::Routine TitleOverlay::activateCanvas() {
    show(mosaic, true);
    trigger(mosaic, "show");
    co_await eng::wait(0.5f);
    // The title is rebuilt between the two mosaic triggers, half a second after the first.
    // deactivated is cleared 0.3 seconds later, and clearing animFinished at the end makes the
    // next touch play the show again.
    setParentGroup(true);
    animationActiveFalse();
    co_await eng::wait(0.3f);
    trigger(mosaic, "hide");
    deactivated = false;
    co_await eng::wait(0.8f);
    show(mosaic, false);
    animFinished = false;
}
