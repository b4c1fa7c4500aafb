#pragma once
// Castle 2's dialogue: the view widens onto the boss room, the Grub Knight
// speaks its two lines, the bunny and the worm are set going together, and
// 5.5 s after the start the view is back on the bunny. It cannot be skipped;
// asking again while it runs changes nothing.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class WormCastleEntrance;

class WormCastleDialogue : public eng::Component {
public:
    static inline WormCastleDialogue* Instance = nullptr;

    eng::GameObject* animator = nullptr;  // the bars' panel: "BlackBars_show" / "BlackBars_hide"
    float textSpeed = 0.001f;
    eng::GameObject* go_image_speaker = nullptr;
    eng::Image* image_speaker = nullptr;
    eng::Text* text_dialogue = nullptr;
    std::vector<eng::Sprite> sprites_speaker;
    std::string linePrefix = "cutscene_boss_2_";
    eng::Vec2 roomView;       // the point of the room the wide view looks at
    float roomViewSize = 180;  // its orthographic size
    std::string bossMusic = "boss_chase";
    WormCastleEntrance* entrance = nullptr;

    void StartDialogue();
    void EndDialogue();
    bool running() const { return m_running; }
    int runs() const { return m_runs; }

    void onCreate() override;
    void onDestroy() override;

private:
    eng::Routine DialogueProcess(float startDelay);
    void AnimateText(int line);
    void playBars(const char* state);
    WormCastleEntrance* door() const;
    bool m_running = false;
    int m_runs = 0;
    int m_reportId = -1;
};
