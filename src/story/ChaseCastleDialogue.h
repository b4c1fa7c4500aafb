#pragma once
// The typed dialogue at the boss-room door of castles 1 and 3
// (story/chase_castle.json): the bars slide in, the boss speaks its four lines
// on a fixed schedule, it is brought in with a shake 5.7 s in, and the bunny gets
// its run back as the chase begins; 7.9 s from start to the bars hiding. From
// the speaker's first picture until the run is given back the view widens to
// show the bunny and the place the boss comes in from, so the boss is seen as it
// speaks and arrives.
//
// Its story's calls: "frameSpeaker" (the wide view), "spawnBoss", "giveRunBack"
// (the level's view again, and the chase starts).
#include "engine/PrefabBuild.h"
#include "story/CastleDialogueOf.h"

class ChaseCastleEntrance;

class ChaseCastleDialogue : public CastleDialogueOf<ChaseCastleDialogue> {
public:
    ChaseCastleEntrance* entrance = nullptr;

    ChaseCastleDialogue() : CastleDialogueOf("cutscene_boss_1_", "boss_chase", "story/chase_castle.json") {}  // castle 3: "cutscene_boss_3_"
    // The map class: speaker (a portrait pair such as "crow"), linePrefix, textSpeed, story.
    static void build(eng::GameObject& o, const eng::ObjectDef& def, eng::Properties& p);
    static const eng::FieldTable<ChaseCastleDialogue>& fields();
    static story::Vocabulary steps();


protected:
    story::Vocabulary vocabulary() const override { return steps(); }
    void act(const story::Step& s) override;

private:
    ChaseCastleEntrance* door() const;
    void frameSpeaker();
    static constexpr float kBunnyLead = 32;  // px ahead of a bunny still running when the view is taken
    bool m_framing = false;
};
