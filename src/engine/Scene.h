#pragma once
// A loaded scene: its build index, its name and the objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace eng {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : m_buildIndex(buildIndex), m_name(std::move(name)) {}
    int buildIndex() const { return m_buildIndex; }
    const std::string& name() const { return m_name; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

private:
    friend class World;
    int m_buildIndex;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
};

}  // namespace eng
