#pragma once
// The village's sounds, by the clip names under assets/Audio/.
#include <string>

class VillageAudio {
public:
    static constexpr const char* kMusic = "village_theme";
    // "Claim", "Build", "Upgrade", "Purchase": assets/Audio/village_<lower-case name>.wav
    static void play(const std::string& what);
    static void music();
};
