#include "battle/Level4.h"

#include "battle/LevelContent.h"
#include "battle/LevelSpec.h"

Level4* Level4::createGame(int difficulty) {
    return createLevel<Level4>(difficulty);
}

bool Level4::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelSpecs[4], difficulty);
}

void Level4::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level4::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level4::waveEvent() {
    scheduleSpawner(LevelContent::waveEvent(*this));
}
