/*
 * Level 1 only forwards: row 1 of kLevelMaps sets it up, and LevelContent supplies its 13 build
 * spots.
 */
#include "battle/Level1.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level1* Level1::createGame(int difficulty) {
    return createLevel<Level1>(difficulty);
}

bool Level1::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[1], difficulty);
}

void Level1::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level1::addTerrains() {
    LevelContent::addTerrains(*this);
}
