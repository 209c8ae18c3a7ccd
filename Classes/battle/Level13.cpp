/*
 * Level 13 only forwards: row 13 of kLevelMaps sets it up, and LevelContent supplies 15 build
 * spots and no decorations.
 */
#include "battle/Level13.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level13* Level13::createGame(int difficulty) {
    return createLevel<Level13>(difficulty);
}

bool Level13::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[13], difficulty);
}

void Level13::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level13::addTerrains() {
    LevelContent::addTerrains(*this);
}
