#pragma once
// Castle 2's dialogue (story/worm_castle.json): the view widens onto the boss
// room, the Grub Knight speaks its two lines, the bunny and the worm are set
// going together, and 5.5 s after the start the view is back on the bunny.
//
// Its story's calls: "showRoom" (the wide view of roomView), "startBoth" (the
// bunny and the worm set going), "backToPlayer" (the bunny's view again).
#include "engine/Math.h"
#include "engine/PrefabBuild.h"
#include "story/CastleDialogueOf.h"

class WormCastleEntrance;

class WormCastleDialogue : public CastleDialogueOf<WormCastleDialogue> {
public:
    eng::Vec2 roomView;        // the point of the room the wide view looks at
    float roomViewSize = 180;  // its orthographic size
    WormCastleEntrance* entrance = nullptr;

    WormCastleDialogue() : CastleDialogueOf("cutscene_boss_2_", "boss_chase", "story/worm_castle.json") {}
    // The map class: speaker ("grub"), linePrefix, textSpeed, roomView "x,y", roomViewSize, bossMusic.
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<WormCastleDialogue>& fields();
    static story::Vocabulary steps();


protected:
    story::Vocabulary vocabulary() const override { return steps(); }
    void act(const story::Step& s) override;

private:
    WormCastleEntrance* door() const;
};
