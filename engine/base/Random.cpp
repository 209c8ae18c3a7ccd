/*
 * Draws integers and floats from one shared generator, which repeats its sequence for the same
 * seed.
 */
#include "engine/base/Random.h"

#include <utility>

namespace engine {

Random& Random::getInstance() {
    static Random instance;
    return instance;
}

void Random::seed(uint32_t value) {
    engine_.seed(value);
}

int Random::nextInt(int min, int max) {
    if (min > max) std::swap(min, max);
    // Own mapping instead of std::uniform_int_distribution so sequences match across standard libraries.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    uint64_t draw = (static_cast<uint64_t>(engine_()) << 32) | engine_();
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::nextFloat() {
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215 /
    // 16777216, still below 1.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

} // namespace engine
