#include "platformer/PlatformParts.h"

#include <algorithm>
#include <array>
#include <string_view>

std::string platformArt(eng::Properties& p, const std::string& device) {
    static constexpr std::array<std::string_view, 7> kLooks{"plank", "sandstone", "ice", "mine",
                                                            "crust", "stone", "oak"};
    std::string look = "plank";
    p.read("look", look);
    if (std::find(kLooks.begin(), kLooks.end(), look) == kLooks.end())
        p.fail("look \"" + look + "\" is not a platform look (plank, sandstone, ice, mine, crust, stone, oak)");
    return "anim/" + device + (look == "plank" ? std::string() : "_" + look) + ".anim.json";
}

eng::FieldList platformLookFields() {
    return {{"look", eng::FieldType::String, "plank", "plank, sandstone, ice, mine, crust, stone or oak"}};
}
