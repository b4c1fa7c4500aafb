#include "story/LavaCastleDialogue.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "camera/PixelCameraController.h"
#include "engine/GameObject.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/services/CameraRig.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "story/RisingLava.h"
#include "story/Typewriter.h"

namespace {

// A step of at most `step` from `from` towards `to`, never past it.
eng::Vec3 towards(eng::Vec3 from, eng::Vec3 to, float step) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d <= step || d == 0) return to;
    return {from.x + dx / d * step, from.y + dy / d * step, from.z + dz / d * step};
}

}  // namespace

void LavaCastleDialogue::onCreate() {
    Instance = this;
    LevelUiHooks::CutsceneRunning = [this] { return m_running; };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["castleDialogue"] = {{"running", m_running}, {"runs", m_runs}};
    });
}

void LavaCastleDialogue::onDestroy() {
    eng::Report::removeProvider(m_reportId);
    if (Instance != this) return;
    Instance = nullptr;
    LevelUiHooks::CutsceneRunning = nullptr;
}

void LavaCastleDialogue::playBars(const char* state) {
    if (!animator) return;
    if (auto* a = animator->getComponent<eng::Animator>()) a->play(state);
}

void LavaCastleDialogue::StartDialogue() {
    if (m_running) return;
    m_running = true;
    ++m_runs;
    playBars("BlackBars_show");
    startRoutine(DialogueProcess(0.6f));
}

void LavaCastleDialogue::EndDialogue() {
    playBars("BlackBars_hide");
    m_running = false;
}

void LavaCastleDialogue::AnimateText(int line) {
    if (!text_dialogue) return;
    startRoutine(story::typePrefix(*text_dialogue, eng::Localization::get(linePrefix + std::to_string(line)), textSpeed));
}

eng::Routine LavaCastleDialogue::DialogueProcess(float startDelay) {
    if (go_image_speaker) go_image_speaker->setActive(false);
    if (go_image_speaker_2) go_image_speaker_2->setActive(false);
    co_await eng::wait(startDelay);
    if (go_image_speaker) go_image_speaker->setActive(true);
    if (image_speaker && !sprites_speaker.empty()) image_speaker->sprite = sprites_speaker[0];
    co_await eng::wait(1);
    AnimateText(0);
    co_await eng::wait(0.8f);
    leavePlayer();
    cameraMoving_up = true;
    co_await eng::wait(5.2f);
    if (go_image_speaker) go_image_speaker->setActive(false);
    if (go_image_speaker_2) go_image_speaker_2->setActive(true);
    AnimateText(1);
    co_await eng::wait(2.7f);
    cameraMoving_up = false;
    cameraMoving_down = true;
    co_await eng::wait(5);
    if (go_image_speaker) go_image_speaker->setActive(true);
    if (go_image_speaker_2) go_image_speaker_2->setActive(false);
    AnimateText(2);
    co_await eng::wait(2);
    if (eng::CameraRig::Instance) eng::CameraRig::Instance->Shake(2.4f, {8, 8}, 25, 0.8f, -1, 0, 0.01f, false);
    if (PixelCameraController* pixel = PixelCameraController::instance) pixel->Shake(2.4f);
    if (!bossMusic.empty()) AudioHooks::call(AudioHooks::PlayMusic, bossMusic, 0.5f);
    if (image_speaker && sprites_speaker.size() > 1) image_speaker->sprite = sprites_speaker[1];
    AnimateText(3);
    co_await eng::wait(0.9f);
    if (RisingLava* l = lava ? lava : RisingLava::Instance) l->lavaMoving = true;
    if (StartMovement) StartMovement();
    EndDialogue();
}

void LavaCastleDialogue::onUpdate() {
    if (cameraMoving_up) MoveCameraUp();
    if (cameraMoving_down) MoveCameraDown();
}

void LavaCastleDialogue::MoveCameraUp() {
    if (!cameraObject || !cameraTarget) {
        cameraMoving_up = false;
        return;
    }
    const eng::Vec3 goal = cameraTarget->transform().position();
    const eng::Vec3 next = towards(cameraObject->transform().position(), goal, cameraSpeed * eng::Time::deltaTime());
    cameraObject->transform().setPosition(next);
    if (next.y >= goal.y) cameraMoving_up = false;
}

void LavaCastleDialogue::MoveCameraDown() {
    if (!cameraObject || !player) {
        cameraMoving_down = false;
        return;
    }
    const eng::Vec3 p = player->transform().position();
    const eng::Vec3 next =
        towards(cameraObject->transform().position(), {p.x, p.y, -35}, cameraSpeed * eng::Time::deltaTime());
    cameraObject->transform().setPosition(next);
    if (next.y <= p.y) {
        cameraMoving_down = false;
        backOnPlayer();
    }
}

// The pan takes the view from whichever camera follows the bunny: the rig's
// targets, or the level's pixel camera, which stops following until it is back.
void LavaCastleDialogue::leavePlayer() {
    if (!cameraObject)
        if (eng::Camera* cam = eng::Camera::main()) cameraObject = &cam->gameObject();
    if (eng::CameraRig* rig = eng::CameraRig::Instance) {
        rig->HorizontalOffset = 0;
        rig->VerticalOffset = 0;
        if (player) rig->RemoveCameraTarget(&player->transform(), 0);
    }
    if (PixelCameraController* pixel = PixelCameraController::instance;
        pixel && cameraObject && &pixel->gameObject() == cameraObject)
        pixel->canFollow = false;
}

void LavaCastleDialogue::backOnPlayer() {
    if (eng::CameraRig::Instance && player) eng::CameraRig::Instance->AddCameraTarget(&player->transform(), 1, 1, 0, {});
    if (PixelCameraController* pixel = PixelCameraController::instance; pixel && !pixel->canFollow) {
        const eng::Vec3 at = cameraObject ? cameraObject->transform().position() : eng::Vec3{};
        pixel->jumpTo({at.x, at.y});
        pixel->canFollow = true;
    }
}
