#include "story/CutsceneIntro.h"

#include "audio/AudioHooks.h"
#include "audio/AudioSettings.h"
#include <nlohmann/json.hpp>
#include <set>
#include <string>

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
#include "engine/ui/UiKit.h"
#include "level_ui/LevelUiHooks.h"
#include "story/StoryHooks.h"
#include "story/Typewriter.h"

void CutsceneIntro::onCreate() {
    Instance = this;
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["intro"] = {{"step", step()}, {"scene", activeScene()}, {"leaving", m_leaving}, {"skipped", m_skipped}};
    });
}

void CutsceneIntro::onDestroy() {
    if (Instance == this) Instance = nullptr;
    // The provider captures this and must not outlive the object.
    eng::Report::removeProvider(m_reportId);
}

void CutsceneIntro::onStart() {
    if (playOnStart) startIntro();
}

// Gives the index in scenes, or -1 while none is active, as before step 1.
int CutsceneIntro::activeScene() const {
    // The topmost picture on show (scene 7 lies over scene 8 while it fades).
    for (int i = 0; i < int(scenes.size()); ++i)
        if (scenes[size_t(i)] && scenes[size_t(i)]->activeSelf() && !(i == 8 && scenes[7]->activeSelf())) return i;
    return -1;
}

story::Vocabulary CutsceneIntro::steps() {
    using story::StepValue;
    std::set<std::string> shown = {"left", "right"};
    for (int i = 0; i < 9; ++i) shown.insert("scene_" + std::to_string(i));
    story::Vocabulary v;
    v.player = "CutsceneIntro";
    v.words["show"] = {{StepValue::Name, shown}, {}};
    v.words["hide"] = {{StepValue::Name, shown}, {}};
    v.words["animate"] = {{StepValue::Name, {"blackBars", "chickMom", "bunny"}}, {{"state", {StepValue::Name, {}}}}};
    v.words["say"] = {{StepValue::Name, {}},
                      {{"by", {StepValue::Name, {"left", "right"}}}, {"face", {StepValue::Whole, {}}}}};
    v.words["shake"] = {{StepValue::Seconds, {}}, {}};
    v.words["call"] = {{StepValue::Name, {"menuCameraBack", "fadeLastPicture", "bunnyRunsOff", "end"}}, {}};
    return v;
}

void CutsceneIntro::loadStory() {
    if (m_loaded) return;
    m_timeline = story::Timeline::load(story, steps());
    m_loaded = true;
}

void CutsceneIntro::startIntro() {
    if (started()) {
        eng::Log::info("The intro is already running");
        return;
    }
    loadStory();
    m_started = true;
    m_startFrame = eng::Time::frameCount();
    if (canvas) canvas->setActive(true);
    // Enter (pad A) presses Skip: the focus marker round it says so, as on every window.
    // Made only now, so that a title that never starts the intro holds nothing more.
    if (skipButton) eng::uikit::fill(eng::uikit::focusFrame(*skipButton, 6), -6);
    if (stage) stage->setActive(true);
    if (view) m_viewHome = view->transform().localPosition();
    m_intro = startRoutine(m_player.play(m_timeline, [this](const story::Step& s) { run(s); }));
    AudioHooks::call(AudioHooks::PlayMusic, AudioSettings::get().sceneMusic("intro", "休闲战斗"), 1.0f);
    if (scene8BunnyParticle) scene8BunnyParticle->stop();
}

void CutsceneIntro::animateText(const std::string& textId, bool left, eng::Text& text) {
    // A new line in the same box takes over from one still being typed.
    eng::RoutineId& slot = m_typing[left ? 0 : 1];
    if (slot) stopRoutine(slot);
    slot = startRoutine(story::typeKeepingLayout(text, eng::Localization::get(textId), textSpeed));
}

void CutsceneIntro::say(const std::string& key, bool left, int face) {
    eng::GameObject* speaker = left ? goImageSpeakerLeft : goImageSpeakerRight;
    eng::Image* image = left ? imageSpeakerLeft : imageSpeakerRight;
    const std::vector<eng::Sprite>& faces = left ? spritesSpeakerLeft : spritesSpeakerRight;
    speaker->setActive(true);
    if (size_t(face) < faces.size()) image->sprite = faces[size_t(face)];
    animateText(key, left, left ? *textDialogueLeft : *textDialogueRight);
}

