#pragma once
// The bunny's skins, one sheet per skin in skin order; the progress record's
// chosen skin picks the sheet the bunny is drawn with.
#include <vector>

#include "engine/Component.h"
#include "platformer/SpriteSheetVariant.h"

class SavingScript;

class PlayerSpritesHolder : public eng::Component {
public:
    static PlayerSpritesHolder* Instance;

    std::vector<SpriteSheetVariant> sheetVariants;

    // The chosen skin's sheet; the first sheet when the record names a skin
    // this level has no sheet for, and an empty one when there are none.
    const SpriteSheetVariant& currentSheet() const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    SavingScript* m_record = nullptr;
};
