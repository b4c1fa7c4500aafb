#pragma once
// A boss map's wiring, checked once the whole map is built: each requirement is
// a test of the map's objects and the line that says what is missing. A failed
// one is a content error naming the map and the object, so a castle without its
// boss, path, doors or lava target stops at load instead of in the middle of a
// dialogue. It sits on an object of its own that is active from the start, so
// bosses that wait inactive until their entrance are checked too.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace eng {
class Properties;
}

class CastleContent : public eng::Component {
public:
    // A check for the object whose properties are `p`, on a new object of its own.
    static CastleContent& forObject(const eng::Properties& p);

    std::string where;  // "file: layer L object N"
    void require(std::function<bool()> ok, std::string what);

    void onCreate() override;  // throws eng::ContentError at the first requirement not met

private:
    std::vector<std::pair<std::function<bool()>, std::string>> m_requirements;
};
