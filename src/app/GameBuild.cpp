#include "app/GameBuild.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/sandbox/SandboxPrefabs.h"
#include "audio/AudioHooks.h"
#include "audio/AudioManager.h"
#include "audio/AudioSettings.h"
#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MapData.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/services/Localization.h"
#include "level/LevelManager.h"
#include "level/LevelPrefabs.h"
#include "level_ui/LevelUi.h"
#include "level_ui/LevelUiHooks.h"
#include "level_ui/LevelUiPrefabs.h"
#include "level_ui/RecordReport.h"
#include "menu/LoadingScreen.h"
#include "menu/MenuCamera.h"
#include "menu/MenuHooks.h"
#include "menu/MenuPrefabs.h"
#include "menu/MessageBox.h"
#include "menu/TitleOverlay.h"
#include "menu/WorldMap.h"
#include "platformer/PlatformerPrefabs.h"
#include "story/StoryPrefabs.h"
#include "platformer/Player.h"
#include "progress/SaveSystemSetup.h"
#include "progress/SavingScript.h"
#include "progress/WorldTable.h"
#include "store/AdFacade.h"
#include "store/GamesConnection.h"
#include "store/GamesIds.h"
#include "store/StorePrefabs.h"
#include "store/StoreSetup.h"
#include "story/StoryHooks.h"
#include "story/StoryScenes.h"
#include "story/ChaseCastleDialogue.h"
#include "story/LavaCastleDialogue.h"
#include "story/WormCastleDialogue.h"
#include "village/VillageBuilder.h"
#include "village/VillageHooks.h"
#include "village/VillageScreen.h"

namespace app {
namespace {

std::string levelName(int level) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "level_%02d", level);
    return buf;
}

// A scene drawn in Tiled: assets/<path>. Missing content is a content error.
std::function<void(eng::Scene&)> fromMap(std::string path) {
    return [path](eng::Scene&) { eng::MapData::loadIntoScene(path); };
}

// A level map holds the bunny and a level manager whose number is a level, its
// own when the scene is a level (results are recorded under that number).
void checkLevel(const std::string& path, int expectedNumber) {
    if (!eng::findObjectOfType<Player>(true)) throw eng::ContentError(path + ": a level needs a Player object");
    const LevelManager* manager = eng::findObjectOfType<LevelManager>(true);
    if (!manager) throw eng::ContentError(path + ": a level needs a LevelManager object");
    const int n = manager->levelNumber;
    if (n < 0 || n >= WorldTable::get().levelCount() || (expectedNumber >= 0 && n != expectedNumber))
        throw eng::ContentError(path + ": object " + manager->gameObject().name() + ": levelNumber " + std::to_string(n) +
                                " should be " +
                                (expectedNumber >= 0 ? std::to_string(expectedNumber)
                                                     : "a level from 0 to " + std::to_string(WorldTable::get().levelCount() - 1)));
}

// Set once the first scene is up. Before, a level that cannot be built is a content
// error that ends the run (exit 2, nothing saved); while playing it never ends the
// run: every way out of a level saved the record before asking for the next one,
// and the player is taken back to the world map.
bool g_playing = false;

void leaveBrokenLevel(eng::Scene& scene, const eng::ContentError& e) {
    eng::Log::warning(std::string(e.what()) + "; back to the world map");
    std::vector<eng::GameObject*> roots;
    for (const auto& o : scene.objects())
        if (!o->transform().parent()) roots.push_back(o.get());
    for (eng::GameObject* o : roots) eng::destroyImmediate(*o);
    // Queued, never built inside the scene being built.
    eng::World::current().loadSceneAsync(kMapScene);
}

