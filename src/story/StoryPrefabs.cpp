#include "story/StoryPrefabs.h"

#include <string>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PrefabFactory.h"
#include "engine/Properties.h"
#include "level/bosses/CastleContent.h"
#include "level/bosses/ChaserBoss.h"
#include "platformer/MapRef.h"
#include "platformer/MapRefBinder.h"
#include "story/ChaseCastleDialogue.h"
#include "story/ChaseCastleEntrance.h"
#include "story/DialoguePanel.h"

namespace {

using eng::GameObject, eng::ObjectDef, eng::Properties;

void buildChaseDialogue(GameObject& o, const ObjectDef&, Properties& p) {
    auto& d = o.addComponent<ChaseCastleDialogue>();
    std::string speaker = "crow";
    p.read("speaker", speaker);
    p.read("linePrefix", d.linePrefix);
    p.read("textSpeed", d.textSpeed);
    if (d.textSpeed < 0) p.fail("textSpeed must not be negative");
    d.sprites_speaker = story::speakerPictures(speaker);
    if (d.sprites_speaker.size() < 2) p.fail("no portraits \"" + speaker + "_0\" and \"" + speaker + "_1\" for the speaker");
    const story::DialoguePanel panel = story::buildDialoguePanel(o, false);
    d.animator = panel.bars;
    d.go_image_speaker = panel.speaker;
    d.image_speaker = panel.speakerImage;
    d.text_dialogue = panel.text;
}

void buildChaseEntrance(GameObject& o, const ObjectDef& def, Properties& p) {
    if (o.layer() == 0) o.setLayer(std::max(0, eng::Layers::nameToLayer("Trigger")));
    auto& binder = o.addComponent<MapRefBinder>();
    o.addComponent<eng::BoxCollider>(def.size).isTrigger = true;
    auto& door = o.addComponent<ChaseCastleEntrance>();
    if (!p.has("boss")) p.fail("a ChaseCastleEntrance needs its boss (an inactive ChaserBoss)");
    if (!p.has("dialogueController")) p.fail("a ChaseCastleEntrance needs its dialogueController (a ChaseCastleDialogue)");
    const MapRef boss = MapRef::read(p, "boss", def);
    const MapRef dialogue = MapRef::read(p, "dialogueController", def);
    binder.add(boss, [&door](GameObject& t) { door.boss = &t; });
    binder.add(dialogue, [&door](GameObject& t) { door.dialogueController = t.getComponent<ChaseCastleDialogue>(); });
    CastleContent& check = CastleContent::forObject(p);
    check.require([boss] { return boss.resolve() && boss.resolve()->getComponent<ChaserBoss>(); },
                  "boss is not a ChaserBoss of the map");
    check.require([dialogue] { return dialogue.resolve() && dialogue.resolve()->getComponent<ChaseCastleDialogue>(); },
                  "dialogueController is not a ChaseCastleDialogue of the map");
}

}  // namespace

void registerStoryPrefabs() {
    eng::PrefabFactory::add("ChaseCastleDialogue", buildChaseDialogue);
    eng::PrefabFactory::add("ChaseCastleEntrance", buildChaseEntrance);
}
