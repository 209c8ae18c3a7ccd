/*
 * Level 9 only forwards: row 9 of kLevelMaps sets it up, and LevelContent supplies its 10 build
 * spots.
 */
#include "battle/Level9.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level9* Level9::createGame(int difficulty) {
    return createLevel<Level9>(difficulty);
}

bool Level9::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[9], difficulty);
}

void Level9::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level9::addTerrains() {
    LevelContent::addTerrains(*this);
}
