#pragma once
// The star upgrades of the save slot in play, read from the settings store at the moment they matter. Every
// reader goes through here. Row 0 to 4; column 0 archers, 1 barracks, 2 mages, 3 artillery, 4 meteor spell,
// 5 reinforcements.

namespace star_upgrades {

constexpr int kArchers = 0;
constexpr int kBarracks = 1;
constexpr int kMages = 2;
constexpr int kArtillery = 3;
constexpr int kMeteor = 4;
constexpr int kReinforcements = 5;
constexpr int kRows = 5;

// The raw stored value (0 when never written or when no slot is in play).
int value(int row, int column);
// Only the value 1 counts as bought.
inline bool bought(int row, int column) {
    return value(row, column) == 1;
}
// How many rows of a column are reached: the last bought row + 1, 0 when none is bought.
int levelOf(int column);

} // namespace star_upgrades

// The rows the shots and towers read, by the names the upgrade tree gives them (the barracks' rows are
// named with the soldiers' numbers).
namespace archer_upgrades {
constexpr int kColumn = star_upgrades::kArchers;
constexpr int kFocusedAim = 2; // more damage
constexpr int kAccuracy = 3;   // more damage still
} // namespace archer_upgrades

namespace mage_upgrades {
constexpr int kColumn = star_upgrades::kMages;
constexpr int kSpellPenetration = 1; // a chance to ignore the magic resistance
constexpr int kEldritchPower = 2;    // more damage
constexpr int kBrilliance = 4;       // more damage for every mage tower
} // namespace mage_upgrades

namespace artillery_upgrades {
constexpr int kColumn = star_upgrades::kArtillery;
constexpr int kAlchemicalPowder = 1; // a chance to ignore the armour
constexpr int kImprovedOrdnance = 2; // more damage
constexpr int kGnomishTinkering = 3; // quicker special abilities
constexpr int kShockAndAwe = 4;      // a chance to stun
} // namespace artillery_upgrades
