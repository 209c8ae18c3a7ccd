/*
 * Level 11 only forwards: row 11 of kLevelMaps sets it up, and LevelContent supplies 10 build
 * spots and no decorations.
 */
#include "battle/Level11.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level11* Level11::createGame(int difficulty) {
    return createLevel<Level11>(difficulty);
}

bool Level11::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[11], difficulty);
}

void Level11::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level11::addTerrains() {
    LevelContent::addTerrains(*this);
}