eng::GameObject* CutsceneIntro::named(const std::string& name) const {
    if (name == "left") return goImageSpeakerLeft;
    if (name == "right") return goImageSpeakerRight;
    if (name == "blackBars") return blackBars;
    if (name == "chickMom") return scene8ChickMom;
    if (name == "bunny") return scene8Bunny;
    if (name.starts_with("scene_")) {
        const size_t i = size_t(std::stoi(name.substr(6)));
        return i < scenes.size() ? scenes[i] : nullptr;
    }
    return nullptr;
}

void CutsceneIntro::run(const story::Step& s) {
    if (s.op == "show" || s.op == "hide") {
        if (eng::GameObject* o = named(s.name)) o->setActive(s.op == "show");
    } else if (s.op == "animate") {
        if (eng::GameObject* o = named(s.name))
            if (auto* a = o->getComponent<eng::Animator>()) a->play(s.with.at("state"));
    } else if (s.op == "say") {
        say(s.name, s.with.at("by") == "left", s.wholeWith("face"));
    } else if (s.op == "shake") {
        // The crows strike: the menu camera lets the village shake, and so does the intro's view.
        StoryHooks::call(StoryHooks::SetMenuIntroActive, false);
        StoryHooks::call(StoryHooks::MenuShake, s.seconds);
        m_shakeLeft = s.seconds;
    } else if (s.name == "menuCameraBack") {
        StoryHooks::call(StoryHooks::SetMenuIntroActive, true);
    } else if (s.name == "fadeLastPicture") {
        startRoutine(fadeToAlpha(0, b7Backgroundtime));
    } else if (s.name == "bunnyRunsOff") {
        if (scene8BunnyParticle) scene8BunnyParticle->play();
        m_bunnyRuns = true;
    } else if (s.name == "end") {
        loadMap();
    }
}

eng::Routine CutsceneIntro::fadeToAlpha(float aValue, float aTime) {
    auto* r = scene7Background->getComponent<eng::SpriteRenderer>();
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

void CutsceneIntro::skipCutScene() {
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
    // Tested before the pointer, so back skips even with a finger down, while submit counts only
    // when no pointer is pressed.
    if (eng::Input::backPressed()) return true;
    return !eng::Input::pointerDown() && !eng::Input::pointerHeld() && eng::Input::submitPressed();
}

void CutsceneIntro::shakeView() {
    if (!view) return;
    // Once the time is used up the camera is put home every frame, so anything else that moves it
    // is overridden while the intro runs.
    if (m_shakeLeft <= 0) {
        view->transform().setLocalPosition(m_viewHome);
        return;
    }
    m_shakeLeft -= eng::Time::deltaTime();
    // A fading tremble of up to 3 px, from the intro's own sequence so that the
    // game's random numbers stay as they were.
    const float strength = 3.0f * std::min(1.0f, m_shakeLeft / 1.5f);
    // The unsigned multiplication wraps, which the sequence relies on. The top 24 bits fit a float
    // exactly and map to -1 up to just under 1; a shifted value of 1 << 23 gives 0.
    auto next = [this] {
        m_shakeSeed = m_shakeSeed * 1664525u + 1013904223u;
        return float(m_shakeSeed >> 8) / float(1u << 24) * 2 - 1;
    };
    // Rounded to whole pixels. Strength is 3 until 1.5 s remain, then falls: 0.75 s left gives
    // 1.5, and below 0.25 s every offset rounds to 0.
    const float dx = std::round(next() * strength), dy = std::round(next() * strength);
    view->transform().setLocalPosition({m_viewHome.x + dx, m_viewHome.y + dy, m_viewHome.z});
}

void CutsceneIntro::onUpdate() {
    if (!started()) return;
    if (!m_leaving && skipPressed()) skipCutScene();
    shakeView();
    if (m_bunnyRuns && scene8Bunny) scene8Bunny->transform().translate(bunnyRunSpeed * eng::Time::deltaTime(), 0);
}
