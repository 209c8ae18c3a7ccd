/*
 * Level 15 only forwards: row 15 of kLevelMaps sets it up, and LevelContent supplies 20 build
 * spots, the longest list.
 */
#include "battle/Level15.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level15* Level15::createGame(int difficulty) {
    return createLevel<Level15>(difficulty);
}

bool Level15::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[15], difficulty);
}

void Level15::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level15::addTerrains() {
    LevelContent::addTerrains(*this);
}
