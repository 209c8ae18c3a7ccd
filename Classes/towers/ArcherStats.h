#pragma once
// The statistics of the three basic archer levels, one row per level.
#include "towers/TowerType.h"

struct ArcherStats {
    TowerType towerType;
    int level;
    float scope;
    float scopeWithRow0; // star upgrade (row 0, archers)
    float scopeWithRow3; // star upgrade (row 3, archers); wins over row 0
    int damage;
    int updateMoney;
    int buildMoney;
};

constexpr ArcherStats kArcherStats[] = {
    {kArcherLvl1, 1, 160, 190, 220, 8, 100, 70},
    {kArcherLvl2, 2, 180, 210, 240, 12, 150, 170},
    {kArcherLvl3, 3, 200, 230, 260, 16, 230, 320},
};

// The level-1 build price with the star upgrade (row 1, archers).
constexpr int kArcherLvl1DiscountedBuildMoney = 50;

constexpr const ArcherStats& archerStats(int level) {
    return kArcherStats[level - 1];
}
