#pragma once
// The JSON summary written at exit (--report FILE). Parts of the game add the
// sections they know about; each provider is asked once, when the report is made.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Report {
public:
    using Provider = std::function<void(nlohmann::json& report)>;
    // Returns an id for remove(); a component adds itself when enabled.
    static int addProvider(Provider provider);
    static void removeProvider(int id);
    static nlohmann::json make();
    static void clear();
};

}  // namespace eng
