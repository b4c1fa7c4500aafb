#pragma once
// The title over the village scene. Waiting: only the background; the first
// touch (or Enter/Space) plays the title animation (a white flash fading out,
// logo, borders, the running bunny, flying carrots and chicks); a touch after
// it has finished leaves: on the first run into the intro, later to the map.
// Coming back from the map or a level the overlay is off; the village's back
// button brings it back (BackButtonInIdle) behind the mosaic wipe.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng
class SavingScript;

class TitleOverlay : public eng::Component {
public:
    static inline TitleOverlay* Instance = nullptr;

    eng::GameObject *idleScreen = nullptr, *animationParent = nullptr, *logo = nullptr, *tapToStart = nullptr,
                    *background = nullptr, *background_rotating = nullptr, *border_top = nullptr,
                    *border_bottom = nullptr, *bunny = nullptr, *chick_fly_l = nullptr, *chick_fly_m = nullptr,
                    *chick_fly_r = nullptr, *chick_shadow = nullptr, *flash = nullptr, *mosaic = nullptr;
    std::vector<eng::GameObject*> carrotsObjects;

    bool animStarted = false, animFinished = false, deactivated = false;

    void BackButtonInIdle();
    void AnimationActiveFalse();
    // "waiting", "animating", "finished" or "off", as the report names them.
    std::string stateName() const;
    // The title's orthographic size for a screen of this aspect (width / height).
    static float OrthographicSize(float aspect) { return aspect >= 1.77f ? 104.0f : 144.0f; }
    static float IntroOrthographicSize(float aspect) { return aspect >= 1.77f ? 75.0f : 105.0f; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Routine StartAnimation();
    eng::Routine DeactivateCanvasToIntro();
    eng::Routine ActivateCanvas();
    void SetOrthographicSize(bool intro);
    void SetParentGroup(bool on);
    void LeaveToIntro();
    void ResetTitlePieces();

    SavingScript* m_record = nullptr;
    int m_report = 0;
};
