/*
 * Level 8 only forwards: row 8 of kLevelMaps sets it up, and LevelContent supplies its 10 build
 * spots.
 */
#include "battle/Level8.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"

Level8* Level8::createGame(int difficulty) {
    return createLevel<Level8>(difficulty);
}

bool Level8::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[8], difficulty);
}

void Level8::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level8::addTerrains() {
    LevelContent::addTerrains(*this);
}
