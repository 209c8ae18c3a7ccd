#pragma once
// Seedable uniform random source; bounds are inclusive.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static Random& getInstance();

    void seed(uint32_t value);
    // Uniform integer in [min, max], both included; min > max swaps them.
    int nextInt(int min, int max);
    // Uniform float in [0, 1).
    float nextFloat();

private:
    std::mt19937 engine_{12345u};
};

// The game's shorthand for Random::getInstance().nextInt(min, max).
inline int randomInt(int min, int max) {
    return Random::getInstance().nextInt(min, max);
}

} // namespace engine
