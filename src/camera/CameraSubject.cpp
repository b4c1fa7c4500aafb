/*
 * Finds the first component that also implements CameraSubject, by a runtime cast across each.
 */
#include "camera/CameraSubject.h"

#include "engine/GameObject.h"

CameraSubject* CameraSubject::of(eng::GameObject& o) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<CameraSubject*>(c.get())) return s;
    return nullptr;
}
