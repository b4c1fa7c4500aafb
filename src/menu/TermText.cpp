/*
 * Listens only while enabled; the refresh on enabling catches up with a language change missed
 * meanwhile, and disabling removes the handler that captures this.
 */
#include "menu/TermText.h"

#include "engine/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

void TermText::Refresh() {
    if (auto* t = gameObject().getComponent<eng::Text>()) t->setText(prefix + eng::Localization::get(term) + suffix);
}

void TermText::onEnable() {
    Refresh();
    m_sub = eng::Localization::languageChanged().add([this] { Refresh(); });
}

void TermText::onDisable() { eng::Localization::languageChanged().remove(m_sub); }
