#pragma once
// "off": no video is ever ready; a request still answers, on the next frame, that none played.
#include <vector>

#include "services/RewardedVideoService.h"

class NoVideoService : public RewardedVideoService {
public:
    const char* name() const override { return "off"; }
    bool isReady() const override { return false; }
    void show(Done done) override;
    bool isShowing() const override { return false; }
    void update(float realSeconds) override;

private:
    std::vector<Done> m_waiting;
};
