#pragma once
// The game-over window: restart the level, or leave for the world map or the
// chick village. Every way out saves the record first.
#include "engine/Component.h"

namespace eng {
class Button;
}
class SavingScript;

class GameOverWindow : public eng::Component {
public:
    SavingScript* savingScript = nullptr;
    eng::Button* button_restart = nullptr;
    eng::Button* button_home = nullptr;
    eng::Button* button_idle = nullptr;

    void SetWindow();
    void Restart();
    void Home();
    void Idle();

    void onStart() override;

private:
    bool leave();
    bool m_leaving = false;
};
