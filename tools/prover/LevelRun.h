#pragma once
// One play of a level in this process, as the game's own loop plays it: the
// long-lived objects, the level scene, then one world step per frame with the
// frame's input. The driver adds the presses any player makes without
// thinking: the tap that starts the run and the tap that closes a tutorial
// window. Everything the search scores is read straight from the objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Timeline.h"
#include "app/Replay.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
class World;
}
class Collectible;
class Cage;
class TutorialWindow;

namespace prover {

enum class ItemKind : uint8_t { Star, Carrot, Coin, Crown, Cage };

struct Item {
    ItemKind kind;
    eng::Vec2 position;
    Collectible* pickup = nullptr;
    Cage* cage = nullptr;
};

class LevelRun {
public:
    // Once per process: layers, texts, scenes and prefabs, and a save folder of its own.
    static void prepare(const std::string& dataDir);

    explicit LevelRun(int level);
    ~LevelRun();

    void step(const Timeline& timeline);
    // A frame with exactly this input (a replay being checked): no driver presses.
    void stepRaw(const eng::InputState& input);
    int64_t frame() const { return m_frame; }

    eng::Vec2 playerPosition() const;
    eng::Vec2 playerSpeed() const;
    bool dead() const;
    bool victory() const;
    int deaths() const;
    bool tutorialShown() const;
    // A castle's dialogue holds the bunny: no press does anything until it gives the run back.
    bool heldByCutscene() const;
    // The boss that bars the flag (castle 2's worm, castle 4's king): its health left (0 once beaten, or in a level without one) and where it is.
    bool hasBoss() const { return m_hasBoss; }
    int bossHealth() const;
    eng::Vec2 bossPosition() const;
    bool collected(size_t item) const;
    const std::vector<Item>& items() const { return m_items; }
    eng::Vec2 flagPosition() const { return m_flag; }
    // Frames from the touch of the flag to its victory window, past the usual 1.4 s.
    int64_t extraWindowFrames() const { return m_extraWindowFrames; }

    // The input of every frame so far, as a replay.
    void keepRecording() { m_recording = std::make_unique<app::Replay>(); }
    app::Replay* recording() { return m_recording.get(); }

private:
    std::unique_ptr<eng::World> m_world;
    std::vector<Item> m_items;
    std::vector<TutorialWindow*> m_windows;
    eng::Vec2 m_flag;
    int64_t m_extraWindowFrames = 0;
    bool m_hasBoss = false;
    const eng::GameObject* boss() const;
    int64_t m_frame = 0;
    int64_t m_windowSince = -1;
    std::unique_ptr<app::Replay> m_recording;
    eng::InputState m_input;
};

}  // namespace prover
