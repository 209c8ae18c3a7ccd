/*
 * Builds the settings key for an upgrade cell, reads its value and derives a column's level from
 * it.
 */
#include "frame/StarUpgrades.h"

#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"

namespace star_upgrades {

int value(int row, int column) {
    const std::string key = GameManager::getInstance()->keys().upgraded(row, column);
    if (key.empty()) return 0;
    return engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

int levelOf(int column) {
    int level = 0;
    // Does not stop at a gap: rows 0 and 2 bought without row 1 give 3.
    for (int row = 0; row < kRows; ++row)
        if (bought(row, column)) level = row + 1;
    return level;
}

} // namespace star_upgrades
