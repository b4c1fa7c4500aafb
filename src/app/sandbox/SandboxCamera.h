#pragma once
// The sandbox's camera: follows the runner sideways, eased, and stays inside the map.
#include <string>

#include "engine/Component.h"

namespace app {

class SandboxCamera : public eng::Copyable<SandboxCamera> {
public:
    std::string target = "runner";
    float smoothing = 6;  // 1/s: how quickly it closes the gap

    void onAfterUpdate() override;
};

}  // namespace app
