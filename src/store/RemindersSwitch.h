#pragma once
// The settings' switch for the player's reminders (off until the player turns it
// on). Its caption names the setting and its state in the current language and
// changes with the language, as the window's other texts do.
#include "engine/Component.h"
#include "engine/Event.h"

namespace eng {
class Text;
}

class RemindersSwitch : public eng::Component {
public:
    eng::Text* caption = nullptr;

    void toggle();
    void refresh();
    void onEnable() override;
    void onDisable() override;

private:
    eng::Event<>::Id m_sub = 0;
};
