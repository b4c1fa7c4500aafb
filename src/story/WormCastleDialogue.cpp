#include "story/WormCastleDialogue.h"

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "story/RoomCamera.h"
#include "story/Typewriter.h"
#include "story/WormCastleEntrance.h"

void WormCastleDialogue::onCreate() {
    Instance = this;
    LevelUiHooks::CutsceneRunning = [this] { return m_running; };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["castleDialogue"] = {{"running", m_running}, {"runs", m_runs}};
    });
}

void WormCastleDialogue::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::CutsceneRunning = nullptr;
}

WormCastleEntrance* WormCastleDialogue::door() const { return entrance ? entrance : WormCastleEntrance::Instance; }

void WormCastleDialogue::playBars(const char* state) {
    if (!animator) return;
    if (auto* a = animator->getComponent<eng::Animator>()) a->play(state);
}

void WormCastleDialogue::StartDialogue() {
    if (m_running) return;
    m_running = true;
    ++m_runs;
    playBars("BlackBars_show");
    startRoutine(DialogueProcess(1.2f));
}

void WormCastleDialogue::EndDialogue() { playBars("BlackBars_hide"); }

void WormCastleDialogue::AnimateText(int line) {
    if (!text_dialogue) return;
    startRoutine(story::typePrefix(*text_dialogue, eng::Localization::get(linePrefix + std::to_string(line)), textSpeed));
}

eng::Routine WormCastleDialogue::DialogueProcess(float startDelay) {
    story::RoomCamera::showRoom(roomView, roomViewSize);
    if (go_image_speaker) go_image_speaker->setActive(false);
    co_await eng::wait(startDelay);
    if (go_image_speaker) go_image_speaker->setActive(true);
    if (image_speaker && !sprites_speaker.empty()) image_speaker->sprite = sprites_speaker[0];
    co_await eng::wait(0.1f);
    AnimateText(0);
    co_await eng::wait(1.2f);
    AnimateText(1);
    co_await eng::wait(2.2f);
    if (WormCastleEntrance* e = door()) {
        e->StartMovement();
        e->BossStartMovement();
    }
    if (!bossMusic.empty()) AudioHooks::call(AudioHooks::PlayMusic, bossMusic, 0.5f);
    co_await eng::wait(0.4f);
    EndDialogue();
    co_await eng::wait(0.4f);
    story::RoomCamera::backToPlayer();
    m_running = false;
}
