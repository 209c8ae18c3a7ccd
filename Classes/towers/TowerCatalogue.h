#pragma once
// The tower catalogue: one row per tower kind (0 to 19) and one per tower line. Everything a panel, the build
// ring, the information bar or a tower reads about a kind comes from here: range by star upgrade, damage,
// attack period, prices with their discount, the next level, the two specialisations, the map that unlocks
// it, the panel a tap opens, the ring's preview, what the information bar shows and the factory. The barracks levels
// above the first have no factory (the barracks changes in place): asking the catalogue for one builds nothing and
// keeps the gold.
#include "towers/TowerType.h"

class BaseTower;

enum class TowerLine { Archer, Barracks, Mage, Artillery };

// The panel a tap on a tower of a kind opens: the next level (locked while the map does not allow it), the two
// specialisations (each with its lock) or the sale alone; the kinds with soldiers add the rally flag.
enum class TowerPanel { Upgrade, Choice, Sell, UpgradeWithFlag, ChoiceWithFlag, SellWithFlag };

// What a line shares: its column in the star-upgrade tree, the rows of that column that widen the range and
// lower the prices, and where its icon sits on an empty spot's build ring.
struct TowerLineRow {
    TowerLine line;
    TowerType firstKind;
    int ringIcon;  // picture "main_icons_00%02d.png" of the build ring
    float cornerX; // ring corner: (-1, 1) upper left, and so on
    float cornerY;
    int column;       // star-upgrade column
    int rangeRow;     // row of the first range upgrade, -1 none
    int bestRangeRow; // row of the second one (it wins over the first), -1 none
    int discountRow;  // row that lowers the prices, -1 none
};

struct TowerRow {
    TowerType type;
    TowerLine line;
    int level;           // 1 to 3 along the line, 4 and 5 for barracks and mage specialisations, 0 unset
    float range;         // no range upgrade bought
    float upgradedRange; // with the line's range upgrade; 0: the upgrade does not apply
    float bestRange;     // with the line's second range upgrade; 0: does not apply
    int damage;          // of one attack
    float period;        // seconds between attacks
    int buildPrice;      // money invested along the line (a sale refunds half)
    int discountedBuild; // with the line's price upgrade; 0: no discount
    int upgradePrice;    // price of the next level or of either specialisation; 0: end of the line
    int discountedUpgrade;
    int next;        // kind of the next level, -1 none
    int firstChoice; // the two specialisations, -1 none
    int secondChoice;
    int icon;                 // picture of the icon that offers this kind on a specialisation panel, 0 none
    int firstMap;             // the first map index (GameManager::currentLevel) on which the kind may be made
    TowerPanel panel;         // what a tap on the tower opens
    const char* previewFrame; // the build ring's preview of a first level; null for the others
    float previewY;
    // The tower information bar: name, portrait and the texts of damage, attack speed and range.
    const char* infoName;
    const char* infoPortrait;
    const char* infoDamage;
    const char* infoSpeed;
    const char* infoRange;
    BaseTower* (*create)(); // null while the kind's class is not built
};

namespace tower_catalogue {

// The row of a kind; null outside 0 to 19.
const TowerRow* find(int type);
const TowerLineRow& lineOf(TowerLine line);
// The line whose build-ring icon is `ringIcon`; null for any other number.
const TowerLineRow* lineOfRingIcon(int ringIcon);
// Every line in the ring's order of creation.
const TowerLineRow* lines(int& count);

// The kind's numbers now, with the star upgrades of the slot in play.
float rangeOf(const TowerRow& row);
int buildPriceOf(const TowerRow& row);
int upgradePriceOf(const TowerRow& row);
// The kind may be made on map `mapLevel`.
bool isUnlocked(int type, int mapLevel);
// A new tower of the kind, or null (logged) when its class is not built yet or its set-up failed.
BaseTower* create(int type);
// The information-bar name; "" outside 0 to 19.
const char* infoName(int type);

} // namespace tower_catalogue
