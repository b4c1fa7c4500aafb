#pragma once
// Opens the save store when its scene starts and writes it when the game quits.
#include <string>

#include "engine/Component.h"
#include "progress/SaveFolder.h"

class SaveSystemSetup : public eng::Copyable<SaveSystemSetup> {
public:
    std::string fileName = SaveFolder::kSaveFile;
    bool dontDestroyOnLoad = false;

    void onCreate() override;
    void onAppQuit() override;
};
