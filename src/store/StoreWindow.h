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

    eng::Text *text_amount_0 = nullptr, *text_amount_1 = nullptr;
    eng::Button *adButton = nullptr, *adButton2 = nullptr;
    eng::GameObject *img_ad = nullptr, *img_ad_2 = nullptr, *img_dots = nullptr, *img_dots_2 = nullptr;

    void ShowStore();
    void HideStore();
    void OnBack() override { HideStore(); }
    void BuyPack(int packNumber);
    void SetTextsOnStart();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void VideoButtons(bool on);
};
