#pragma once
// The loading screen: one cover over everything that lives for the whole run.
// Every scene change of the menus and levels goes through it: the cover and its
// turning arrow come in, 1.4 s later the scene is replaced, and once the new
// scene has loaded they go again. The first arrival on the village (from the
// start scene, which never showed the cover) takes the cover away without its
// hide animation.
#include "engine/Component.h"
#include "engine/Event.h"

namespace eng {
class Animator;
class CanvasGroup;
class Scene;
}  // namespace eng
class SavingScript;

class LoadingScreen : public eng::Component {
public:
    static inline LoadingScreen* Instance = nullptr;
    static constexpr float kWait = 1.4f;
    // What SoundManager.musicStartDelay will be; playMusic does nothing yet.
    static inline float musicStartDelay = 0.5f;

    eng::Animator* anim = nullptr;               // the cover
    eng::Animator* animLoadingArrow = nullptr;  // the turning arrow
    bool firstStart = true;
    bool transinSoundPlayed = false;
    SavingScript* savingScript = nullptr;

    void startLoading(int sceneNumber, bool stopMusic);
    eng::Routine loadLevel(int sceneNumber, bool stopMusic);
    void showScreen(bool stopMusic);
    void hideScreen();
    void hideInstantScreen();
    void playMusic() {}

    // From a load request until the requested scene has loaded.
    bool isLoading() const { return m_pending > 0; }

    // Builds the long-lived object (its own canvas over every scene).
    static LoadingScreen& create();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void onSceneLoaded(const eng::Scene& scene);
    eng::CanvasGroup* m_group = nullptr;
    int m_pending = 0;
    eng::Event<const eng::Scene&>::Id m_sub = 0;
    int m_report = 0;
};
