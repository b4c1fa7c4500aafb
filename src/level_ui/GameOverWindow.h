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
    eng::Button* buttonRestart = nullptr;
    eng::Button* buttonHome = nullptr;
    eng::Button* buttonIdle = nullptr;

    void setWindow();
    void restart();
    void home();
    void idle();

    void onStart() override;

private:
    bool leave();
    bool m_leaving = false;
};
