#pragma once
// A hash of the simulation: time, the random source and every live object's
// name, tag, activity and transform, bit for bit. Two runs of the same replay
// print the same hash, on any machine with IEEE floats.
#include <cstdint>
#include <string>

namespace eng {

class World;

class StateHash {
public:
    static uint64_t of(World& world);
    static std::string hex(uint64_t hash);
};

}  // namespace eng
