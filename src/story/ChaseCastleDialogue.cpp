#include "story/ChaseCastleDialogue.h"

#include "engine/Collider.h"
#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "platformer/Player.h"
#include "story/ChaseCastleEntrance.h"
#include "story/RoomCamera.h"

namespace {

// What of an object a view must show: its colliders, or a box of `half` round it without any.
eng::Rect boxOf(const eng::GameObject& o, eng::Vec2 half) {
    const eng::Vec2 at = o.transform().position().xy();
    eng::Rect box = eng::Rect::fromCenter(at, half);
    for (const eng::Collider* c : o.colliders()) box = box.united(c->bounds());
    return box;
}

}  // namespace

void ChaseCastleDialogue::build(eng::GameObject& o, const eng::ObjectDef&, eng::Properties& p) {
    auto& d = o.addComponent<ChaseCastleDialogue>();
    fields().read(p, d);
    d.readSpeaker(o, p, "crow", false);
}

story::Vocabulary ChaseCastleDialogue::steps() {
    return words("ChaseCastleDialogue", {"speaker"}, {"frameSpeaker", "spawnBoss", "giveRunBack"});
}

ChaseCastleEntrance* ChaseCastleDialogue::door() const { return entrance ? entrance : ChaseCastleEntrance::Instance; }

void ChaseCastleDialogue::act(const story::Step& s) {
    const std::string& name = s.name;
    if (name == "frameSpeaker") {
        frameSpeaker();
    } else if (name == "spawnBoss") {
        if (ChaseCastleEntrance* e = door()) e->spawnBoss();
    } else if (name == "giveRunBack") {
        // The run is given back under the level's own view.
        if (m_framing) story::RoomCamera::backToPlayer();
        m_framing = false;
        if (ChaseCastleEntrance* e = door()) e->startMovement();
    }
}

void ChaseCastleDialogue::frameSpeaker() {
    const ChaseCastleEntrance* e = door();
    const Player* p = Player::Instance;
    if (!e || !e->boss || !p) return;
    // The bunny may still be running on a few steps: the view leaves her room ahead.
    eng::Rect bunny = boxOf(p->gameObject(), {8, 12});
    if (p->moveX > 0) bunny.maxX += kBunnyLead;
    if (p->moveX < 0) bunny.minX -= kBunnyLead;
    story::RoomCamera::showArea(bunny, boxOf(*e->boss, {20, 14}));
    m_framing = true;
}

const eng::FieldTable<ChaseCastleDialogue>& ChaseCastleDialogue::fields() {
    using eng::FieldType;
    static const eng::FieldTable<ChaseCastleDialogue> table{{"speaker", FieldType::String, "crow", "its portraits, speaker_0 and speaker_1"},
        {"linePrefix", &ChaseCastleDialogue::linePrefix}, {"textSpeed", &ChaseCastleDialogue::textSpeed}};
    return table;
}
