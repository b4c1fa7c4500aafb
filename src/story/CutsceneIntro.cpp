#include "story/CutsceneIntro.h"

#include "audio/AudioHooks.h"
#include "audio/AudioSettings.h"
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "engine/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "story/StoryHooks.h"
#include "story/Typewriter.h"

void CutsceneIntro::onCreate() {
    Instance = this;
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["intro"] = {{"step", m_step}, {"scene", activeScene()}, {"leaving", m_leaving}, {"skipped", m_skipped}};
    });
}

void CutsceneIntro::onDestroy() {
    if (Instance == this) Instance = nullptr;
    eng::Report::removeProvider(m_reportId);
}

void CutsceneIntro::onStart() {
    if (playOnStart) StartIntro();
}

int CutsceneIntro::activeScene() const {
    // The topmost picture on show (scene 7 lies over scene 8 while it fades).
    for (int i = 0; i < int(scenes.size()); ++i)
        if (scenes[size_t(i)] && scenes[size_t(i)]->activeSelf() && !(i == 8 && scenes[7]->activeSelf())) return i;
    return -1;
}

void CutsceneIntro::StartIntro() {
    if (started()) {
        eng::Log::info("The intro is already running");
        return;
    }
    m_step = 0;
    m_startFrame = eng::Time::frameCount();
    if (canvas) canvas->setActive(true);
    if (stage) stage->setActive(true);
    if (view) m_viewHome = view->transform().localPosition();
    m_intro = startRoutine(Intro());
    AudioHooks::call(AudioHooks::PlayMusic, AudioSettings::get().sceneMusic("intro", "休闲战斗"), 1.0f);
    if (scene_8_bunnyParticle) scene_8_bunnyParticle->stop();
}

void CutsceneIntro::switchScene(int from, int to) {
    scenes[size_t(from)]->setActive(false);
    scenes[size_t(to)]->setActive(true);
}

void CutsceneIntro::AnimateText(const std::string& textId, bool left, eng::Text& text) {
    // A new line in the same box takes over from one still being typed.
    eng::RoutineId& slot = m_typing[left ? 0 : 1];
    if (slot) stopRoutine(slot);
    slot = startRoutine(story::typeKeepingLayout(text, eng::Localization::get(textId), textSpeed));
}

void CutsceneIntro::leftLine(const char* key, int picture) {
    go_image_speaker_left->setActive(true);
    image_speaker_left->sprite = sprites_speaker_left[size_t(picture)];
    AnimateText(key, true, *text_dialogue_left);
}

void CutsceneIntro::rightLine(const char* key) {
    go_image_speaker_right->setActive(true);
    image_speaker_right->sprite = sprites_speaker_right[1];
    AnimateText(key, false, *text_dialogue_right);
}

