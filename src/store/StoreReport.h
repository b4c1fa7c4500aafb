#pragma once
// The report's "skins" and "crowns" sections, from the record, in every scene.
#include <nlohmann/json.hpp>

namespace StoreReport {
void fill(nlohmann::json& report);
}
