/*
 * Level 3 only forwards: row 3 of kLevelMaps sets it up, and LevelContent supplies its 15 build
 * spots.
 */
#include "battle/Level3.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level3* Level3::createGame(int difficulty) {
    return createLevel<Level3>(difficulty);
}

bool Level3::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[3], difficulty);
}

void Level3::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level3::addTerrains() {
    LevelContent::addTerrains(*this);
}
