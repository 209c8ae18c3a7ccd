/*
 * Builds the settings keys of one save slot by filling the slot number, and where needed an index,
 * into the shared formats. The slot is checked once in the constructor and stored as 0 when it is
 * out of range, after which each builder returns an empty key.
 */
#include "frame/SlotKeys.h"

#include "engine/base/Log.h"
#include "frame/SettingsKeys.h"

SlotKeys::SlotKeys(int slot) : slot_(slot >= SettingsKeys::kFirstSlot && slot <= SettingsKeys::kLastSlot ? slot : 0) {
    // Slot 5 is stored as 0 and logged; asking for 0 itself matches the stored value and passes
    // silently.
    if (slot_ != slot) engine::Log::error("save slot %d does not exist", slot);
}

std::string SlotKeys::plain(const char* format) const {
    if (!valid()) return std::string();
    return engine::formatString(format, slot_);
}

// The count is exclusive: with 17 levels, 16 is accepted and 17 is not. Slot 2 and level 5 give
// "Slot2_Level_5_star".
std::string SlotKeys::indexed(const char* format, int index, int count) const {
    if (!valid()) return std::string();
    if (index < 0 || index >= count) {
        engine::Log::error("settings key %s: index %d out of range", format, index);
        return std::string();
    }
    return engine::formatString(format, slot_, index);
}

std::string SlotKeys::slot() const {
    return plain(SettingsKeys::kSlot);
}
std::string SlotKeys::gem() const {
    return plain(SettingsKeys::kGem);
}
std::string SlotKeys::star() const {
    return plain(SettingsKeys::kStar);
}
std::string SlotKeys::starLeft() const {
    return plain(SettingsKeys::kStarLeft);
}
std::string SlotKeys::newDown() const {
    return plain(SettingsKeys::kNewDown);
}
std::string SlotKeys::downCount() const {
    return plain(SettingsKeys::kDownCount);
}
std::string SlotKeys::heroUsed() const {
    return plain(SettingsKeys::kHeroUsed);
}

std::string SlotKeys::levelStar(int level) const {
    return indexed(SettingsKeys::kLevelStar, level, SettingsKeys::kLevelCount);
}

std::string SlotKeys::gemTaken(int level) const {
    return indexed(SettingsKeys::kGemTaken, level, SettingsKeys::kLevelCount);
}

std::string SlotKeys::heroUnlocked(int card) const {
    return indexed(SettingsKeys::kHeroUnlocked, card, SettingsKeys::kHeroCardCount);
}

std::string SlotKeys::shop(int item) const {
    return indexed(SettingsKeys::kShop, item, SettingsKeys::kShopItemCount);
}

// Has its own check because this format takes two numbers after the slot: slot 1, row 4, column 5
// gives "Slot1_4_5_Upgraded".
std::string SlotKeys::upgraded(int row, int column) const {
    if (!valid()) return std::string();
    if (row < 0 || row >= SettingsKeys::kUpgradeRowCount || column < 0 || column >= SettingsKeys::kUpgradeColumnCount) {
        engine::Log::error("settings key %s: row %d column %d out of range", SettingsKeys::kUpgraded, row, column);
        return std::string();
    }
    return engine::formatString(SettingsKeys::kUpgraded, slot_, row, column);
}
