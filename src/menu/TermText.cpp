/*
 * Joins prefix, the looked-up term and suffix into the text component on the same object, on
 * enabling and again at language changes until disabled.
 */
#include "menu/TermText.h"

#include "engine/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

void TermText::refresh() {
    if (auto* t = gameObject().getComponent<eng::Text>()) t->setText(prefix + eng::Localization::get(term) + suffix);
}

void TermText::onEnable() {
    refresh();
    m_sub = eng::Localization::languageChanged().add([this] { refresh(); });
}

void TermText::onDisable() { eng::Localization::languageChanged().remove(m_sub); }
