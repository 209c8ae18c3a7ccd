/*
 * Level 6 only forwards: row 6 of kLevelMaps sets it up, and LevelContent supplies its 10 build
 * spots.
 */
#include "battle/Level6.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level6* Level6::createGame(int difficulty) {
    return createLevel<Level6>(difficulty);
}

bool Level6::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[6], difficulty);
}

void Level6::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level6::addTerrains() {
    LevelContent::addTerrains(*this);
}
