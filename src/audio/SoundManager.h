#pragma once
// The sound hook gameplay holds: the bunny's jump sounds and the music the
// current scene asks for. Lives across scenes; the first one keeps the job.
#include "engine/Component.h"

class SoundManager : public eng::Component {
public:
    static SoundManager* Instance;

    bool jump2SoundActive = true;
    int musicToPlay = -1;
    float musicStartDelay = 0.1f;
    int musicPlays = -1;
    bool movementSoundON = false;
    bool movementMapSoundON = false;
    bool slideSoundON = false;

    void bunnyJumpSound();
    void bunnyJump2Sound() {}

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};
