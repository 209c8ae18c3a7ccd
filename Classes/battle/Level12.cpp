/*
 * Level 12 only forwards: row 12 of kLevelMaps sets it up, and LevelContent supplies 15 build
 * spots and no decorations.
 */
#include "battle/Level12.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level12* Level12::createGame(int difficulty) {
    return createLevel<Level12>(difficulty);
}

bool Level12::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[12], difficulty);
}

void Level12::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level12::addTerrains() {
    LevelContent::addTerrains(*this);
}
