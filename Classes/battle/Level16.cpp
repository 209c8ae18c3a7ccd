/*
 * Level 16 only forwards: row 16 of kLevelMaps sets it up, and LevelContent supplies six build
 * spots of its own.
 */
#include "battle/Level16.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level16* Level16::createGame(int difficulty) {
    return createLevel<Level16>(difficulty);
}

bool Level16::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[16], difficulty);
}

void Level16::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level16::addTerrains() {
    LevelContent::addTerrains(*this);
}
