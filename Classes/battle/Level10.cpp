#include "battle/Level10.h"

#include "battle/LevelContent.h"
#include "battle/LevelSpec.h"

Level10* Level10::createGame(int difficulty) {
    return createLevel<Level10>(difficulty);
}

bool Level10::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelSpecs[10], difficulty);
}

void Level10::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level10::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level10::waveEvent() {
    scheduleSpawner(LevelContent::waveEvent(*this));
}
