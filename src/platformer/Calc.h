#pragma once
// The one numeric helper all movement code shares.
class Calc {
public:
    // Start moved towards End by at most Shift; never overshoots End.
    static float approach(float Start, float End, float Shift);
};
