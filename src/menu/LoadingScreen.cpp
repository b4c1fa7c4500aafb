/*
 * Covers the screen while one scene replaces another. A request comes in through the LoadLevel
 * hook, startLoading runs it as a routine, and the routine shows the cover, waits and loads the
 * scene; the world's sceneLoaded event then leads to onSceneLoaded, which takes the cover away.
 * m_pending counts the requests under way and transinSoundPlayed carries the stopped music over to
 * the new scene. The object has to outlive scene changes, as both are needed on the far side of
 * the load.
 */
#include "menu/LoadingScreen.h"

#include <string>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level_ui/LevelUiHooks.h"
#include "menu/MenuKit.h"
#include "progress/SavingScript.h"

LoadingScreen& LoadingScreen::create() {
    using namespace menukit;
    auto& o = eng::GameObject::create("LoadingScreen", false);
    o.addComponent<eng::RectTransform>();
    auto& canvas = o.addComponent<eng::Canvas>();
    canvas.sortingOrder = 1000;  // over every window of every scene
    // onCreate looks this child and the arrow below it up by name, so a rename has to be made in
    // both places.
    eng::GameObject& cover = child(o, "Cover");
    fill(cover);
    image(cover, "ui/menu/loading_cover.json", false, 1);
    auto& group = cover.addComponent<eng::CanvasGroup>();
    group.hide();  // idle between loads; the start scene never shows it
    cover.addComponent<eng::Animator>("ui/menu/loading_screen.anim.json");
    eng::GameObject& arrow = child(cover, "loadingArrow");
    place(arrow, {1, 0}, {1, 0}, {-40, 40}, {96, 96});
    image(arrow, "ui/menu/loading_arrow.json", false, 4).raycastTarget = false;
    arrow.addComponent<eng::CanvasGroup>();
    arrow.addComponent<eng::Animator>("ui/menu/loading_arrow.anim.json");
    auto& ls = o.addComponent<LoadingScreen>();
    eng::keepAcrossLoads(o);
    // Switched on last, when the cover, the arrow and their animators are all in place to be
    // found.
    o.setActive(true);
    return ls;
}

void LoadingScreen::onCreate() {
    // A second screen destroys itself here, before it can take over the hook or the report entry.
    if (Instance && Instance != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    for (auto* c : gameObject().transform().children()) {
        if (c->gameObject().name() != "Cover") continue;
        anim = c->gameObject().getComponent<eng::Animator>();
        m_group = c->gameObject().getComponent<eng::CanvasGroup>();
        for (auto* a : c->children())
            if (a->gameObject().name() == "loadingArrow") animLoadingArrow = a->gameObject().getComponent<eng::Animator>();
    }
    // Goes through Instance instead of capturing this, so a call that finds no screen does
    // nothing.
    LevelUiHooks::LoadLevel = [](int scene, bool stopMusic) {
        if (Instance) Instance->startLoading(scene, stopMusic);
    };
    // The provider captures this and has to be removed in onDestroy.
    m_report = eng::Report::addProvider([this](nlohmann::json& r) { r["loading"] = isLoading(); });
}

void LoadingScreen::onStart() { savingScript = SavingScript::instance; }

void LoadingScreen::onEnable() {
    m_sub = eng::World::current().sceneLoaded().add([this](const eng::Scene& s) { onSceneLoaded(s); });
}

void LoadingScreen::onDisable() { eng::World::current().sceneLoaded().remove(m_sub); }

void LoadingScreen::onDestroy() {
    eng::Report::removeProvider(m_report);
    // A duplicate on its way out must leave the surviving screen's Instance and hook alone.
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::LoadLevel = nullptr;
}

void LoadingScreen::startLoading(int sceneNumber, bool stopMusic) { startRoutine(loadLevel(sceneNumber, stopMusic)); }

eng::Routine LoadingScreen::loadLevel(int sceneNumber, bool stopMusic) {
    // Counted before the wait, so isLoading is already true while the old scene is still there.
    // Two requests in quick succession make 2, and each loaded scene takes one off.
    ++m_pending;
    showScreen(stopMusic);
    co_await eng::wait(kWait);
    // A second request during the wait loads after this one: the later scene stays.
    eng::World::current().loadScene(sceneNumber);
}

void LoadingScreen::showScreen(bool stopMusic) {
    // Set as the cover starts to show, so that presses do not reach the old scene's buttons during
    // the wait.
    if (m_group) m_group->blocksRaycasts = true;
    if (anim) anim->play("Loading_Screen_Show", 0, 0);
    if (animLoadingArrow) animLoadingArrow->play("Loading_Arrow_Show", 0, 0);
    if (stopMusic) {
        // Remembered until a later scene load has hidden the cover, which then schedules
        // PlayMusic.
        transinSoundPlayed = true;
        if (AudioManager::Instance) AudioManager::Instance->stopMusic(0.5f);
    }
}

void LoadingScreen::hideScreen() {
    if (m_group) m_group->blocksRaycasts = false;
    if (anim) anim->play("Loading_Screen_Hide", 0, 0);
    if (animLoadingArrow) animLoadingArrow->play("Loading_Arrow_Hide", 0, 0);
}

void LoadingScreen::hideInstantScreen() {
    if (m_group) m_group->blocksRaycasts = false;
    if (anim) anim->play("Loading_Screen_HideInstant", 0, 0);
    if (animLoadingArrow) animLoadingArrow->play("Loading_Arrow_HideInstant", 0, 0);
}

void LoadingScreen::onSceneLoaded(const eng::Scene& scene) {
    eng::Log::info("OnSceneLoaded: " + scene.name());
    eng::Log::info(std::string("Load mode: Single"));
    // Only a load this screen asked for ends one of its requests; the start
    // scene's own hop to the village is not one.
    if (m_pending > 0) --m_pending;
    // Holds for the first arrival on IdleScreen only; other scenes loaded before it leave
    // firstStart set and take the normal hide.
    if (scene.name() == "IdleScreen" && firstStart) {
        firstStart = false;
        hideInstantScreen();
        return;
    }
    hideScreen();
    if (transinSoundPlayed) {
        transinSoundPlayed = false;
        // invoke finds its target by name, so the name is bound first.
        bindMethod("PlayMusic", [this] { playMusic(); });
        invoke("PlayMusic", musicStartDelay);
    }
}
