#include "store/StoreSetup.h"

#include "level_ui/LevelUiHooks.h"
#include "menu/MenuHooks.h"
#include "store/AdFacade.h"
#include "store/StorePrefabs.h"
#include "store/SkinsPanel.h"
#include "store/StoreWindow.h"

namespace store {

void createLongLivedObjects() {
    AdFacade::create();
    buildRewardBreak();
    auto show = [](const std::string& placement) {
        if (AdFacade::Instance) AdFacade::Instance->ShowRewardedVideo(placement);
    };
    auto ready = [] { return AdFacade::Instance && AdFacade::Instance->IsAnyRewardedLoaded(); };
    LevelUiHooks::ShowRewardedVideo = show;
    LevelUiHooks::IsAnyRewardedLoaded = ready;
    MenuHooks::ShowRewardedVideo = show;
    MenuHooks::IsAnyRewardedLoaded = ready;
    MenuHooks::VideoShowing = [] { return AdFacade::Instance && AdFacade::Instance->videoShowing(); };
    MenuHooks::BuildMapWindows = buildMapWindows;
    MenuHooks::CloseStore = [] {
        if (StoreWindow::Instance) StoreWindow::Instance->HideStore();
    };
    MenuHooks::CloseSkinsPanel = [] {
        if (SkinsPanel::Instance) SkinsPanel::Instance->OpenLvlSelectionPanel();
    };
}

void clearHooks() {
    LevelUiHooks::ShowRewardedVideo = nullptr;
    LevelUiHooks::IsAnyRewardedLoaded = nullptr;
    MenuHooks::clear();
}

}  // namespace store
