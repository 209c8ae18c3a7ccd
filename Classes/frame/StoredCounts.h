#pragma once
// Counters the game keeps in the settings store, read back clamped to their valid ranges, and additions
// that saturate: a hand-edited or damaged file can hold any integer, and none may overflow the game's
// arithmetic or show an impossible count.
#include <string>

#include "frame/SettingsKeys.h"

class StoredCounts {
public:
    // Stars of one level: up to 3 in campaign, 4 for heroic, 5 for iron.
    static constexpr int kMaxLevelStars = 5;
    // The slot's star total and the stars left to spend: every level at its best.
    static constexpr int kMaxStarTotal = SettingsKeys::kLevelCount * kMaxLevelStars;
    // Gems a slot can hold; far above what the campaign pays.
    static constexpr int kMaxGems = 999999;
    // Items of one kind in the backpack.
    static constexpr int kMaxItems = 999;
    // The mode + 1 of the gem award paid on a level (0: none yet).
    static constexpr int kMaxGemTaken = 3;

    // The integer under `key` clamped into [low, high]; a missing key gives `fallback`.
    static int read(const std::string& key, int low, int high, int fallback = 0);
    // a + b clamped into [low, high], computed without overflow.
    static int addClamped(int a, int b, int low, int high);
};
