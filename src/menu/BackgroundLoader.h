#pragma once
// The second loader: waits 0.6 s, then loads a scene in the background and
// waits for it. No game code calls it; a control in a scene may.
#include "engine/Component.h"

class SavingScript;

class BackgroundLoader : public eng::Component {
public:
    static constexpr float kDelay = 0.6f;
    SavingScript* savingScript = nullptr;

    void startLoading(int sceneNumber);
    void onCreate() override;

private:
    eng::Routine loadAsync(int sceneNumber);
};
