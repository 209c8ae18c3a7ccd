/*
 * Holds the one game state. Choosing a slot rebuilds the typed keys and the key strings together,
 * so the two agree on the slot. setFunds sets a battle's gold and lives, and the methods that
 * change them later rely on neither being negative.
 */
#include "frame/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "frame/SettingsKeys.h"

namespace {
// Fills only the slot number of a per-slot format; further %d stay as they are.
std::string fillSlot(const char* format, int slot) {
    // Only the first %d is replaced: with slot 2, a format like a_%d_%d becomes a_2_%d.
    std::string text(format);
    const std::string number = std::to_string(slot);
    auto pos = text.find("%d");
    if (pos != std::string::npos) text.replace(pos, 2, number);
    return text;
}
} // namespace

GameManager* GameManager::getInstance() {
    // Never destroyed: objects released at exit may still reach it.
    static GameManager* instance = new GameManager();
    return instance;
}

void GameManager::reset() {
    *this = GameManager();
}

void GameManager::setInstance(int slot) {
    SlotKeys keys(slot);
    // A rejected slot leaves the previous slot and its keys in place, since nothing has been
    // changed yet.
    if (!keys.valid()) return;
    keys_ = keys;
    slotNumber = slot;
    heroUnlockedKey = fillSlot(SettingsKeys::kHeroUnlocked, slot);
    gemTakenKey = fillSlot(SettingsKeys::kGemTaken, slot);
    heroUsedKey = fillSlot(SettingsKeys::kHeroUsed, slot);
    slotKey = fillSlot(SettingsKeys::kSlot, slot);
    levelStarKey = fillSlot(SettingsKeys::kLevelStar, slot);
    starLeftKey = fillSlot(SettingsKeys::kStarLeft, slot);
    downCountKey = fillSlot(SettingsKeys::kDownCount, slot);
    newDownKey = fillSlot(SettingsKeys::kNewDown, slot);
    starKey = fillSlot(SettingsKeys::kStar, slot);
    shopKey = fillSlot(SettingsKeys::kShop, slot);
    upgradedKey = fillSlot(SettingsKeys::kUpgraded, slot);
    gemKey = fillSlot(SettingsKeys::kGem, slot);
}

void GameManager::setFunds(int startGold, int startLife) {
    gold = std::max(startGold, 0);
    life = std::max(startLife, 0);
}

void GameManager::earn(int amount) {
    if (amount <= 0) return;
    // The room left is measured before adding, because signed overflow is undefined; gold is never
    // negative, so the subtraction cannot overflow either.
    gold = amount > std::numeric_limits<int>::max() - gold ? std::numeric_limits<int>::max() : gold + amount;
}

bool GameManager::spend(int amount) {
    // A negative amount is refused because subtracting it would add gold.
    if (amount < 0 || amount > gold) return false;
    gold -= amount;
    return true;
}

void GameManager::loseLife() {
    if (life > 0) --life;
}

void GameManager::gainLives(int amount) {
    if (amount <= 0) return;
    life = amount > std::numeric_limits<int>::max() - life ? std::numeric_limits<int>::max() : life + amount;
}

void GameManager::setWinCounter(int value) {
    if (value == 0)
        winCounter = 0;
    else if (value == 1)
        ++winCounter;
}
