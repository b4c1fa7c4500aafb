#pragma once
// The report's "skins" and "crowns" sections, from the record, in every scene.
#include <nlohmann/json_fwd.hpp>

namespace StoreReport {
void fill(nlohmann::json& report);
}
