#pragma once
// The typed dialogue at the boss-room door of castles 1 and 3: the bars slide in,
// the boss speaks its four lines on a fixed schedule, it is brought in with a
// shake 5.7 s in, and the bunny gets its run back as the chase begins; 7.9 s
// from start to the bars hiding. It cannot be skipped; asking again while it
// runs changes nothing. From the speaker's first picture until the run is given
// back the view widens to show the bunny and the place the boss comes in from,
// so the boss is seen as it speaks and arrives.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class ChaseCastleEntrance;

class ChaseCastleDialogue : public eng::Component {
public:
    static inline ChaseCastleDialogue* Instance = nullptr;

    eng::GameObject* animator = nullptr;  // the bars' panel: "BlackBars_show" / "BlackBars_hide"
    float textSpeed = 0.001f;
    eng::GameObject* go_image_speaker = nullptr;
    eng::Image* image_speaker = nullptr;
    eng::Text* text_dialogue = nullptr;
    std::vector<eng::Sprite> sprites_speaker;
    std::string linePrefix = "cutscene_boss_1_";  // castle 3: "cutscene_boss_3_"
    ChaseCastleEntrance* entrance = nullptr;
    std::string bossMusic = "boss_chase";  // started with the boss; empty: the level's music plays on

    void StartDialogue();
    void EndDialogue();
    bool running() const { return m_running; }
    int runs() const { return m_runs; }  // dialogues started so far

    void onCreate() override;
    void onDestroy() override;

private:
    eng::Routine DialogueProcess(float startDelay);
    void AnimateText(int line);
    void playBars(const char* state);
    ChaseCastleEntrance* door() const;
    void frameSpeaker();
    static constexpr float kBunnyLead = 32;  // px ahead of a bunny still running when the view is taken
    bool m_framing = false;
    bool m_running = false;
    int m_runs = 0;
    int m_reportId = -1;
};
