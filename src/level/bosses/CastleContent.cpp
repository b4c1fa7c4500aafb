/*
 * Collects named tests while a map is built, then runs them in the order added and destroys its
 * own object. Requirements must be added before onCreate, which stops at the first one that fails.
 */
#include "level/bosses/CastleContent.h"

#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/World.h"

CastleContent& CastleContent::forObject(const eng::Properties& p) {
    auto& check = eng::GameObject::create("castle content check").addComponent<CastleContent>();
    check.where = p.where();
    return check;
}

void CastleContent::require(std::function<bool()> ok, std::string what) {
    m_requirements.emplace_back(std::move(ok), std::move(what));
}

void CastleContent::onCreate() {
    for (const auto& [ok, what] : m_requirements)
        if (!ok()) throw eng::ContentError(where + ": " + what);
    m_requirements.clear();
    eng::destroy(gameObject());
}
