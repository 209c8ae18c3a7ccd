#pragma once
// The tower kind number, 0 to 19: what the panels and the tower information bar know a tower by. The basic
// lines have three levels and two specialisations each; the barracks kinds share a class. What each kind is
// and costs is its row in the tower catalogue.

enum TowerType : int {
    kArcherLvl1 = 0,
    kArcherLvl2 = 1,
    kArcherLvl3 = 2,
    kCossbowHunter = 3,
    kTotem = 4,
    kArtilleryLvl1 = 5,
    kArtilleryLvl2 = 6,
    kArtilleryLvl3 = 7,
    kEarthquake = 8,
    kMechs = 9,
    kBarracksLvl1 = 10,
    kBarracksLvl2 = 11,
    kBarracksLvl3 = 12,
    kAssassin = 13,
    kTemplar = 14,
    kMageLvl1 = 15,
    kMageLvl2 = 16,
    kMageLvl3 = 17,
    kArchMage = 18,
    kNecromancer = 19,
};

constexpr int kTowerTypeCount = 20;
