#pragma once
// The dialogue of the last castle (level 50), 18.2 s from start to the bars
// hiding: the boss speaks, the camera leaves the bunny and pans up the tower to
// the chicks, who call out, pans back down to the bunny, the boss wakes the
// volcano with a shake, and the lava starts rising as the bunny gets its run back.
// It cannot be skipped; asking again while it runs changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class RisingLava;

class LavaCastleDialogue : public eng::Component {
public:
    static inline LavaCastleDialogue* Instance = nullptr;

    eng::GameObject* animator = nullptr;  // the bars' panel: "BlackBars_show" / "BlackBars_hide"
    float textSpeed = 0.001f;
    eng::GameObject* go_image_speaker = nullptr;
    eng::Image* image_speaker = nullptr;
    eng::GameObject* go_image_speaker_2 = nullptr;
    eng::Image* image_speaker_2 = nullptr;
    eng::Text* text_dialogue = nullptr;
    std::vector<eng::Sprite> sprites_speaker;
    std::string linePrefix = "cutscene_boss_4_";
    RisingLava* lava = nullptr;  // null: the level's one
    eng::GameObject* cameraObject = nullptr;  // null: the level's main camera
    eng::GameObject* cameraTarget = nullptr;
    float cameraSpeed = 60;  // units per second
    bool cameraMoving_up = false, cameraMoving_down = false;
    eng::GameObject* player = nullptr;
    std::function<void()> StartMovement;  // the door's: the bunny runs again
    std::string bossMusic;                // played as the king wakes the volcano; empty: the level's music goes on

    void StartDialogue();
    void EndDialogue();
    bool running() const { return m_running; }
    int runs() const { return m_runs; }

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    eng::Routine DialogueProcess(float startDelay);
    void AnimateText(int line);
    void playBars(const char* state);
    void MoveCameraUp();
    void MoveCameraDown();
    void leavePlayer();
    void backOnPlayer();
    bool m_running = false;
    int m_runs = 0;
    int m_reportId = -1;
};
