/*
 * Holds the build spots and decorations of all the levels as constant tables and turns them into
 * nodes on a map. A level's addOrnament and addTerrains pass their map in, and its map number
 * selects the rows: spots through an index of tables, decorations by a scan of one shared list.
 * Some decorations are given a node name, by which the wave scripts of levels 4, 5 and 10 find
 * them again through findSprite and then run an animation on them.
 */
#include "battle/LevelContent.h"

#include "battle/BaseMap.h"
#include "battle/LevelMapRow.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "frame/MyAnimation.h"
#include "towers/Terrain.h"

using engine::Vec2;

namespace {

// The build spots of each level in the order they are made: tag, x, y, z. Of two spots with equal z the later
// one draws on top.
// clang-format off
constexpr LevelContent::Spot kLevel0Spots[] = {
    {1, 600, 780, 3}, {9, 320, 690, 4}, {4, 520, 610, 4}, {5, 675, 610, 4}, {6, 475, 530, 5},
    {7, 720, 530, 5}, {2, 520, 445, 6}, {3, 675, 445, 6}, {10, 320, 340, 7}, {8, 600, 270, 8},
};
// In levels 0 to 9 and 11 a spot lower on the screen has an equal or higher z, so it covers what
// stands behind it: here y 820 has z 2 and y 220 has z 8. A new spot should take the z of its
// neighbours in height.
constexpr LevelContent::Spot kLevel1Spots[] = {
    {1, 610, 820, 2}, {13, 340, 750, 3}, {12, 650, 650, 4}, {3, 535, 620, 4}, {10, 540, 560, 5},
    {7, 590, 460, 6}, {9, 310, 440, 6}, {6, 900, 440, 6}, {2, 380, 360, 7}, {8, 250, 360, 7},
    {4, 590, 300, 7}, {5, 920, 260, 8}, {11, 530, 220, 8},
};
constexpr LevelContent::Spot kLevel2Spots[] = {
    {14, 700, 730, 3}, {12, 580, 660, 4}, {13, 700, 660, 4}, {11, 430, 650, 4}, {2, 280, 550, 5},
    {1, 160, 530, 5}, {7, 620, 470, 6}, {8, 720, 470, 6}, {6, 520, 460, 6}, {5, 440, 420, 6},
    {10, 960, 380, 7}, {9, 850, 370, 7}, {4, 620, 300, 7},
};
constexpr LevelContent::Spot kLevel3Spots[] = {
    {15, 880, 520, 5}, {5, 865, 284, 8}, {13, 836, 450, 6}, {14, 745, 530, 5}, {12, 710, 407, 6},
    {1, 660, 818, 2}, {4, 599, 716, 3}, {11, 597, 350, 7}, {8, 545, 520, 5}, {3, 449, 713, 3},
    {10, 460, 344, 7}, {7, 395, 518, 5}, {2, 348, 713, 3}, {9, 324, 340, 7}, {6, 281, 517, 5},
};
constexpr LevelContent::Spot kLevel4Spots[] = {
    {1, 690, 654, 4}, {5, 471, 642, 4}, {2, 650, 574, 5}, {6, 452, 554, 5}, {13, 225, 510, 5},
    {7, 471, 475, 6}, {3, 725, 456, 6}, {4, 950, 422, 6}, {14, 250, 420, 6}, {8, 506, 405, 6},
    {15, 295, 340, 7}, {16, 162, 334, 7}, {9, 556, 330, 7}, {10, 830, 295, 8}, {11, 615, 265, 8},
    {12, 550, 210, 8},
};
constexpr LevelContent::Spot kLevel5Spots[] = {
    {14, 311, 712, 3}, {3, 687, 606, 4}, {11, 435, 550, 5}, {12, 300, 550, 5}, {13, 170, 550, 5},
    {1, 858, 466, 6}, {4, 631, 474, 6}, {8, 558, 390, 7}, {9, 446, 373, 7}, {10, 316, 374, 7},
    {5, 668, 343, 7}, {6, 747, 305, 7}, {7, 851, 290, 8},
};
constexpr LevelContent::Spot kLevel6Spots[] = {
    {1, 350, 690, 4}, {2, 815, 750, 3}, {3, 275, 510, 5}, {4, 670, 520, 5}, {5, 960, 575, 5},
    {6, 750, 450, 6}, {7, 535, 350, 7}, {8, 820, 380, 7}, {9, 1080, 370, 7}, {10, 810, 190, 9},
};
constexpr LevelContent::Spot kLevel7Spots[] = {
    {1, 325, 770, 3}, {2, 535, 765, 3}, {3, 410, 600, 4}, {4, 570, 600, 4}, {5, 930, 600, 4},
    {6, 290, 460, 6}, {7, 475, 355, 7}, {8, 685, 420, 6}, {9, 920, 420, 6}, {10, 630, 220, 8},
};
constexpr LevelContent::Spot kLevel8Spots[] = {
    {1, 500, 760, 3}, {2, 400, 730, 3}, {3, 245, 620, 4}, {4, 485, 570, 5}, {5, 675, 600, 4},
    {6, 540, 460, 6}, {7, 290, 430, 6}, {8, 750, 350, 7}, {9, 645, 510, 6}, {10, 540, 230, 8},
};
constexpr LevelContent::Spot kLevel9Spots[] = {
    {1, 650, 800, 2}, {2, 435, 735, 3}, {3, 815, 690, 4}, {4, 180, 610, 4}, {5, 440, 620, 4},
    {6, 350, 520, 5}, {7, 290, 350, 7}, {8, 460, 410, 6}, {9, 790, 320, 7}, {10, 470, 240, 8},
};
// Here z goes the other way and grows with y: 280 has z 3 and 630 has z 7. Level 12 does the same.
constexpr LevelContent::Spot kLevel10Spots[] = {
    {1, 184, 330, 4}, {2, 251, 410, 4}, {3, 247, 566, 6}, {4, 345, 630, 7}, {5, 381, 540, 6},
    {6, 450, 450, 5}, {7, 414, 320, 4}, {8, 1014, 560, 6}, {9, 890, 550, 6}, {10, 816, 450, 5},
    {11, 820, 380, 4}, {12, 916, 280, 3}, {13, 740, 280, 3}, {14, 1016, 410, 5},
};
constexpr LevelContent::Spot kLevel11Spots[] = {
    {1, 850, 710, 3}, {2, 500, 610, 4}, {3, 220, 510, 5}, {4, 780, 540, 5}, {5, 930, 520, 5},
    {6, 450, 440, 6}, {7, 250, 380, 7}, {8, 740, 350, 7}, {9, 940, 320, 7}, {10, 420, 250, 8},
};
constexpr LevelContent::Spot kLevel12Spots[] = {
    {1, 230, 630, 7}, {2, 320, 630, 7}, {3, 436, 630, 7}, {4, 518, 690, 7}, {5, 589, 603, 7},
    {6, 363, 440, 5}, {7, 502, 420, 5}, {8, 270, 320, 4}, {9, 510, 230, 3}, {10, 677, 290, 3},
    {11, 890, 160, 2}, {12, 922, 330, 4}, {13, 715, 450, 5}, {14, 792, 520, 6}, {15, 967, 520, 6},
};
// The first six rows count z up from 2 to 7 whatever their height, and the rest share z 7. Among
// those the row order decides what is on top, so spot 8, listed after 13, draws over it.
constexpr LevelContent::Spot kLevel13Spots[] = {
    {1, 145, 386, 2}, {2, 166, 216, 3}, {3, 285, 216, 4}, {4, 340, 400, 5}, {5, 760, 380, 6},
    {6, 950, 220, 7}, {7, 900, 620, 7}, {9, 200, 560, 7}, {10, 250, 720, 7}, {11, 600, 610, 7},
    {12, 750, 600, 7}, {13, 650, 730, 7}, {8, 750, 725, 7}, {14, 820, 510, 7}, {15, 900, 420, 7},
};
// Rows are not in tag order here either: spot 8 is made after spot 13. Sorting them by tag would
// change which of the spots with z 7 draws on top.
constexpr LevelContent::Spot kLevel14Spots[] = {
    {1, 460, 900, 2}, {2, 188, 800, 3}, {3, 188, 714, 4}, {4, 120, 550, 5}, {5, 250, 550, 6},
    {6, 400, 750, 7}, {7, 500, 750, 7}, {9, 140, 150, 7}, {10, 370, 150, 7}, {11, 370, 330, 7},
    {12, 120, 330, 7}, {13, 580, 330, 7}, {8, 580, 150, 7}, {14, 770, 330, 7}, {15, 770, 150, 7},
    {16, 1000, 895, 7}, {17, 970, 750, 7}, {18, 970, 550, 9}, {19, 770, 510, 9},
};
constexpr LevelContent::Spot kLevel15Spots[] = {
    {1, 67, 610, 2}, {2, 179, 609, 3}, {3, 56, 409, 2}, {4, 161, 413, 2}, {5, 164, 207, 2},
    {6, 159, 801, 7}, {7, 397, 410, 7}, {8, 399, 602, 7}, {9, 514, 412, 7}, {10, 519, 613, 7},
    {11, 682, 417, 7}, {12, 692, 603, 7}, {13, 797, 421, 7}, {14, 806, 596, 7}, {15, 992, 413, 7},
    {16, 994, 614, 7}, {17, 1089, 406, 7}, {18, 1093, 615, 7}, {19, 1003, 829, 7}, {20, 992, 223, 7},
};
// Positions may lie outside the map's origin: the first spot has a negative x. Each row has a
// higher z than the one before.
constexpr LevelContent::Spot kLevel16Spots[] = {
    {1, -136, 501, 2}, {2, 175, 493, 3}, {3, 257, 883, 4}, {4, 492, 663, 5}, {5, 497, 374, 6},
    {6, 649, 368, 7},
};
// clang-format on

template <size_t N> constexpr LevelContent::Spots tableOf(const LevelContent::Spot (&rows)[N]) {
    // N is deduced from the array, so a table's count follows its rows when spots are added or
    // removed.
    return {rows, N};
}

// Indexed by map number, so the order must be that of the levels; the assert below catches a
// missing table but not two swapped ones.
constexpr LevelContent::Spots kSpots[] = {
    tableOf(kLevel0Spots),  tableOf(kLevel1Spots),  tableOf(kLevel2Spots),  tableOf(kLevel3Spots),
    tableOf(kLevel4Spots),  tableOf(kLevel5Spots),  tableOf(kLevel6Spots),  tableOf(kLevel7Spots),
    tableOf(kLevel8Spots),  tableOf(kLevel9Spots),  tableOf(kLevel10Spots), tableOf(kLevel11Spots),
    tableOf(kLevel12Spots), tableOf(kLevel13Spots), tableOf(kLevel14Spots), tableOf(kLevel15Spots),
    tableOf(kLevel16Spots),
};
static_assert(sizeof(kSpots) / sizeof(kSpots[0]) == static_cast<size_t>(kLevelMapCount), "one table per level");

// A decoration sprite: on the map layer, or on the map image, where it draws with the image beneath every
// other child of the map. Rows of a level are added in table order.
enum class On { MapLayer, MapImage };

// One row makes one sprite. Its position and z count within the parent it names, so z 1 on the map
// image still draws below z 0 on the map layer.
struct Decoration {
    int mapNumber;
    const char* frame;
    On parent;
    float x;
    float y;
    int z;
    // The node name the scripts find it by, or null.
    const char* name;
};

// A level may have no rows at all, as levels 1 and 16 do, and rows need no grouping by level
// because the whole list is scanned. For level 5 one row matches, and it puts the closed door at
// (670, 850) under the name its wave script looks for.
constexpr Decoration kDecorations[] = {
    {0, "Stage1_Hammer.png", On::MapLayer, 593, 547, 5, nullptr},
    {0, "Stage1_OverWall.png", On::MapLayer, 19, 583, 999, nullptr},
    {4, "Stage4_OverShip.png", On::MapLayer, 825, 865, 99, nullptr},
    {4, "Stage4_ShipDoor_0001.png", On::MapImage, 730, 820, 0, LevelContent::kShipDoorName},
    // The four tree beds share one point and go on in reverse, so that bed 1 draws on top.
    {4, "Stage4_Trees_Terrains_0004.png", On::MapImage, 985, 530, 0, nullptr},
    {4, "Stage4_Trees_Terrains_0003.png", On::MapImage, 985, 530, 0, nullptr},
    {4, "Stage4_Trees_Terrains_0002.png", On::MapImage, 985, 530, 0, nullptr},
    {4, "Stage4_Trees_Terrains_0001.png", On::MapImage, 985, 530, 0, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 1060, 590, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 1140, 590, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 1130, 560, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 920, 620, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 990, 590, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 960, 550, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 885, 580, 1, nullptr},
    {4, "Stage4_Trees_0001.png", On::MapImage, 860, 525, 1, nullptr},
    {5, "Stage5_door_0001.png", On::MapLayer, 670, 850, 0, LevelContent::kDoorName},
    {7, "Stage6_Bridge_0001.png", On::MapLayer, 760, 670, 0, nullptr},
    // Above the monsters, the towers, the hero and the touch layer with its panels.
    {10, "Stage10_Dark.png", On::MapLayer, 635, 880, 100, nullptr},
    {10, "Stage10_Tower_0001.png", On::MapLayer, 635, 510, 100, LevelContent::kStageTowerName},
};

} // namespace

