/*
 * Sets up the worm castle's dialogue from its map properties and carries out the three calls its
 * story may make. The two view calls go to RoomCamera, while "startBoth" goes to the entrance,
 * which has kept the worm still until then.
 */
#include "story/WormCastleDialogue.h"

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "story/RoomCamera.h"
#include "story/WormCastleEntrance.h"

void WormCastleDialogue::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& d = o.addComponent<WormCastleDialogue>();
    if (!p.has("roomView")) p.fail("a WormCastleDialogue needs its roomView, the point of the room its wide view shows");
    fields().read(p, d);
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(d.roomViewSize > 0)) p.fail("roomViewSize must be above 0");
    d.readSpeaker(o, p, "grub", false);
}

story::Vocabulary WormCastleDialogue::steps() {
    return words("WormCastleDialogue", {"speaker"}, {"showRoom", "startBoth", "backToPlayer"});
}

// An entrance assigned directly wins over the current Instance. Both may be null, so the caller
// checks the result.
WormCastleEntrance* WormCastleDialogue::door() const { return entrance ? entrance : WormCastleEntrance::Instance; }

void WormCastleDialogue::act(const story::Step& s) {
    const std::string& name = s.name;
    if (name == "showRoom") {
        story::RoomCamera::showRoom(roomView, roomViewSize);
    } else if (name == "startBoth") {
        // With no entrance the call does nothing and the story goes on.
        if (WormCastleEntrance* e = door()) {
            e->startMovement();
            e->bossStartMovement();
        }
    } else if (name == "backToPlayer") {
        story::RoomCamera::backToPlayer();
    }
}

const eng::FieldTable<WormCastleDialogue>& WormCastleDialogue::fields() {
    using eng::FieldType;
    static const eng::FieldTable<WormCastleDialogue> table{{"speaker", FieldType::String, "grub", "its portraits, speaker_0 and speaker_1"},
        {"bossMusic", &WormCastleDialogue::bossMusic}, {"roomViewSize", &WormCastleDialogue::roomViewSize},
        {"roomView", &WormCastleDialogue::roomView},
        {"linePrefix", &WormCastleDialogue::linePrefix}, {"textSpeed", &WormCastleDialogue::textSpeed}};
    return table;
}
