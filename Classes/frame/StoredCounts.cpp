/*
 * Reads stored integers and adds them within bounds, clamping after the read so that the fallback
 * is clamped too.
 */
#include "frame/StoredCounts.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/UserDefault.h"

int StoredCounts::read(const std::string& key, int low, int high, int fallback) {
    const int value = engine::UserDefault::getInstance()->getIntegerForKey(key, fallback);
    return std::clamp(value, low, high);
}

int StoredCounts::addClamped(int a, int b, int low, int high) {
    // Widened before adding, since int overflow is undefined behaviour.
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(sum, low, high));
}
