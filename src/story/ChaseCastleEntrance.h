#pragma once
// The door of the boss room in castles 1 and 3: the bunny that walks in loses its
// input, stops 1.5 s later and hears the castle's dialogue, which brings the
// chasing boss in and gives the run back. Every entry replays the dialogue.
// While it exists it fills the tap-to-start slot that sets the chaser going.
#include "engine/Component.h"
#include "engine/PrefabBuild.h"

class ChaseCastleDialogue;

class ChaseCastleEntrance : public eng::Component {
public:
    static inline ChaseCastleEntrance* Instance = nullptr;

    ChaseCastleDialogue* dialogueController = nullptr;
    eng::GameObject* boss = nullptr;  // inactive until spawnBoss
    eng::GameObject* blackBars = nullptr;

    // The map class: a trigger; boss (the ChaserBoss waiting inactive), dialogueController.
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<ChaseCastleEntrance>& fields();

    void stopMovement();
    void startMovement();
    void spawnBoss();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter(eng::Collider& other) override;
};
