/*
 * Holds the spot tables of the first level maps and turns a table into Terrain nodes on a map.
 * addToMap fetches the table with spotsOfLevel, picks the look with styleOfLevel and gives each
 * spot its place, tag and drawing order. Tags are unique within a table, which keeps the towers'
 * panels apart, since a panel's tag is derived from its spot's.
 */
#include "towers/BuildSpots.h"

#include "engine/base/Log.h"
#include "towers/Terrain.h"

namespace build_spots {

namespace {

// Each row is tag, x, y and drawing order. The order never falls as y gets smaller, so spots lower
// on the map are drawn in front: y 780 has 3 and y 270 has 8.
constexpr BuildSpot kLevel0[] = {
    {1, 600, 780, 3}, {9, 320, 690, 4}, {4, 520, 610, 4}, {5, 675, 610, 4},  {6, 475, 530, 5},
    {7, 720, 530, 5}, {2, 520, 445, 6}, {3, 675, 445, 6}, {10, 320, 340, 7}, {8, 600, 270, 8},
};

constexpr BuildSpot kLevel1[] = {
    {1, 610, 820, 2}, {13, 340, 750, 3}, {12, 650, 650, 4}, {3, 535, 620, 4}, {10, 540, 560, 5},
    {7, 590, 460, 6}, {9, 310, 440, 6},  {6, 900, 440, 6},  {2, 380, 360, 7}, {8, 250, 360, 7},
    {4, 590, 300, 7}, {5, 920, 260, 8},  {11, 530, 220, 8},
};

constexpr BuildSpot kLevel2[] = {
    {14, 700, 730, 3}, {12, 580, 660, 4}, {13, 700, 660, 4}, {11, 430, 650, 4}, {2, 280, 550, 5},
    {1, 160, 530, 5},  {7, 620, 470, 6},  {8, 720, 470, 6},  {6, 520, 460, 6},  {5, 440, 420, 6},
    {10, 960, 380, 7}, {9, 850, 370, 7},  {4, 620, 300, 7},
};

constexpr BuildSpot kLevel3[] = {
    {15, 880, 520, 5}, {5, 865, 284, 8}, {13, 836, 450, 6}, {14, 745, 530, 5}, {12, 710, 407, 6},
    {1, 660, 818, 2},  {4, 599, 716, 3}, {11, 597, 350, 7}, {8, 545, 520, 5},  {3, 449, 713, 3},
    {10, 460, 344, 7}, {7, 395, 518, 5}, {2, 348, 713, 3},  {9, 324, 340, 7},  {6, 281, 517, 5},
};

struct LevelSpots {
    const BuildSpot* spots;
    size_t count;
};

// The size is deduced from the array, so the count follows when a row is added.
template <size_t N> constexpr LevelSpots of(const BuildSpot (&spots)[N]) {
    return {spots, N};
}

// The index is the level number, so a new table must go in at its own level's position.
constexpr LevelSpots kLevels[] = {of(kLevel0), of(kLevel1), of(kLevel2), of(kLevel3)};

} // namespace

// A number outside both ranges, even a negative one, gets look 1.
int styleOfLevel(int level) {
    if (level >= 6 && level <= 10) return 2;
    if (level >= 11 && level <= 14) return 3;
    return 1;
}

// The count is zeroed first, so a caller's loop over it does nothing when null is returned. Level
// 4, for example, is past the last table.
const BuildSpot* spotsOfLevel(int level, size_t& count) {
    count = 0;
    if (level < 0 || level >= static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]))) return nullptr;
    count = kLevels[level].count;
    return kLevels[level].spots;
}

int addToMap(engine::Node* map, int level) {
    size_t count = 0;
    const BuildSpot* spots = spotsOfLevel(level, count);
    if (!map || !spots) return 0;
    int placed = 0;
    for (size_t i = 0; i < count; ++i) {
        murn::Terrain* spot = murn::Terrain::createTerrain(styleOfLevel(level));
        if (!spot) {
            engine::Log::error("build spot %d of level %d could not be made", spots[i].tag, level);
            // One failed spot is skipped and the rest are still made, so the result can be below
            // the table's count.
            continue;
        }
        spot->setPosition(engine::Vec2(spots[i].x, spots[i].y));
        spot->setTag(spots[i].tag);
        map->addChild(spot, spots[i].z);
        ++placed;
    }
    return placed;
}

} // namespace build_spots
