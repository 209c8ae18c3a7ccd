#include "battle/Level5.h"

#include "battle/LevelContent.h"
#include "battle/LevelSpec.h"

Level5* Level5::createGame(int difficulty) {
    return createLevel<Level5>(difficulty);
}

bool Level5::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelSpecs[5], difficulty);
}

void Level5::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level5::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level5::waveEvent() {
    scheduleSpawner(LevelContent::waveEvent(*this));
}
