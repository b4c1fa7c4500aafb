#pragma once
// A level round made in code: the record in a fresh save folder, the level's
// managers, a floor with the bunny on it, and the level's HUD and windows as
// the game builds them. Scene loads are caught instead of run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platformer/LevelTestKit.h"
#include "../progress/SaveStoreFixture.h"
#include "audio/AudioHooks.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelContentHooks.h"
#include "level/LevelManager.h"
#include "level_ui/LevelHud.h"
#include "level_ui/LevelUi.h"
#include "level_ui/LevelUiHooks.h"
#include "level_ui/LevelUiPrefabs.h"
#include "level_ui/TimeCounter.h"
#include "platformer/GameHooks.h"
#include "platformer/GameManager.h"
#include "platformer/Player.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

class LevelUiFixture : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        SaveSystem::initialize("Profile.bin");
        eng::Layers::load(CT_SOURCE_DIR "/assets/config/layers.json");
        eng::Input::reset();
        eng::Time::setTimeScale(1);
        LevelUiHooks::LoadLevel = [this](int scene, bool stopMusic) {
            m_loads.push_back(scene);
            EXPECT_TRUE(stopMusic);
        };
        LevelUiHooks::RequestNativeAd = [this](const std::string& slot) { m_adSlots.push_back(slot); };
        LevelUiHooks::ReportScore = [this](int board, int64_t ms) { m_scores.push_back({board, ms}); };
        m_world = std::make_unique<eng::World>();
        m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
    }
    void TearDown() override {
        m_world.reset();
        GameHooks::clear();
        AudioHooks::clear();
        LevelContentHooks::clear();
        LevelUiHooks::clear();
        eng::Input::reset();
        eng::Time::setTimeScale(1);
        SaveStoreFixture::TearDown();
    }

    // The level with number `level`: its record, managers, bunny and windows.
    void buildLevel(int level, int reviveTime = 5) {
        auto& r = eng::GameObject::create("SavingScript").addComponent<SavingScript>();
        m_record = &r;
        m_world->step();  // the record loads before the level comes up, as it does from scene 0
        r.actualPlayingLvl = r.targetLvl = level;
        auto& spawn = eng::GameObject::create("spawn");
        spawn.setTag("spawnPoint_start");
        spawn.transform().setPosition({45, 23, 0});
        auto& managers = eng::GameObject::create("Managers");
        managers.addComponent<GameManager>();
        auto& lm = managers.addComponent<LevelManager>();
        lm.levelNumber = level;
        lm.reviveTime = reviveTime;
        auto& floor = eng::GameObject::create("floor");
        floor.setLayer(eng::Layers::nameToLayer("Solid"));
        floor.transform().setPosition({400, 8, 0});
        floor.addComponent<eng::BoxCollider>(eng::Vec2{800, 16}).isStatic = true;
        m_player = &makePlayer(40, 16);
        m_canvas = &buildLevelUi();
        m_ui = LevelUi::Instance;
        m_hud = LevelHud::Instance;
        m_timer = TimeCounter::Instance;
        m_world->step();
    }

    Player& makePlayer(float left, float bottom) { return testkit::bunny(left, bottom); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_world->step();
    }
    void seconds(double s) { step(int(std::lround(s * 60))); }
    // One frame with the pointer pressed (a tap or a click), then released.
    void tap(eng::Vec2 at = {20, 20}) {
        m_input.pointer = true;
        m_input.pointerPos = at;
        step();
        m_input.pointer = false;
        step();
    }
    void tap(const eng::Button* b) { tap(b->gameObject().getComponent<eng::RectTransform>()->screenRect().center()); }
    // One frame of a held key: the jump button (Space) or the back key.
    void space() {
        m_input.jump = m_input.doubleJump = true;
        step();
        m_input.jump = m_input.doubleJump = false;
        step();
    }
    void back() {
        m_input.back = true;
        step();
        m_input.back = false;
        step();
    }
    void enter() {
        m_input.submit = true;
        step();
        m_input.submit = false;
        step();
    }
    // A tutorial window as a map places one (no text of its own), built by the
    // level's prefabs; the caller shows it as a sign would.
    eng::GameObject& tutorialWindow() {
        registerLevelUiPrefabs();
        auto& o = eng::GameObject::create("Tutorial");
        eng::Properties props(nlohmann::json::array(), "test");
        eng::ObjectDef def;
        def.className = "TutorialWindow";
        eng::PrefabFactory::build(o, def, props);
        return o;
    }
    // The record as the save file holds it: a fresh store read from disk.
    int savedInt(const char* key) {
        SaveSystem::reset();
        SaveSystem::initialize("Profile.bin");
        return SaveSystem::getInt(key, -1);
    }

    std::unique_ptr<eng::World> m_world;
    eng::InputState m_input;
    SavingScript* m_record = nullptr;
    Player* m_player = nullptr;
    eng::GameObject* m_canvas = nullptr;
    LevelUi* m_ui = nullptr;
    LevelHud* m_hud = nullptr;
    TimeCounter* m_timer = nullptr;
    std::vector<int> m_loads;
    std::vector<std::string> m_adSlots;
    std::vector<std::pair<int, int64_t>> m_scores;
};
