/*
 * Collects callbacks under rising ids and has them fill one JSON object in that order; clear keeps
 * the counter, so an old id never removes a provider added later.
 */
#include <nlohmann/json.hpp>

#include "engine/Report.h"

#include <map>

namespace eng {
namespace {
std::map<int, Report::Provider>& providers() {
    static std::map<int, Report::Provider> p;
    return p;
}
int g_next = 1;
}  // namespace

int Report::addProvider(Provider provider) {
    providers()[g_next] = std::move(provider);
    return g_next++;
}

void Report::removeProvider(int id) { providers().erase(id); }

nlohmann::json Report::make() {
    nlohmann::json report = nlohmann::json::object();
    for (auto& [id, p] : providers()) p(report);
    return report;
}

void Report::clear() { providers().clear(); }

}  // namespace eng
