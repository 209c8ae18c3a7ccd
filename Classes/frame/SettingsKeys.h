#pragma once
// The names of every value the game keeps in the settings store: the global switches and counters, and
// the per-slot key formats (the slot number fills the first placeholder). Build per-slot keys with SlotKeys.

struct SettingsKeys {
    // Global keys.
    static constexpr const char* kBackMusic = "backmusic";
    static constexpr const char* kBackEffect = "backeffect";
    static constexpr const char* kVibEffect = "vibeffect";
    static constexpr const char* kWinCounter = "winCounter";
    static constexpr const char* kEnterForeground = "enterForeground";
    static constexpr const char* kUpgradesInitialised = "upgrades_icon_sta_isExit";

    // Per-slot formats, in the order GameManager holds them.
    static constexpr const char* kHeroUnlocked = "Slot%d_hero_%d_unlocked";
    static constexpr const char* kGemTaken = "Slot%d_level_%d_GemTaken";
    static constexpr const char* kHeroUsed = "Slot%d_HeroUsed";
    static constexpr const char* kSlot = "Slot%d";
    static constexpr const char* kLevelStar = "Slot%d_Level_%d_star";
    static constexpr const char* kStarLeft = "Slot%d_StarLeft";
    static constexpr const char* kDownCount = "Slot%d_DownCount";
    static constexpr const char* kNewDown = "Slot%d_NewDown";
    static constexpr const char* kStar = "Slot%d_Star";
    static constexpr const char* kShop = "Slot%d_Shop_%d";
    static constexpr const char* kUpgraded = "Slot%d_%d_%d_Upgraded";
    static constexpr const char* kGem = "Slot%d_Gem";

    // Ranges of the placeholders after the slot number.
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 3;
    // Every level the battle can record a result for (0 to 16).
    static constexpr int kLevelCount = 17;
    static constexpr int kHeroCardCount = 3;
    static constexpr int kShopItemCount = 6;
    static constexpr int kUpgradeRowCount = 5;
    static constexpr int kUpgradeColumnCount = 6;
};
