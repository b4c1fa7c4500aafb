#pragma once
// The dialogue of the last castle (level 50, story/lava_castle.json), 18.2 s
// from start to the bars hiding: the boss speaks, the camera leaves the bunny
// and pans up the tower to the chicks, who call out, pans back down to the
// bunny, the boss wakes the volcano with a shake, and the lava starts rising as
// the bunny gets its run back.
//
// Its story's calls: "panUp" (the view leaves the bunny for the tower's top),
// "panDown" (back down to the bunny), "lava" (the lava rises), "giveRunBack";
// and its own word {"pixelShake": seconds}, the level's pixel camera shaking.
#include <functional>
#include <string>

#include "engine/PrefabBuild.h"
#include "story/CastleDialogueOf.h"

class RisingLava;

class LavaCastleDialogue : public CastleDialogueOf<LavaCastleDialogue> {
public:
    RisingLava* lava = nullptr;  // null: the level's one
    eng::GameObject* cameraObject = nullptr;  // null: the level's main camera
    eng::GameObject* cameraTarget = nullptr;
    float cameraSpeed = 60;  // units per second
    bool cameraMovingUp = false, cameraMovingDown = false;
    eng::GameObject* player = nullptr;
    std::function<void()> startMovement;  // the door's: the bunny runs again

    LavaCastleDialogue() : CastleDialogueOf("cutscene_boss_4_", "", "story/lava_castle.json") {}
    // The map class: speaker ("king"), secondSpeaker, linePrefix, textSpeed,
    // cameraSpeed, bossMusic, cameraTarget (the top of the tower).
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<LavaCastleDialogue>& fields();
    static story::Vocabulary steps();

    void onUpdate() override;

protected:
    story::Vocabulary vocabulary() const override { return steps(); }
    void act(const story::Step& s) override;

private:
    void moveCameraUp();
    void moveCameraDown();
    void leavePlayer();
    void backOnPlayer();
};
