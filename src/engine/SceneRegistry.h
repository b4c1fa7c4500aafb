#pragma once
// Scenes by build index. A scene is built by a function that makes its objects
// (usually by loading a Tiled map); test scenes have names and indices of 100 up.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace eng {

class Scene;

struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    std::function<void(Scene&)> build;
};

class SceneRegistry {
public:
    static void add(int buildIndex, std::string name, std::function<void(Scene&)> build);
    static const SceneEntry* find(int buildIndex);
    static const SceneEntry* findByName(const std::string& name);
    static const std::map<int, SceneEntry>& all();
    static void clear();
};

}  // namespace eng