eng::Routine CutsceneIntro::Intro() {
    auto* left = go_image_speaker_left;
    auto* right = go_image_speaker_right;
    m_step = 0;
    left->setActive(false);
    right->setActive(false);
    if (auto* a = blackBars->getComponent<eng::Animator>()) a->play("intro_blackbars_show");
    co_await eng::wait(0.1f);
    m_step = 1;
    scenes[0]->setActive(true);
    co_await eng::wait(4);
    m_step = 2;
    switchScene(0, 1);
    co_await eng::wait(1.6f);
    m_step = 3;
    leftLine("cutscene_intro_0", 0);
    co_await eng::wait(3.5f);
    m_step = 4;
    left->setActive(false);
    co_await eng::wait(1.4f);
    m_step = 5;
    switchScene(1, 2);
    co_await eng::wait(2.5f);
    m_step = 6;
    switchScene(2, 3);
    co_await eng::wait(1.4f);
    m_step = 7;
    switchScene(3, 4);
    leftLine("cutscene_intro_1", 1);
    co_await eng::wait(2.5f);
    m_step = 8;
    left->setActive(false);
    co_await eng::wait(0.4f);
    m_step = 9;
    switchScene(4, 5);
    co_await eng::wait(0.8f);
    m_step = 10;
    switchScene(5, 6);
    co_await eng::wait(0.2f);
    m_step = 11;
    leftLine("cutscene_intro_2", 2);
    co_await eng::wait(0.4f);
    m_step = 12;
    StoryHooks::call(StoryHooks::SetMenuIntroActive, false);
    StoryHooks::call(StoryHooks::MenuShake, 4.0f);
    m_shakeLeft = 4;
    co_await eng::wait(2);
    m_step = 13;
    StoryHooks::call(StoryHooks::SetMenuIntroActive, true);
    left->setActive(false);
    switchScene(6, 7);
    co_await eng::wait(4.5f);
    m_step = 14;
    startRoutine(FadeToAlpha(0, b7Backgroundtime));
    scenes[8]->setActive(true);
    co_await eng::wait(3);
    m_step = 15;
    scenes[7]->setActive(false);
    leftLine("cutscene_intro_3", 1);
    co_await eng::wait(2);
    m_step = 16;
    left->setActive(false);
    if (auto* a = scene_8_chick_mom->getComponent<eng::Animator>()) a->play("chick_mom_sad_idle");
    rightLine("cutscene_intro_4");
    co_await eng::wait(3.5f);
    m_step = 17;
    right->setActive(false);
    leftLine("cutscene_intro_5", 1);
    co_await eng::wait(3.5f);
    m_step = 18;
    left->setActive(false);
    rightLine("cutscene_intro_6");
    co_await eng::wait(4);
    m_step = 19;
    right->setActive(false);
    leftLine("cutscene_intro_7", 1);
    co_await eng::wait(3);
    m_step = 20;
    left->setActive(false);
    rightLine("cutscene_intro_8");
    if (auto* a = scene_8_bunny->getComponent<eng::Animator>()) a->play("cutscene_0_bunny_run");
    if (scene_8_bunnyParticle) scene_8_bunnyParticle->play();
    m_bunnyRuns = true;
    co_await eng::wait(4);
    m_step = 21;
    right->setActive(false);
    loadMap();
}

eng::Routine CutsceneIntro::FadeToAlpha(float aValue, float aTime) {
    auto* r = scene_7_background->getComponent<eng::SpriteRenderer>();
    const float a = r->color.a;
    for (float t = 0; t < 1; t += eng::Time::deltaTime() / aTime) {
        r->color = {1, 1, 1, a + t * (aValue - a)};
        co_await eng::nextFrame();
    }
}

void CutsceneIntro::loadMap() {
    // The end of the intro and the skip button can meet in one frame: the map loads once.
    if (m_leaving) return;
    m_leaving = true;
    LevelUiHooks::loadScene(kMapScene, false);
}

void CutsceneIntro::SkipCutScene() {
    if (!started() || m_leaving) return;
    m_skipped = true;
    stopRoutine(m_intro);
    loadMap();
}

bool CutsceneIntro::skipPressed() const {
    // Keys and pads only: a tap on the picture is not a skip (the button is), and
    // neither is a jump, so a player still tapping from the title sees the story.
    // The frame the intro starts in belongs to the press that started it.
    if (eng::Time::frameCount() == m_startFrame) return false;
    if (eng::Input::backPressed()) return true;
    return !eng::Input::pointerDown() && !eng::Input::pointerHeld() && eng::Input::submitPressed();
}

void CutsceneIntro::shakeView() {
    if (!view) return;
    if (m_shakeLeft <= 0) {
        view->transform().setLocalPosition(m_viewHome);
        return;
    }
    m_shakeLeft -= eng::Time::deltaTime();
    // A fading tremble of up to 3 px, from the intro's own sequence so that the
    // game's random numbers stay as they were.
    const float strength = 3.0f * std::min(1.0f, m_shakeLeft / 1.5f);
    auto next = [this] {
        m_shakeSeed = m_shakeSeed * 1664525u + 1013904223u;
        return float(m_shakeSeed >> 8) / float(1u << 24) * 2 - 1;
    };
    const float dx = std::round(next() * strength), dy = std::round(next() * strength);
    view->transform().setLocalPosition({m_viewHome.x + dx, m_viewHome.y + dy, m_viewHome.z});
}

void CutsceneIntro::onUpdate() {
    if (!started()) return;
    if (!m_leaving && skipPressed()) SkipCutScene();
    shakeView();
    if (m_bunnyRuns && scene_8_bunny) scene_8_bunny->transform().translate(bunnyRunSpeed * eng::Time::deltaTime(), 0);
}
