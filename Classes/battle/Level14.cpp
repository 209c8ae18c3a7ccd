/*
 * Level 14 only forwards: row 14 of kLevelMaps sets it up, and LevelContent supplies 19 build
 * spots and no decorations.
 */
#include "battle/Level14.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level14* Level14::createGame(int difficulty) {
    return createLevel<Level14>(difficulty);
}

bool Level14::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[14], difficulty);
}

void Level14::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level14::addTerrains() {
    LevelContent::addTerrains(*this);
}
