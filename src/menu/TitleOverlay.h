#pragma once
// The title over the village scene. Waiting: only the background; the first
// touch (or Enter/Space) plays the title animation (a white flash fading out,
// logo, borders, the running bunny, flying carrots and chicks); a touch after
// it has finished leaves: on the first run into the intro, later to the map.
// Coming back from the map or a level the overlay is off; the village's back
// button brings it back (backButtonInIdle) behind the mosaic wipe.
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
                    *background = nullptr, *backgroundRotating = nullptr, *borderTop = nullptr,
                    *borderBottom = nullptr, *bunny = nullptr, *chickFlyL = nullptr, *chickFlyM = nullptr,
                    *chickFlyR = nullptr, *chickShadow = nullptr, *flash = nullptr, *mosaic = nullptr;
    std::vector<eng::GameObject*> carrotsObjects;

    bool animStarted = false, animFinished = false, deactivated = false;

    void backButtonInIdle();
    void animationActiveFalse();
    // "waiting", "animating", "finished" or "off", as the report names them.
    std::string stateName() const;
    // The title's orthographic size for a screen of this aspect (width / height).
    static float orthographicSize(float aspect) { return aspect >= 1.77f ? 104.0f : 144.0f; }
    static float introOrthographicSize(float aspect) { return aspect >= 1.77f ? 75.0f : 105.0f; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Routine startAnimation();
    eng::Routine deactivateCanvasToIntro();
    eng::Routine activateCanvas();
    void setOrthographicSize(bool intro);
    void setParentGroup(bool on);
    void leaveToIntro();
    void resetTitlePieces();

    SavingScript* m_record = nullptr;
    int m_report = 0;
};