// A level plays its world's loop, and a castle's fight its own music
// (config/audio.json); a fight that plays no music of its own stays so.
void setLevelMusic() {
    const LevelManager* manager = eng::findObjectOfType<LevelManager>(true);
    if (!manager) return;
    const int level = manager->levelNumber;
    const AudioSettings& audio = AudioSettings::get();
    for (BackgroundMusic* bgm : eng::findObjectsOfType<BackgroundMusic>(true)) bgm->clip = audio.levelMusic(level, bgm->clip);
    // A fight's tune is read with the level, not when the dialogue calls for it mid-level.
    auto fight = [&](std::string& clip) {
        if (clip.empty()) return;
        clip = audio.fightMusic(level, clip);
        AudioHooks::call(AudioHooks::LoadSFX, clip);
    };
    for (auto* d : eng::findObjectsOfType<ChaseCastleDialogue>(true)) fight(d->bossMusic);
    for (auto* d : eng::findObjectsOfType<WormCastleDialogue>(true)) fight(d->bossMusic);
    for (auto* d : eng::findObjectsOfType<LavaCastleDialogue>(true)) fight(d->bossMusic);
}

// The world map's theme, from the map's controller (no object of its own).
void buildWorldMap() {
    buildWorldMapScene("scenes/map/world_map.tmj");
    if (WorldMap* map = eng::findObjectOfType<WorldMap>(true))
        map->gameObject().addComponent<BackgroundMusic>().clip = AudioSettings::get().sceneMusic("map", "休闲战斗");
}

// A level: its map (the bunny, the managers, the camera and everything to meet
// on the way), with the level's HUD and windows on top.
std::function<void(eng::Scene&)> levelScene(std::string path, int number = -1) {
    return [path, number](eng::Scene& scene) {
        try {
            eng::MapData::loadIntoScene(path);
            checkLevel(path, number);
            buildLevelUi();
            store::buildLevelRewardWindow();
            setLevelMusic();
        } catch (const eng::ContentError& e) {
            if (!g_playing) throw;
            leaveBrokenLevel(scene, e);
        }
    };
}

// The village's message box is made the first time the village has something to
// say (a locked house, no video for the tray); on the map the map's own answers.
void showVillageMessage(const std::string& header, const std::string& text, bool exit) {
    if (!MessageBox::Instance && VillageScreen::Instance) buildMessageWindow(VillageScreen::Instance->gameObject());
    if (MessageBox::Instance) MessageBox::Instance->showMessage(header, text, exit);
}

// The village reaches the menus through its hooks.
void wireVillage() {
    MenuHooks::BuildVillageScreen = [] { return VillageBuilder::buildVillageScreen(); };
    VillageHooks::MoveCameraToStop = [](int stop) {
        if (MenuCamera::Instance) MenuCamera::Instance->startMoveToExactPoint(stop);
    };
    VillageHooks::MoveCameraStep = [](bool left) {
        if (MenuCamera::Instance) MenuCamera::Instance->startMoveToPoint(left);
    };
    VillageHooks::MoveCameraInstant = [](eng::Vec2 at) {
        if (!MenuCamera::Instance) return;
        MenuCamera::Instance->instantPos = {at.x, MenuCamera::Instance->transform().position().y};
        MenuCamera::Instance->instantMove = true;
    };
    VillageHooks::ShowMessage = showVillageMessage;
    VillageHooks::LoadScene = [](int scene) {
        if (LoadingScreen::Instance) {
            if (!LoadingScreen::Instance->isLoading()) LoadingScreen::Instance->startLoading(scene, false);
        } else {
            eng::World::current().loadScene(scene);
        }
    };
    // The facade grants what the placement names ("rewarded_food" refills the tray).
    VillageHooks::ShowRewardedVideo = [](const std::string& placement) {
        if (AdFacade::Instance && AdFacade::Instance->isAnyRewardedLoaded()) AdFacade::Instance->showRewardedVideo(placement);
        else
            showVillageMessage(eng::Localization::get("video_not_ready"), eng::Localization::get("video_not_ready_desc"), true);
    };
    VillageHooks::ReportAchievement = [](const std::string&) {
        // The games service knows the room's achievement by its own identifier.
        if (GamesConnection::instance) GamesConnection::instance->reportAchievement(GamesIds::get().furnishing);
    };
    VillageHooks::TitleUp = [] { return TitleOverlay::Instance && !TitleOverlay::Instance->deactivated; };
    VillageHooks::MessageUp = [] { return MessageBox::Instance && MessageBox::Instance->isVisible(); };
    VillageHooks::BackToTitle = [] {
        if (TitleOverlay::Instance && TitleOverlay::Instance->deactivated) TitleOverlay::Instance->backButtonInIdle();
    };
}

