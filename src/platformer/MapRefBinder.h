#pragma once
// Fills a component's references to other map objects once the whole map is
// built (the referenced object may come later in the file). Added to an object
// before the components it fills, so they find their references in onCreate.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "platformer/MapRef.h"

class MapRefBinder : public eng::Component {
public:
    void add(MapRef ref, std::function<void(eng::GameObject&)> set) {
        if (ref) m_links.emplace_back(ref, std::move(set));
    }
    void onCreate() override;

private:
    std::vector<std::pair<MapRef, std::function<void(eng::GameObject&)>>> m_links;
};
