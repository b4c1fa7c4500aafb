/*
 * Turns a choice string into a concrete service. isChoice() checks only the form of the string,
 * while make() also reads and parses the script, so a choice that passes the check can still
 * throw.
 */
#include "services/RewardedVideoService.h"

#include "engine/Assets.h"
#include "engine/ContentError.h"
#include "services/HouseVideoService.h"
#include "services/NoVideoService.h"
#include "services/ScriptedVideoService.h"

bool RewardedVideoService::isChoice(const std::string& choice) {
    return choice == "off" || choice == "house" || (choice.starts_with("scripted:") && choice.size() > 9);
}

std::unique_ptr<RewardedVideoService> RewardedVideoService::make(const std::string& choice, float houseSeconds, int houseCards) {
    if (choice == "off") return std::make_unique<NoVideoService>();
    if (choice == "house") return std::make_unique<HouseVideoService>(houseSeconds, houseCards);
    if (choice.starts_with("scripted:") && choice.size() > 9) {
        // 9 is the length of "scripted:", so "scripted:a.txt" gives "a.txt"; a bare "scripted:"
        // ends in the throw below.
        const std::string file = choice.substr(9);
        const std::string text = eng::Assets::readFile(file, "ads script", file, size_t(1) << 20);
        return std::make_unique<ScriptedVideoService>(ScriptedVideoService::parse(text, file));
    }
    throw eng::ContentError("ads: '" + choice + "' is not off, house or scripted:FILE");
}
