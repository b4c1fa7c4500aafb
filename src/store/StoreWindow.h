#pragma once
// The store: a free coin pack and a free carrot pack, one rewarded video
// each. The map's store button opens it, and so does the skins panel when a
// skin costs more than the coins held. The back key closes it.
#include "engine/Event.h"
#include "menu/MenuWindow.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

class StoreWindow : public MenuWindow {
public:
    static inline StoreWindow* Instance = nullptr;
    // Raised when the store closes (the map and the skins panel refresh their coins).
    static inline eng::Event<> exitStoreEvent;

    eng::Text *textAmount0 = nullptr, *textAmount1 = nullptr;
    eng::Button *adButton = nullptr, *adButton2 = nullptr;
    eng::GameObject *imgAd = nullptr, *imgAd2 = nullptr, *imgDots = nullptr, *imgDots2 = nullptr;

    void showStore();
    void hideStore();
    void onBack() override { hideStore(); }
    void buyPack(int packNumber);
    void setTextsOnStart();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void videoButtons(bool on);
};
