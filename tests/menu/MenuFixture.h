#pragma once
// The game's own scenes in a fresh save folder: the long-lived objects as the
// program makes them, then a scene by build index, stepped frame by frame with
// a held input.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "../progress/SaveStoreFixture.h"
#include "app/GameBuild.h"
#include "audio/AudioHooks.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Random.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "level_ui/LevelUiHooks.h"
#include "menu/MenuHooks.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

class MenuFixture : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
        eng::Localization::loadDefault();
        eng::Localization::setLanguage(eng::Language::English);
        eng::Input::reset();
        eng::Time::setTimeScale(1);
        eng::Random::seed(1);
        eng::Canvas::setScreenSize({1280, 720});
        eng::PrefabFactory::clear();
        app::registerScenes();
        app::registerPrefabs();
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
        app::createLongLivedObjects();
    }
    void TearDown() override {
        m_world.reset();
        AudioHooks::clear();
        LevelUiHooks::clear();
        MenuHooks::clear();
        eng::Input::reset();
        eng::Localization::setLanguage(eng::Language::English);
        eng::Canvas::setScreenSize({1280, 720});
        SaveStoreFixture::TearDown();
    }
    SavingScript& record() { return *SavingScript::instance; }
    void load(int scene) {
        m_world->loadSceneNow(scene);
        step();  // first frame: every component has started
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world->step();
    }
    void seconds(float s) { step(int(s * 60 + 0.5f)); }
    // One tap (down on this frame, up on the next) at a screen point, or a press of a key.
    void tap(eng::Vec2 at) {
        m_input = {};
        m_input.pointer = true;
        m_input.pointerPos = at;
        step();
        m_input = {};
        step();
    }
    void press(void (*set)(eng::InputState&)) {
        m_input = {};
        set(m_input);
        step();
        m_input = {};
        step();
    }
    static void back(eng::InputState& s) { s.back = true; }
    static void confirm(eng::InputState& s) { s.submit = true; }
    static void right(eng::InputState& s) { s.horizontal = 1; }
    static void left(eng::InputState& s) { s.horizontal = -1; }
    std::string scene() { return m_world->activeScene().name(); }
    nlohmann::json report() { return eng::Report::make(); }

    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
};
