#pragma once
// The door of castle 2's boss room. The worm waits held still and the doors
// stand open; the bunny's first entry takes its input, stops it 0.5 s later
// and shuts the room behind it, and the dialogue sets the bunny and the worm
// going; the boss's life bar comes up 0.6 s after the run is given back. When
// the worm is beaten the life bar goes and the lock tiles that bar the way on
// crumble one by one (0.4 s apart, each gone 1 s after it starts) under a wide
// view of the room, which comes back to the bunny four beats after the last.
// Later entries do nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PrefabBuild.h"
#include "engine/render/Sprite.h"

class BossLifeBar;
class WormCastleDialogue;
class WormEnemy;

class WormCastleEntrance : public eng::Component {
public:
    static inline WormCastleEntrance* Instance = nullptr;

    WormCastleDialogue* dialogueController = nullptr;
    WormEnemy* boss = nullptr;
    eng::GameObject* doors = nullptr;  // a sprite renderer and a solid box collider
    eng::Sprite spriteDoorOpen, spriteDoorClosed;
    eng::GameObject* hudFight = nullptr;  // "BossHudShowLifebar" / "BossHudHideLifebar"
    BossLifeBar* lifeBar = nullptr;        // the bar on hudFight, which follows the boss's health
    std::vector<eng::GameObject*> lockTiles;  // each with "TileLock_Hide"
    bool triggered = false;
    eng::Vec2 roomView;           // where the view looks while the lock tiles go
    float lockViewSize = 160;

    // The map class: a trigger; boss (the WormEnemy), dialogueController, doors (a
    // CastleDoor), lockTile_0, lockTile_1, ... (LockTiles), roomView, lockViewSize.
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<WormCastleEntrance>& fields();
    // The worm of the room: held still until the dialogue, its health on the bar,
    // and its death the defeat (its health tells it before the worm goes away).
    void followBoss(eng::GameObject& worm);

    void stopMovement();
    void startMovement();
    void bossStartMovement();
    void showLifeBar();
    void bossDefeated();
    bool clearingLocks() const { return m_clearing; }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine hideLockTiles();
    eng::Routine setLockTileUnActive(int i);
    void setDoors(bool closed);
    bool m_defeated = false, m_clearing = false;
};
