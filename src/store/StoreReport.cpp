#include "store/StoreReport.h"

#include <nlohmann/json.hpp>

#include "level_ui/ReviveWindow.h"
#include "progress/SavingScript.h"
#include "store/SkinsPanel.h"

namespace StoreReport {

void fill(nlohmann::json& report) {
    const SavingScript* r = SavingScript::instance;
    if (!r) return;
    nlohmann::json unlocked = nlohmann::json::array({0});  // skin 0 is everyone's
    for (size_t i = 1; i < r->unlockedSkins.size(); ++i)
        if (r->unlockedSkins[i] == 1) unlocked.push_back(int(i));
    report["skins"] = {{"current", r->currentPlayerSkin}, {"unlocked", unlocked}, {"bought", SkinsPanel::boughtThisRun}};
    // What the player bought in this run, whatever scene it ends in (a retried level forgets its deaths).
    report["spent"] = {{"revives", ReviveWindow::paidThisRun}, {"skins", SkinsPanel::boughtThisRun}};
    int found = 0, claimed = 0;
    for (int32_t v : r->crownsUnlocked) found += v == 1;
    for (int32_t v : r->crownsCollected) claimed += v == 1;
    report["crowns"] = {{"unlocked", found}, {"claimed", claimed}};
}

}  // namespace StoreReport
