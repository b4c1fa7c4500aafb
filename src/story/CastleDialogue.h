#pragma once
// What the castles' dialogues share: the black bars, the speaker's portrait and
// the typed line in their panel, the boss music, and a story file of
// assets/story/ played step by step. Each castle adds the calls of its own story
// (bringing the boss in, panning the view). A dialogue cannot be skipped; asking
// again while it runs changes nothing.
//
// The words of a castle's story: {"bars": "show"|"hide"}, {"show"|"hide":
// "speaker"|"speaker2"}, {"portrait": N} (the speaker's Nth picture), {"say": N}
// (the line linePrefix + N), {"shake": seconds} (the castles' shake of the
// view), {"call": name} ("bossMusic", "end": the dialogue is over, and the
// castle's own), and {"wait": seconds}. A castle may add words of its own.
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "story/Timeline.h"
#include "story/TimelinePlayer.h"

namespace eng {
class GameObject;
class Image;
class Properties;
class Text;
}  // namespace eng

class CastleDialogue : public eng::Component {
public:
    eng::GameObject* animator = nullptr;  // the bars' panel: "BlackBars_show" / "BlackBars_hide"
    float textSpeed = 0.001f;
    eng::GameObject* goImageSpeaker = nullptr;
    eng::Image* imageSpeaker = nullptr;
    eng::GameObject* goImageSpeaker2 = nullptr;  // a second speaker, where the story has one
    eng::Image* imageSpeaker2 = nullptr;
    eng::Text* textDialogue = nullptr;
    std::vector<eng::Sprite> spritesSpeaker;
    std::string linePrefix;
    std::string bossMusic;  // started by the story's "bossMusic"; empty: the level's music plays on
    std::string story;      // the story file, "story/chase_castle.json"

    void startDialogue();
    bool running() const { return m_running; }
    int runs() const { return m_runs; }  // dialogues started so far

    // Reads the story file (once); throws eng::ContentError naming the file and the step.
    void loadStory();
    // The words of a castle's story for `player`, with its own `calls` and portraits.
    static story::Vocabulary words(const std::string& player, const std::set<std::string>& portraits,
                                   const std::set<std::string>& calls);

protected:
    CastleDialogue(std::string prefix, std::string music, std::string storyFile);
    // What every castle's map object gives: speaker (a portrait pair such as
    // "crow"; linePrefix and textSpeed are in each castle's field table, read
    // before); then its panel under `o` and its story.
    void readSpeaker(eng::GameObject& o, eng::Properties& p, std::string speaker, bool secondSpeaker);
    // Called by the castle's onCreate / onDestroy (`current`: it was the level's one).
    void listen();
    void stopListening(bool current);
    virtual story::Vocabulary vocabulary() const = 0;
    // The castle's own calls, and the steps of any word it adds to `words`.
    virtual void act(const story::Step& s) = 0;

private:
    void run(const story::Step& s);
    void playBars(const std::string& state);
    eng::GameObject* portrait(const std::string& name) const;

    story::Timeline m_timeline;
    story::TimelinePlayer m_player;
    bool m_loaded = false;
    bool m_running = false;
    int m_runs = 0;
    int m_reportId = -1;
};
