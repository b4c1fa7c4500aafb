/*
 * Holds the skin sheets and resolves the saved skin number to one of them, falling back instead of
 * failing when the number does not fit.
 */
#include "platformer/PlayerSpritesHolder.h"

#include "engine/Log.h"
#include "progress/SavingScript.h"

PlayerSpritesHolder* PlayerSpritesHolder::Instance = nullptr;

void PlayerSpritesHolder::onCreate() { Instance = this; }

void PlayerSpritesHolder::onStart() { m_record = SavingScript::instance; }

void PlayerSpritesHolder::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

const SpriteSheetVariant& PlayerSpritesHolder::currentSheet() const {
    // Static, because the function returns a reference that must outlive the call.
    static const SpriteSheetVariant empty;
    if (sheetVariants.empty()) return empty;
    const SavingScript* r = m_record ? m_record : SavingScript::instance;
    const int skin = r ? r->currentPlayerSkin : 0;
    // With three sheets, skin 3 or -1 is logged and gives sheet 0.
    if (skin < 0 || size_t(skin) >= sheetVariants.size()) {
        eng::Log::info("There is no sprite sheet for skin " + std::to_string(skin) + "; the first one is used");
        return sheetVariants.front();
    }
    return sheetVariants[size_t(skin)];
}
