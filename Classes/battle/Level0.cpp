#include "battle/Level0.h"

#include "battle/LevelContent.h"
#include "battle/LevelSpec.h"

Level0* Level0::createGame(int difficulty) {
    return createLevel<Level0>(difficulty);
}

bool Level0::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelSpecs[0], difficulty);
}

void Level0::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level0::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level0::onExit() {
    LevelContent::onLeave(*this);
    BaseMap::onExit();
}
