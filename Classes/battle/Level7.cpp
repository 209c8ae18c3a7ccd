/*
 * Level 7 only forwards: row 7 of kLevelMaps sets it up, and LevelContent supplies 10 build spots
 * and a bridge.
 */
#include "battle/Level7.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level7* Level7::createGame(int difficulty) {
    return createLevel<Level7>(difficulty);
}

bool Level7::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[7], difficulty);
}

void Level7::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level7::addTerrains() {
    LevelContent::addTerrains(*this);
}
