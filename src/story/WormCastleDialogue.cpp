#include "story/WormCastleDialogue.h"

#include "story/RoomCamera.h"
#include "story/WormCastleEntrance.h"

story::Vocabulary WormCastleDialogue::steps() {
    return words("WormCastleDialogue", {"speaker"}, {"showRoom", "startBoth", "backToPlayer"});
}

void WormCastleDialogue::onCreate() {
    Instance = this;
    listen();
}

void WormCastleDialogue::onDestroy() {
    const bool current = Instance == this;
    if (current) Instance = nullptr;
    stopListening(current);
}

WormCastleEntrance* WormCastleDialogue::door() const { return entrance ? entrance : WormCastleEntrance::Instance; }

void WormCastleDialogue::act(const story::Step& s) {
    const std::string& name = s.name;
    if (name == "showRoom") {
        story::RoomCamera::showRoom(roomView, roomViewSize);
    } else if (name == "startBoth") {
        if (WormCastleEntrance* e = door()) {
            e->StartMovement();
            e->BossStartMovement();
        }
    } else if (name == "backToPlayer") {
        story::RoomCamera::backToPlayer();
    }
}
