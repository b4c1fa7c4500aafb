/*
 * Plays a castle's story file as a timed list of steps. readSpeaker builds the panel and loads the
 * timeline with the castle's vocabulary; startDialogue then hands it to the player, which calls
 * run for a step when its turn comes. run carries out the shared words and passes the rest to the
 * castle's act. m_running lasts from startDialogue to the story's "end" call, and is what the
 * cutscene hook and the report show.
 */
#include "story/CastleDialogue.h"

#include <nlohmann/json.hpp>

#include "audio/AudioHooks.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Report.h"
#include "engine/render/Animator.h"
#include "engine/services/CameraRig.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_ui/LevelUiHooks.h"
#include "story/DialoguePanel.h"
#include "story/Typewriter.h"

#include <nlohmann/json.hpp>

CastleDialogue::CastleDialogue(std::string prefix, std::string music, std::string storyFile)
    : linePrefix(std::move(prefix)), bossMusic(std::move(music)), story(std::move(storyFile)) {}

story::Vocabulary CastleDialogue::words(const std::string& player, const std::set<std::string>& portraits,
                                        const std::set<std::string>& calls) {
    using story::StepValue;
    std::set<std::string> allCalls = calls;
    // Both calls are handled in run, so a castle's own set need not name them.
    allCalls.insert({"bossMusic", "end"});
    story::Vocabulary v;
    v.player = player;
    v.words["bars"] = {{StepValue::Name, {"show", "hide"}}, {}};
    v.words["show"] = {{StepValue::Name, portraits}, {}};
    v.words["hide"] = {{StepValue::Name, portraits}, {}};
    v.words["portrait"] = {{StepValue::Whole, {}}, {}};
    v.words["say"] = {{StepValue::Whole, {}}, {}};
    v.words["shake"] = {{StepValue::Seconds, {}}, {}};
    v.words["call"] = {{StepValue::Name, allCalls}, {}};
    return v;
}

void CastleDialogue::readSpeaker(eng::GameObject& o, eng::Properties& p, std::string speaker, bool secondSpeaker) {
    p.read("speaker", speaker);
    if (textSpeed < 0) p.fail("textSpeed must not be negative");
    spritesSpeaker = story::speakerPictures(speaker);
    if (spritesSpeaker.size() < 2) p.fail("no portraits \"" + speaker + "_0\" and \"" + speaker + "_1\" for the speaker");
    const story::DialoguePanel panel = story::buildDialoguePanel(o, secondSpeaker);
    animator = panel.bars;
    goImageSpeaker = panel.speaker;
    imageSpeaker = panel.speakerImage;
    goImageSpeaker2 = panel.speaker2;
    imageSpeaker2 = panel.speaker2Image;
    textDialogue = panel.text;
    loadStory();
}

void CastleDialogue::loadStory() {
    if (m_loaded) return;
    // Asks the derived castle for its words, so this cannot run from the base constructor. The
    // flag is set after the load: if that throws, the next call tries again.
    m_timeline = story::Timeline::load(story, vocabulary());
    m_loaded = true;
}

void CastleDialogue::listen() {
    LevelUiHooks::CutsceneRunning = [this] { return m_running; };
    m_reportId = eng::Report::addProvider([this](nlohmann::json& r) {
        r["castleDialogue"] = {{"running", m_running}, {"runs", m_runs}};
    });
}

void CastleDialogue::stopListening(bool current) {
    eng::Report::removeProvider(m_reportId);
    // When another castle has become the current one, the hook already belongs to it and must be
    // left alone; the report provider goes either way, as it captures this object.
    if (current) LevelUiHooks::CutsceneRunning = nullptr;
}

void CastleDialogue::playBars(const std::string& state) {
    if (!animator) return;
    if (auto* a = animator->getComponent<eng::Animator>()) a->play(state);
}

void CastleDialogue::startDialogue() {
    if (m_running) return;
    loadStory();
    m_running = true;
    ++m_runs;
    startRoutine(m_player.play(m_timeline, [this](const story::Step& s) { run(s); }));
}

// Any name but "speaker2" gives the first speaker.
eng::GameObject* CastleDialogue::portrait(const std::string& name) const {
    return name == "speaker2" ? goImageSpeaker2 : goImageSpeaker;
}

void CastleDialogue::run(const story::Step& s) {
    if (s.op == "bars") {
        playBars(s.name == "show" ? "BlackBars_show" : "BlackBars_hide");
    } else if (s.op == "show" || s.op == "hide") {
        if (eng::GameObject* o = portrait(s.name)) o->setActive(s.op == "show");
    } else if (s.op == "portrait") {
        // With two pictures, 0 and 1 can be shown; 2 fails the test and the current picture stays.
        if (imageSpeaker && int(spritesSpeaker.size()) > s.whole) imageSpeaker->sprite = spritesSpeaker[size_t(s.whole)];
    } else if (s.op == "say") {
        // Typing runs as its own routine, so the story's clock goes on meanwhile and its waits
        // must leave time for the text. The line's key joins prefix and number: "boss_" and 3 give
        // "boss_3".
        if (textDialogue)
            startRoutine(story::typePrefix(*textDialogue, eng::Localization::get(linePrefix + std::to_string(s.whole)),
                                           textSpeed));
    } else if (s.op == "shake") {
        // The castles' shake: 8 by 8, vibrato 25, randomness 0.8.
        if (eng::CameraRig::Instance) eng::CameraRig::Instance->shake(s.seconds, {8, 8}, 25, 0.8f, -1, 0, 0.01f, false);
    } else if (s.op == "call" && s.name == "bossMusic") {
        if (!bossMusic.empty()) AudioHooks::call(AudioHooks::PlayMusic, bossMusic, 0.5f);
    } else if (s.op == "call" && s.name == "end") {
        m_running = false;
    } else {
        // Reached by a call other than the two above and by any word a castle added to its
        // vocabulary.
        act(s);
    }
}
