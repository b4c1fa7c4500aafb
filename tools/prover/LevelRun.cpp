/*
 * Plays one level in this process, a world step per frame, and answers questions about the play
 * from the live game objects. prepare() sets up what the whole process shares and has to run
 * before a LevelRun is built. The constructor loads the scene and notes its items, tutorial
 * windows, boss and flag; after that step() or stepRaw() puts a frame's input in m_input, where
 * the world's input hook picks it up. Player, boss and dialogues are reached through their
 * Instance pointers, so the queries describe the world as the last step left it.
 */
#include "LevelRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/GameBuild.h"
#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/services/Localization.h"
#include "level/devices/FinishFlag.h"
#include "level/pickups/Cage.h"
#include "level/pickups/Carrot.h"
#include "level/pickups/Coin.h"
#include "level/pickups/Crown.h"
#include "level/pickups/Star.h"
#include "level_ui/TutorialWindow.h"
#include "platformer/Player.h"
#include "level/enemies/WormEnemy.h"
#include "level/health/Health.h"
#include "story/ChaseCastleDialogue.h"
#include "story/LavaCastleDialogue.h"
#include "level/bosses/WalkingBoss.h"
#include "story/WormCastleDialogue.h"
#include "story/WormCastleEntrance.h"

namespace prover {

namespace {
constexpr int64_t kStartTap = 10;      // the tap on "tap to start"
constexpr int64_t kReadingFrames = 40;  // how long a tutorial window stays open before the tap

// T has to convert to Collectible. The position is the one at load and is not updated later, and
// the pointer is borrowed from the scene, not owned.
template <typename T>
void collect(std::vector<Item>& out, ItemKind kind) {
    for (T* p : eng::findObjectsOfType<T>()) {
        const eng::Vec3 at = p->transform().position();
        out.push_back({kind, {at.x, at.y}, p, nullptr});
    }
}
}  // namespace

void LevelRun::prepare(const std::string& dataDir) {
    eng::Log::setQuiet(true);
    std::filesystem::create_directories(dataDir);
    eng::Device::setDataDir(dataDir);
    eng::Layers::load(eng::Assets::path("config/layers.json"));
    eng::Localization::loadDefault();
    eng::Localization::setLanguage("en");
    app::registerScenes();
    app::registerPrefabs();
}

LevelRun::LevelRun(int level) {
    // As a headless run of the game: seed 0, the long-lived objects, then the scene.
    eng::Random::seed(0);
    m_world = std::make_unique<eng::World>();
    // The hook captures `this` and reads m_input during the world's step, so the LevelRun must
    // stay at its address and m_input must be set before m_world->step().
    m_world->setInputHook([this] { eng::Input::beginFrame(m_input); });
    app::createLongLivedObjects();
    m_world->loadSceneNow(app::kFirstLevelScene + level);
    collect<Star>(m_items, ItemKind::Star);
    collect<Carrot>(m_items, ItemKind::Carrot);
    collect<Coin>(m_items, ItemKind::Coin);
    collect<Crown>(m_items, ItemKind::Crown);
    for (Cage* c : eng::findObjectsOfType<Cage>()) {
        const eng::Vec3 at = c->transform().position();
        // A cage has no pickup pointer; collected() tells the two sorts of item apart by whether
        // `cage` is set. Cages come last in m_items, after stars, carrots, coins and crowns.
        m_items.push_back({ItemKind::Cage, {at.x, at.y + 12}, nullptr, c});
    }
    m_windows = eng::findObjectsOfType<TutorialWindow>(true);
    // Settled once at load. bossHealth() gives 0 both for a beaten boss and for a level without
    // one, and this flag tells the two apart.
    m_hasBoss = (WormCastleEntrance::Instance && WormCastleEntrance::Instance->boss) || WalkingBoss::Instance;
    if (auto* flag = eng::findObjectOfType<FinishFlag>()) {
        const eng::Vec3 at = flag->transform().position();
        m_flag = {at.x, at.y + 24};
        // Seconds to frames at 60 a second, rounded up so the wait is not cut short: 0.51 s is
        // 30.6 frames and becomes 31.
        m_extraWindowFrames = int64_t(std::ceil(flag->victoryWindowDelay * 60));
    }
}

// Defined here because the header only declares eng::World, and the unique_ptr needs the full type
// to delete it.
LevelRun::~LevelRun() = default;

bool LevelRun::tutorialShown() const {
    for (const TutorialWindow* w : m_windows)
        if (w->visible) return true;
    return false;
}

// Frames count from 1, as the counter goes up before the input is looked up. The timeline's input
// comes first, then the start tap is added to it, and an open tutorial window replaces both.
void LevelRun::step(const Timeline& timeline) {
    ++m_frame;
    eng::InputState in = timeline.at(m_frame);
    if (m_frame == kStartTap || m_frame == kStartTap + 1) in.jump = true;
    // A window first seen on frame 100 gets empty input up to frame 139 and a jump held on frames
    // 140 and 141. Presses the timeline has in that time are dropped, not delayed.
    if (tutorialShown()) {
        // The window has the input: read it, then one tap closes it.
        if (m_windowSince < 0) m_windowSince = m_frame;
        const int64_t t = m_frame - m_windowSince;
        in = {};
        in.jump = t == kReadingFrames || t == kReadingFrames + 1;
    } else {
        // Forgets the closed window, so the next one gets its full reading time.
        m_windowSince = -1;
    }
    m_input = in;
    m_world->step();
    // Records m_input, not the timeline's input: the driver's own presses are in the replay, and
    // stepRaw() can play it back without a driver.
    if (m_recording) m_recording->record(m_frame, m_input);
}

// Neither adds driver presses nor records, so the input given must already hold the start tap and
// the taps that close windows.
void LevelRun::stepRaw(const eng::InputState& input) {
    ++m_frame;
    m_input = input;
    m_world->step();
}

eng::Vec2 LevelRun::playerPosition() const {
    if (!Player::Instance) return {};
    const eng::Vec3 p = Player::Instance->transform().position();
    return {p.x, p.y};
}

eng::Vec2 LevelRun::playerSpeed() const { return Player::Instance ? Player::Instance->speed : eng::Vec2{}; }
// False before the run has started and after a death, even if a dialogue is running then.
bool LevelRun::heldByCutscene() const {
    const Player* p = Player::Instance;
    if (!p || p->playerDead || p->playerStart) return false;
    return (ChaseCastleDialogue::Instance && ChaseCastleDialogue::Instance->running()) ||
           (WormCastleDialogue::Instance && WormCastleDialogue::Instance->running()) ||
           (LavaCastleDialogue::Instance && LavaCastleDialogue::Instance->running());
}

// The boss that bars the way: castle 2's worm or the lava castle's walking king.
const eng::GameObject* LevelRun::boss() const {
    if (const WormCastleEntrance* door = WormCastleEntrance::Instance; door && door->boss) return &door->boss->gameObject();
    return WalkingBoss::Instance ? &WalkingBoss::Instance->gameObject() : nullptr;
}

// Never negative: no boss, no Health component, a dead boss and health below zero all give 0.
int LevelRun::bossHealth() const {
    const eng::GameObject* b = boss();
    const Health* h = b ? b->getComponent<Health>() : nullptr;
    return h && !h->dead ? std::max(0, h->health) : 0;
}

eng::Vec2 LevelRun::bossPosition() const {
    const eng::GameObject* b = boss();
    return b ? b->transform().position().xy() : eng::Vec2{};
}

// A missing player counts as dead here, while deaths() gives 0 for it; the two can disagree.
bool LevelRun::dead() const { return !Player::Instance || Player::Instance->playerDead; }
bool LevelRun::victory() const { return Player::Instance && Player::Instance->playerVictory; }
int LevelRun::deaths() const { return Player::Instance ? Player::Instance->deaths() : 0; }

// The index is that of items() and is not checked. A cage counts as collected once it is broken.
bool LevelRun::collected(size_t i) const {
    const Item& it = m_items[i];
    if (it.cage) return it.cage->cageBroken;
    return it.pickup && it.pickup->collected;
}

}  // namespace prover
