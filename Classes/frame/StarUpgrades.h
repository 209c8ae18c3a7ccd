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
