#include "app/GameBuild.h"

#include <cstdio>
#include <filesystem>

#include "app/sandbox/SandboxPrefabs.h"
#include "audio/AudioManager.h"
#include "audio/SoundManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MapData.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/World.h"
#include "level/LevelManager.h"
#include "level/LevelPrefabs.h"
#include "level_ui/LevelUiPrefabs.h"
#include "level_ui/RecordReport.h"
#include "menu/MenuCamera.h"
#include "menu/MenuHooks.h"
#include "menu/MenuPrefabs.h"
#include "platformer/PlatformerPrefabs.h"
#include "progress/SaveSystemSetup.h"
#include "progress/SavingScript.h"
#include "story/StoryHooks.h"
#include "story/StoryScenes.h"

namespace app {
namespace {

std::string levelName(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "level_%02d", level);
    return buf;
}

// A scene drawn in Tiled: assets/<path>. Missing content is a content error.
std::function<void(eng::Scene&)> fromMap(std::string path) {
    return [path](eng::Scene&) { eng::MapData::loadIntoScene(path); };
}

// A level: its map (the bunny, the managers, the camera and everything to meet
// on the way), with the level's HUD and windows on top.
std::function<void(eng::Scene&)> levelScene(std::string path) {
    return [path](eng::Scene&) {
        eng::MapData::loadIntoScene(path);
        buildLevelUi();
    };
}

}  // namespace

void registerScenes() {
    eng::SceneRegistry::clear();
    eng::SceneRegistry::add(kStartScene, "Start", fromMap("scenes/start.tmj"));
    eng::SceneRegistry::add(kVillageScene, "IdleScreen", [](eng::Scene&) {
        buildVillageScene("scenes/village.tmj");
        story::buildIntro();  // waits for the title's first-run touch
    });
    eng::SceneRegistry::add(kMapScene, "WorldMap", [](eng::Scene&) { buildWorldMapScene("scenes/map/world_map.tmj"); });
    for (int level = 0; level < kLevelCount; ++level)
        eng::SceneRegistry::add(kFirstLevelScene + level, levelName(level), levelScene("levels/" + levelName(level) + ".tmj"));
    eng::SceneRegistry::add(kFurnishingScene, "Furnishing", [](eng::Scene&) { buildVillageScene("scenes/furnishing.tmj"); });
    // Test scenes: a map each, built only from the classes the factory knows;
    // "windows" is a level scene, with the level's HUD and windows.
    int index = kFirstTestScene;
    for (const char* name : {"sandbox", "gym"})
        eng::SceneRegistry::add(index++, name, fromMap(std::string("scenes/") + name + ".tmj"));
    eng::SceneRegistry::add(index++, "windows", levelScene("scenes/windows.tmj"));
    eng::SceneRegistry::add(index++, "intro", story::buildIntroScene);  // the intro alone, as a first run plays it
}

void registerPrefabs() {
    registerSandboxPrefabs();
    registerPlatformerPrefabs();
    registerLevelPrefabs();
    registerLevelUiPrefabs();
    registerMenuPrefabs();
}

void createLongLivedObjects() {
    // The save store opens first: the record loads from it when it wakes.
    auto& store = eng::GameObject::create("SaveSystemSetup", false);
    store.addComponent<SaveSystemSetup>().dontDestroyOnLoad = true;
    store.setActive(true);
    // The record keeps itself across loads once it starts; made before the first
    // scene, it is kept from the outset so that the first load does not end it.
    auto& record = eng::GameObject::create("SavingScript");
    record.addComponent<SavingScript>();
    eng::keepAcrossLoads(record);
    eng::GameObject::create("AudioManager").addComponent<AudioManager>();
    eng::GameObject::create("SoundManager").addComponent<SoundManager>();
    RecordReport::ensure();
    createLoadingScreen();
    // The title starts the intro on a first run; the intro holds and shakes the menu camera.
    MenuHooks::StartIntro = [] { story::startIntro(); };
    StoryHooks::SetMenuIntroActive = [](bool on) {
        if (MenuCamera::Instance) MenuCamera::Instance->introActive = on;
    };
    StoryHooks::MenuShake = [](float seconds) {
        if (MenuCamera::Instance) MenuCamera::Instance->Shake(seconds);
    };
}

void enterStartScene() {
    SavingScript* record = SavingScript::instance;
    if (!record || !LevelManager::Instance) return;
    // The map loads the record when it opens, and its play button names the level.
    record->LoadAllData();
    record->targetLvl = record->actualPlayingLvl = LevelManager::Instance->levelNumber;
    record->activeLvl = -1;
}

}  // namespace app
