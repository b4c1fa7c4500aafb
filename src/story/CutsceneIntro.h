#pragma once
// The intro told on the first start, over the village (story/intro.json): nine
// still pictures, the bunny (left, three faces) and the chick mother (right)
// typing their lines, a shake when the crows strike, the last picture fading into
// the road out of the village, and the bunny running off. It ends, or is skipped
// (the skip button, the back key, Enter or Space, a pad's A or B), by loading the
// world map, once.
//
// The words of its story: {"show"|"hide": "scene_0".."scene_8"|"left"|"right"},
// {"animate": "blackBars"|"chickMom"|"bunny", "state": S}, {"say": term, "by":
// "left"|"right", "face": N}, {"shake": seconds} (the crows strike), {"call":
// "menuCameraBack"|"fadeLastPicture"|"bunnyRunsOff"|"end"}, {"wait": seconds}.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "story/Timeline.h"
#include "story/TimelinePlayer.h"

namespace eng {
class GameObject;
class Image;
class Text;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace eng

class CutsceneIntro : public eng::Component {
public:
    static inline CutsceneIntro* Instance = nullptr;
    static constexpr int kMapScene = 2;

    eng::GameObject* canvas = nullptr;
    eng::GameObject* skipButton = nullptr;  // gets the focus marker when the intro starts
    eng::GameObject* stage = nullptr;  // the pictures, actors and the intro's camera
    std::vector<eng::GameObject*> scenes;
    eng::GameObject* blackBars = nullptr;
    eng::GameObject *goImageSpeakerLeft = nullptr, *goImageSpeakerRight = nullptr;
    eng::Image *imageSpeakerLeft = nullptr, *imageSpeakerRight = nullptr;
    std::vector<eng::Sprite> spritesSpeakerLeft, spritesSpeakerRight;
    eng::Text *textDialogueLeft = nullptr, *textDialogueRight = nullptr;
    eng::GameObject* scene7Background = nullptr;
    float b7Backgroundtime = 2;
    eng::GameObject *scene8Bunny = nullptr, *scene8ChickMom = nullptr;
    eng::ParticleEmitter* scene8BunnyParticle = nullptr;
    eng::GameObject* view = nullptr;  // the intro's camera, shaken in scene 6
    float textSpeed = 0.001f;
    float bunnyRunSpeed = 110;  // px/s, off the right of the last picture
    bool playOnStart = false;   // the test scene's intro starts by itself
    std::string story = "story/intro.json";

    void startIntro();
    void skipCutScene();
    // Reads the story file (once); throws eng::ContentError naming the file and the step.
    void loadStory();
    static story::Vocabulary steps();

    // Where the intro is: -1 before startIntro, then how many of the story's
    // waits have passed (0-21); the picture on show; whether it has asked for the map.
    int step() const { return m_started ? m_player.waitsDone() : -1; }
    int activeScene() const;
    bool started() const { return m_started; }
    bool leaving() const { return m_leaving; }
    bool skipped() const { return m_skipped; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void run(const story::Step& s);
    eng::GameObject* named(const std::string& name) const;
    eng::Routine fadeToAlpha(float aValue, float aTime);
    void animateText(const std::string& textId, bool left, eng::Text& text);
    void say(const std::string& key, bool left, int face);
    void loadMap();
    bool skipPressed() const;
    void shakeView();

    story::Timeline m_timeline;
    story::TimelinePlayer m_player;
    bool m_loaded = false, m_started = false;
    int64_t m_startFrame = -1;
    bool m_leaving = false, m_skipped = false, m_bunnyRuns = false;
    float m_shakeLeft = 0;
    eng::Vec3 m_viewHome;
    uint32_t m_shakeSeed = 0x9e3779b9u;
    eng::RoutineId m_typing[2] = {0, 0};
    eng::RoutineId m_intro = 0;
    int m_reportId = -1;
};
