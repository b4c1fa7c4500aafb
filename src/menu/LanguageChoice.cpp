/*
 * Switches the language and writes its code to the record only if the switch succeeded, so a
 * refused code does not replace the kept one.
 */
#include "menu/LanguageChoice.h"

#include "engine/services/Localization.h"
#include "progress/SaveSystem.h"
#include "progress/SavingScript.h"

void LanguageChoice::choose(const std::string& code) {
    if (!eng::Localization::setLanguage(code)) return;
    if (SavingScript* r = SavingScript::instance) {
        r->saveString(code, kKey);
        r->saveAllData();
    }
}

void LanguageChoice::applySaved() {
    const std::string code = SaveSystem::getString(kKey, "");
    if (!code.empty()) eng::Localization::setLanguage(code);
}