bool levelExists(int level) {
    return level >= 0 && level < WorldTable::get().levelCount() &&
           std::filesystem::exists(eng::Assets::path("levels/" + levelName(level) + ".tmj"));
}

}  // namespace

void registerScenes() {
    eng::SceneRegistry::clear();
    eng::SceneRegistry::add(kStartScene, "Start", fromMap("scenes/start.tmj"));
    eng::SceneRegistry::add(kVillageScene, "IdleScreen", [](eng::Scene&) {
        buildVillageScene("scenes/village.tmj");
        story::buildIntro();  // waits for the title's first-run touch
    });
    eng::SceneRegistry::add(kMapScene, "WorldMap", [](eng::Scene&) { buildWorldMap(); });
    for (int level = 0; level < WorldTable::get().levelCount(); ++level)
        eng::SceneRegistry::add(kFirstLevelScene + level, levelName(level), levelScene("levels/" + levelName(level) + ".tmj", level));
    eng::SceneRegistry::add(kFurnishingScene, "Furnishing",
                            [](eng::Scene&) { VillageBuilder::buildFurnishingRoom("scenes/furnishing.tmj"); });
    // Test scenes: a map each, built only from the classes the factory knows;
    // "windows" is a level scene, with the level's HUD and windows.
    int index = kFirstTestScene;
    for (const char* name : {"sandbox", "gym"})
        eng::SceneRegistry::add(index++, name, fromMap(std::string("scenes/") + name + ".tmj"));
    eng::SceneRegistry::add(index++, "windows", levelScene("scenes/windows.tmj"));
    eng::SceneRegistry::add(index++, "intro", story::buildIntroScene);  // the intro alone, as a first run plays it
    // The village as a player comes back to it (the title off), on a fresh save folder
    // from a small fixture (VillageBuilder::seedTestVillage), and the room.
    for (const char* name : {"village", "village_grown"})
        eng::SceneRegistry::add(index++, name, [name](eng::Scene&) {
            VillageBuilder::seedTestVillage(name);
            buildVillageScene("scenes/village.tmj");
        });
    eng::SceneRegistry::add(index++, "room", [](eng::Scene&) {
        VillageBuilder::seedTestVillage("room");
        VillageBuilder::buildFurnishingRoom("scenes/furnishing.tmj");
    });
    // The world map under the names of the store's replays (tests/replays/skins.replay, store.replay).
    for (const char* name : {"skins", "store"})
        eng::SceneRegistry::add(index++, name, [](eng::Scene&) { buildWorldMap(); });
    LevelUiHooks::LevelExists = levelExists;
}

void registerPrefabs() {
    registerSandboxPrefabs();
    registerPlatformerPrefabs();
    registerLevelPrefabs();
    registerLevelUiPrefabs();
    registerMenuPrefabs();
    registerStoryPrefabs();
    VillageBuilder::registerPrefabs();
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
    // Every effect is read before the first scene: none is decoded at its first play mid-level.
    eng::GameObject::create("AudioManager").addComponent<AudioManager>().preloadEffects();
    eng::GameObject::create("SoundManager").addComponent<SoundManager>();
    eng::Button::PressSound = [](bool live) { AudioHooks::sfx(live ? "button" : "button_dull"); };
    RecordReport::ensure();
    createLoadingScreen();
    store::createLongLivedObjects();
    // The title starts the intro on a first run; the intro holds and shakes the menu camera.
    MenuHooks::StartIntro = [] { story::startIntro(); };
    StoryHooks::SetMenuIntroActive = [](bool on) {
        if (MenuCamera::Instance) MenuCamera::Instance->introActive = on;
    };
    StoryHooks::MenuShake = [](float seconds) {
        if (MenuCamera::Instance) MenuCamera::Instance->shake(seconds);
    };
    wireVillage();
}

void enterStartScene() {
    g_playing = true;
    SavingScript* record = SavingScript::instance;
    if (!record || !LevelManager::Instance) return;
    // The map loads the record when it opens; the level names itself in it.
    record->loadAllData();
    LevelUi::nameLevelBeingPlayed();
}

void stopPlaying() {
    g_playing = false;
}

}  // namespace app
