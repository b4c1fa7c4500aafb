#include "story/ChaseCastleDialogue.h"

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/services/CameraRig.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "platformer/Player.h"
#include "story/ChaseCastleEntrance.h"
#include "story/RoomCamera.h"
#include "story/Typewriter.h"

namespace {

// What of an object a view must show: its colliders, or a box of `half` round it without any.
eng::Rect boxOf(const eng::GameObject& o, eng::Vec2 half) {
    const eng::Vec2 at = o.transform().position().xy();
    eng::Rect box = eng::Rect::fromCenter(at, half);
    for (const eng::Collider* c : o.colliders()) box = box.united(c->bounds());
    return box;
}

}  // namespace

void ChaseCastleDialogue::onCreate() {
    Instance = this;
    LevelUiHooks::CutsceneRunning = [this] { return m_running; };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["castleDialogue"] = {{"running", m_running}, {"runs", m_runs}};
    });
}

void ChaseCastleDialogue::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::CutsceneRunning = nullptr;
}

ChaseCastleEntrance* ChaseCastleDialogue::door() const { return entrance ? entrance : ChaseCastleEntrance::Instance; }

void ChaseCastleDialogue::playBars(const char* state) {
    if (!animator) return;
    if (auto* a = animator->getComponent<eng::Animator>()) a->play(state);
}

void ChaseCastleDialogue::StartDialogue() {
    if (m_running) return;
    m_running = true;
    ++m_runs;
    playBars("BlackBars_show");
    startRoutine(DialogueProcess(1.2f));
}

void ChaseCastleDialogue::EndDialogue() {
    playBars("BlackBars_hide");
    m_running = false;
}

void ChaseCastleDialogue::AnimateText(int line) {
    if (!text_dialogue) return;
    startRoutine(story::typePrefix(*text_dialogue, eng::Localization::get(linePrefix + std::to_string(line)), textSpeed));
}

eng::Routine ChaseCastleDialogue::DialogueProcess(float startDelay) {
    if (go_image_speaker) go_image_speaker->setActive(false);
    co_await eng::wait(startDelay);
    if (go_image_speaker) go_image_speaker->setActive(true);
    if (image_speaker && !sprites_speaker.empty()) image_speaker->sprite = sprites_speaker[0];
    frameSpeaker();
    co_await eng::wait(0.1f);
    AnimateText(0);
    co_await eng::wait(2.2f);
    AnimateText(1);
    co_await eng::wait(2.2f);
    if (ChaseCastleEntrance* e = door()) e->SpawnBoss();
    if (!bossMusic.empty()) AudioHooks::call(AudioHooks::PlayMusic, bossMusic, 0.5f);
    // The fourth castle's shake: 2.4 s, 8 by 8, vibrato 25, randomness 0.8.
    if (eng::CameraRig::Instance) eng::CameraRig::Instance->Shake(2.4f, {8, 8}, 25, 0.8f, -1, 0, 0.01f, false);
    AnimateText(2);
    co_await eng::wait(1);
    if (image_speaker && sprites_speaker.size() > 1) image_speaker->sprite = sprites_speaker[1];
    AnimateText(3);
    co_await eng::wait(0.4f);
    // The run is given back under the level's own view.
    if (m_framing) story::RoomCamera::backToPlayer();
    m_framing = false;
    if (ChaseCastleEntrance* e = door()) e->StartMovement();
    co_await eng::wait(0.8f);
    EndDialogue();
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
