#pragma once
// Critically damped smoothing towards a moving goal: the value eases in without
// overshooting, at a pace set by the smooth time (roughly the seconds it takes
// to cover most of the way). `velocity` carries the motion between calls.
#include <cmath>
#include <limits>

namespace eng {

inline float smoothDamp(float current, float goal, float& velocity, float smoothTime, float dt,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    if (dt <= 0) return current;
    if (smoothTime <= 1e-4f) {
        velocity = 0;
        return goal;
    }
    // Spring with damping ratio 1; the exponential decay is a third-order
    // polynomial fit of exp(-x), accurate for the frame-sized steps used here.
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - goal;
    const float maxChange = maxSpeed * smoothTime;
    if (change > maxChange) change = maxChange;
    if (change < -maxChange) change = -maxChange;
    const float target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the goal: arriving from either side stops there.
    if ((goal - current > 0) == (out > goal)) {
        out = goal;
        velocity = 0;
    }
    return out;
}

}  // namespace eng