// Gives null for a null parent, for an unknown name and for a child that is not a sprite, so
// callers need a single check. The parent must be the one in the decoration's row: the ship door
// is found under the map image, the boss door under the map itself.
engine::Sprite* LevelContent::findSprite(engine::Node* parent, const char* name) {
    return parent ? dynamic_cast<engine::Sprite*>(parent->getChildByName(name)) : nullptr;
}

// Builds a new animation from the frame names on each call, while the stage tower of level 10
// takes its own from the animation cache.
engine::Animate* LevelContent::animateOnce(const FrameRun& run) {
    return engine::Animate::create(
        MyAnimation::getInstance()->createAnimation(run.format, run.first, run.last, run.delay));
}

LevelContent::Spots LevelContent::spotsOf(int mapNumber) {
    // An empty range instead of an error: a loop over the spots of map 17 or -1 simply runs zero
    // times.
    if (mapNumber < 0 || mapNumber >= kLevelMapCount) return {nullptr, 0};
    return kSpots[mapNumber];
}

// --- set-up ---

void LevelContent::addOrnament(BaseMap& map) {
    const int number = map.getMapNumber();
    for (const Decoration& row : kDecorations) {
        if (row.mapNumber != number) continue;
        // The cast gives both branches one type, as a sprite pointer and a map pointer have no
        // common one by themselves.
        engine::Node* parent = row.parent == On::MapImage ? static_cast<engine::Node*>(map.getMapSprite()) : &map;
        // Without a map image only the decorations meant for it are left out; those of the map
        // layer are still made.
        if (!parent) continue;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(row.frame);
        sprite->setPosition(Vec2(row.x, row.y));
        // Most rows carry no name, and their sprites are left unnamed.
        if (row.name) sprite->setName(row.name);
        parent->addChild(sprite, row.z);
    }
}

void LevelContent::addTerrains(BaseMap& map) {
    const int number = map.getMapNumber();
    // spotsOf checks the range too, but kLevelMaps is indexed before it is called.
    if (number < 0 || number >= kLevelMapCount) return;
    // One look per level, shared by all its build spots.
    const int look = kLevelMaps[number].terrainLook;
    for (const Spot& row : spotsOf(number)) {
        murn::Terrain* spot = murn::Terrain::createTerrain(look);
        if (!spot) {
            engine::Log::error("level %d: build spot %d could not be made", number, row.tag);
            // A spot that fails is logged by its tag and skipped, so the level keeps its other
            // spots.
            continue;
        }
        spot->setPosition(Vec2(row.x, row.y));
        // The tag comes from the table and not from the order of making: level 0 makes spot 9
        // second, at (320, 690) with z 4.
        spot->setTag(row.tag);
        map.addChild(spot, row.z);
    }
}
