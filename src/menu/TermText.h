#pragma once
// A text that shows a term of the text table and follows the language: when the
// player switches language, every TermText on screen changes at once.
// Texts made of several parts are refreshed by their owners instead (they
// listen to eng::Localization::languageChanged themselves).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

class TermText : public eng::Copyable<TermText> {
public:
    std::string term;
    std::string prefix, suffix;

    void refresh();
    void onEnable() override;
    void onDisable() override;

private:
    eng::Event<>::Id m_sub = 0;
};
