/*
 * Holds the fixed tables of tower lines and tower kinds and answers questions about them. A caller
 * looks up a row with find, then passes it to rangeOf, buildPriceOf or upgradePriceOf, which
 * follow the row's line to its star-upgrade column and choose between the plain and the improved
 * number. create goes through the row's factory pointer instead. The tables never change at run
 * time, so results differ only with the upgrades bought, and two compile-time checks keep the rows
 * consistent with their index and panel.
 */
#include "towers/TowerCatalogue.h"

#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "frame/StarUpgrades.h"
#include "towers/ArchMageTower.h"
#include "towers/BaseBarracksTower.h"
#include "towers/CossbowHunterTower.h"
#include "towers/EarthquakeTower.h"
#include "towers/MechsTower.h"
#include "towers/NecromancerTower.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/SimpleArrowTowerlvl2.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/SimpleArtilleryTowerlvl1.h"
#include "towers/SimpleArtilleryTowerlvl2.h"
#include "towers/SimpleArtilleryTowerlvl3.h"
#include "towers/SimpleMageTowerlvl1.h"
#include "towers/SimpleMageTowerlvl2.h"
#include "towers/SimpleMageTowerlvl3.h"
#include "towers/TotemTower.h"

namespace {

using star_upgrades::kArchers;
using star_upgrades::kArtillery;
using star_upgrades::kBarracks;
using star_upgrades::kMages;

// Wraps a class's own create so that it returns BaseTower*. The wrapper is needed because a
// pointer to a function returning a derived pointer does not convert to the factory type in
// TowerRow. The class must be fully declared here, which is why the tower headers are included.
template <typename T> BaseTower* make() {
    return T::create();
}

// Short names that keep the table rows narrow. R stands for the artillery line, as A is already
// the archers.
constexpr auto A = TowerLine::Archer;
constexpr auto B = TowerLine::Barracks;
constexpr auto M = TowerLine::Mage;
constexpr auto R = TowerLine::Artillery;
constexpr auto U = TowerPanel::Upgrade;
constexpr auto C = TowerPanel::Choice;
constexpr auto S = TowerPanel::Sell;
constexpr auto UF = TowerPanel::UpgradeWithFlag;
constexpr auto CF = TowerPanel::ChoiceWithFlag;
constexpr auto SF = TowerPanel::SellWithFlag;

// In the order the ring makes its icons.
constexpr TowerLineRow kLines[] = {
    // line, first kind, ring icon, corner, star column, range rows, discount row
    {A, kArcherLvl1, 1, -1, 1, kArchers, 0, 3, 1},
    {R, kArtilleryLvl1, 4, 1, -1, kArtillery, 0, -1, -1},
    {B, kBarracksLvl1, 2, 1, 1, kBarracks, -1, -1, -1},
    {M, kMageLvl1, 3, -1, -1, kMages, 0, -1, 3},
};

// clang-format off
constexpr TowerRow kRows[kTowerTypeCount] = {
    // kind, line, level, range / upgraded / best, damage, period, build / discounted, upgrade / discounted,
    // next, choices, choice icon, first map;
    // panel, ring preview and its height, information name, portrait, damage, speed and range; factory
    {kArcherLvl1,    A, 1, 160, 190, 220, 8,  1.0f, 70,  50,  100, 0,   kArcherLvl2,    -1,             -1,      0,  0,
     U, "tower_preview_archer.png", 25, "ARCHER TOWER", "portraits_towers_0001.png", "8", "AVERAGE", "SHORT",
     make<SimpleArrowTowerlvl1>},
    {kArcherLvl2,    A, 2, 180, 210, 240, 12, 1.0f, 170, 0,   150, 0,   kArcherLvl3,    -1,             -1,      0,  1,
     U, nullptr, 0, "MARKSMEN", "portraits_towers_0001.png", "12", "FAST", "AVERAGE",
     make<SimpleArrowTowerlvl2>},
    {kArcherLvl3,    A, 3, 200, 230, 260, 16, 1.0f, 320, 0,   230, 0,   -1,             kCossbowHunter, kTotem,  0,  2,
     C, nullptr, 0, "SHARPSHOOTER", "portraits_towers_0001.png", "16", "FAST", "LONG",
     make<SimpleArrowTowerlvl3>},
    {kCossbowHunter, A, 0, 200, 230, 260, 24, 0.5f, 550, 0,   0,   0,   -1,             -1,             -1,      25, 3,
     S, nullptr, 0, "CROSSBOW", "portraits_towers_0009.png", "24", "FAST", "GREAT",
     make<CossbowHunterTower>},
    {kTotem,         A, 0, 200, 250, 0,   24, 1.0f, 550, 0,   0,   0,   -1,             -1,             -1,      26, 4,
     S, nullptr, 0, "TOTEM TOWER", "portraits_towers_0010.png", "24", "FAST", "GREAT",
     make<TotemTower>},
    {kArtilleryLvl1, R, 1, 160, 210, 0,   20, 3.0f, 120, 0,   150, 0,   kArtilleryLvl2, -1,             -1,      0,  0,
     U, "tower_preview_artillery.png", 25, "BOMBARD", "portraits_towers_0004.png", "20", "VERY SLOW", "SHOT",
     make<SimpleArtilleryTowerlvl1>},
    {kArtilleryLvl2, R, 2, 180, 230, 0,   30, 3.0f, 270, 0,   150, 0,   kArtilleryLvl3, -1,             -1,      0,  1,
     U, nullptr, 0, "ARTILLERY", "portraits_towers_0004.png", "30", "VERY SLOW", "AVERAGE",
     make<SimpleArtilleryTowerlvl2>},
    {kArtilleryLvl3, R, 3, 200, 250, 0,   40, 3.0f, 320, 0,   230, 0,   -1,             kEarthquake,    kMechs,  0,  2,
     C, nullptr, 0, "HOWITZER", "portraits_towers_0004.png", "40", "VERY SLOW", "LONG",
     make<SimpleArtilleryTowerlvl3>},
    {kEarthquake,    R, 0, 220, 250, 0,   60, 2.5f, 550, 0,   0,   0,   -1,             -1,             -1,      27, 3,
     S, nullptr, 0, "DWAARP", "portraits_towers_0011.png", "60", "VERY SLOW", "GREAT",
     make<EarthquakeTower>},
    {kMechs,         R, 0, 220, 250, 0,   0,  0.0f, 550, 0,   0,   0,   -1,             -1,             -1,      28, 4,
     SF, nullptr, 0, "MECH", "portraits_towers_0012.png", "30", "FAST", "GREAT",
     make<MechsTower>},
    {kBarracksLvl1,  B, 1, 160, 0,   0,   0,  0.0f, 100, 0,   100, 0,   kBarracksLvl2,  -1,             -1,      0,  0,
     UF, "tower_preview_barrack.png", 25, "MILITIA", "portraits_towers_0002.png", "3", "NONE", "NONE",
     make<BaseBarracksTower>},
    {kBarracksLvl2,  B, 2, 160, 0,   0,   0,  0.0f, 200, 0,   100, 0,   kBarracksLvl3,  -1,             -1,      0,  1,
     UF, nullptr, 0, "FOOTMEN", "portraits_towers_0002.png", "6", "NONE", "NONE",
     nullptr},
    {kBarracksLvl3,  B, 3, 160, 0,   0,   0,  0.0f, 300, 0,   100, 0,   -1,             kAssassin,      kTemplar, 0, 2,
     CF, nullptr, 0, "KNIGHTS", "portraits_towers_0002.png", "9", "NONE", "NONE",
     nullptr},
    {kAssassin,      B, 4, 160, 0,   0,   0,  0.0f, 530, 0,   0,   0,   -1,             -1,             -1,      24, 3,
     SF, nullptr, 0, "ASSASSIN", "portraits_towers_0008.png", "14", "NONE", "NONE",
     nullptr},
    {kTemplar,       B, 5, 160, 0,   0,   0,  0.0f, 530, 0,   0,   0,   -1,             -1,             -1,      23, 4,
     SF, nullptr, 0, "TEMPLAR", "portraits_towers_0007.png", "20", "NONE", "NONE",
     nullptr},
    {kMageLvl1,      M, 1, 160, 210, 0,   15, 2.0f, 100, 85,  160, 145, kMageLvl2,      -1,             -1,      0,  0,
     U, "tower_preview_mage.png", 10, "MAGE", "portraits_towers_0003.png", "15", "SLOW", "SHOT",
     make<SimpleMageTowerlvl1>},
    {kMageLvl2,      M, 2, 180, 230, 0,   30, 2.0f, 260, 245, 240, 205, kMageLvl3,      -1,             -1,      0,  1,
     U, nullptr, 0, "ADEPTE", "portraits_towers_0003.png", "30", "SLOW", "AVERAGE",
     make<SimpleMageTowerlvl2>},
    {kMageLvl3,      M, 3, 200, 250, 0,   60, 2.0f, 500, 450, 230, 200, -1,             kNecromancer,   kArchMage, 0, 2,
     C, nullptr, 0, "WIZARD", "portraits_towers_0003.png", "60", "SLOW", "LONG",
     make<SimpleMageTowerlvl3>},
    {kArchMage,      M, 4, 220, 270, 0,   80, 2.0f, 730, 650, 0,   0,   -1,             -1,             -1,      22, 4,
     S, nullptr, 0, "ARCHMAGE", "portraits_towers_0006.png", "80", "SLOW", "GREAT",
     make<ArchMageTower>},
    {kNecromancer,   M, 5, 220, 270, 0,   80, 2.0f, 730, 650, 0,   0,   -1,             -1,             -1,      21, 3,
     SF, nullptr, 0, "NECROMANCER", "portraits_towers_0005.png", "80", "SLOW", "GREAT",
     make<NecromancerTower>},
};
// clang-format on

// Rows are indexed by their kind.
static_assert([] {
    // find uses the kind directly as an index, so two swapped rows would give each kind the
    // other's numbers. A row left off the end is caught too: it would be zero-filled, and its type
    // 0 would not match its index.
    for (int i = 0; i < kTowerTypeCount; ++i)
        if (kRows[i].type != i) return false;
    return true;
}());

// A kind's panel offers what its row has: a next level, two specialisations, or neither.
static_assert([] {
    for (const TowerRow& row : kRows) {
        const bool upgrade = row.panel == U || row.panel == UF;
        const bool choice = row.panel == C || row.panel == CF;
        // Both directions are checked: an upgrade panel without a next level fails to compile, and
        // so does a next level on a row whose panel could not offer it.
        if (upgrade != (row.next >= 0)) return false;
        // A choice panel needs both specialisations; with only one of them set, the build stops
        // here.
        if (choice != (row.firstChoice >= 0 && row.secondChoice >= 0)) return false;
    }
    return true;
}());

// The kind's name in log lines: "TOTEM TOWER" reads "totem".
std::string logName(const TowerRow& row) {
    std::string name = row.infoName;
    const std::string suffix = " TOWER";
    // The size test comes first because the subtraction is unsigned and would wrap for a shorter
    // name. For "TOTEM TOWER", 11 - 6 = 5, so the comparison starts at the space and the name is
    // cut to its first 5 characters.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // and a plain char may be negative.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A row of -1 means the line has no such upgrade. It counts as not bought and is never passed on
// to star_upgrades.
bool rowBought(int row, int column) {
    return row >= 0 && star_upgrades::bought(row, column);
}

} // namespace

namespace tower_catalogue {

// The pointer refers to the constant table, so it stays valid for the whole run and must not be
// freed.
const TowerRow* find(int type) {
    return type >= 0 && type < kTowerTypeCount ? &kRows[type] : nullptr;
}

// Each line in the enum has a row in kLines; the fallback to the first row only gives the function
// a valid reference to return for any other value.
const TowerLineRow& lineOf(TowerLine line) {
    for (const TowerLineRow& row : kLines)
        if (row.line == line) return row;
    return kLines[0];
}

// Unlike lineOf, this can find nothing, so the caller must check for null before using the row.
const TowerLineRow* lineOfRingIcon(int ringIcon) {
    for (const TowerLineRow& row : kLines)
        if (row.ringIcon == ringIcon) return &row;
    return nullptr;
}

const TowerLineRow* lines(int& count) {
    // Derived from the array, so a line added to kLines is counted without a change here.
    count = static_cast<int>(sizeof(kLines) / sizeof(kLines[0]));
    return kLines;
}

// The better upgrade is tried first, and a 0 in the row skips its step. kArcherLvl1 gives 220 with
// star row 3 bought, 190 with only row 0, and 160 with neither. kTotem has no best range, so row 3
// alone leaves it at 200 and row 0 gives 250. The barracks line has -1 for both rows and stays at
// 160.
float rangeOf(const TowerRow& row) {
    const TowerLineRow& line = lineOf(row.line);
    if (row.bestRange > 0 && rowBought(line.bestRangeRow, line.column)) return row.bestRange;
    if (row.upgradedRange > 0 && rowBought(line.rangeRow, line.column)) return row.upgradedRange;
    return row.range;
}

int buildPriceOf(const TowerRow& row) {
    const TowerLineRow& line = lineOf(row.line);
    // A discounted price of 0 means no discount, not a free tower. With the discount bought,
    // kArcherLvl1 drops from 70 to 50 while kArcherLvl2 stays at 170. Artillery and barracks have
    // no discount row, so they stay at full price.
    if (row.discountedBuild > 0 && rowBought(line.discountRow, line.column)) return row.discountedBuild;
    return row.buildPrice;
}

int upgradePriceOf(const TowerRow& row) {
    const TowerLineRow& line = lineOf(row.line);
    // Follows the same rule as the build price, using the same discount row: kMageLvl1 goes from
    // 160 to 145, while kArcherLvl1 stays at 100 because its discounted upgrade is 0.
    if (row.discountedUpgrade > 0 && rowBought(line.discountRow, line.column)) return row.discountedUpgrade;
    return row.upgradePrice;
}

bool isUnlocked(int type, int mapLevel) {
    const TowerRow* row = find(type);
    // The first map itself counts as unlocked: on map 3 kNecromancer is available and kArchMage,
    // with first map 4, is not. An unknown kind is never unlocked.
    return row && mapLevel >= row->firstMap;
}

// Returns null in three cases: an unknown kind, without a log line; a kind with no factory, with a
// debug line; and a factory that failed, with an error line. Callers have to handle null in each
// of them.
BaseTower* create(int type) {
    const TowerRow* row = find(type);
    if (!row) return nullptr;
    // Must be tested before the call below, since calling through a null function pointer is
    // undefined.
    if (!row->create) {
        // The barracks levels above the first: the barracks changes in place.
        engine::Log::debug("the %s tower is made by its barracks in place; the gold is kept", logName(*row).c_str());
        return nullptr;
    }
    BaseTower* tower = row->create();
    if (!tower) engine::Log::error("the %s tower could not be made; nothing is built", row->infoName);
    return tower;
}

const char* infoName(int type) {
    const TowerRow* row = find(type);
    return row ? row->infoName : "";
}

} // namespace tower_catalogue
