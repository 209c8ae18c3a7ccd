/*
 * Level 2 only forwards: row 2 of kLevelMaps sets it up, and LevelContent supplies its 13 build
 * spots.
 */
#include "battle/Level2.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level2* Level2::createGame(int difficulty) {
    return createLevel<Level2>(difficulty);
}

bool Level2::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[2], difficulty);
}

void Level2::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level2::addTerrains() {
    LevelContent::addTerrains(*this);
}
