#include "battle/Level0.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"
#include "engine/base/Log.h"
#include "frame/GameManager.h"
#include "units/HeroStats.h"

Level0* Level0::createGame(int difficulty) {
    return createLevel<Level0>(difficulty);
}

bool Level0::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[0], difficulty);
}

void Level0::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level0::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level0::onExit() {
    ELOG("call on exit");
    // A restart builds the next battle before this map leaves, and that battle's HUD draws the chosen hero
    // from the same sheet: releasing it here would blank the running battle's hero, so it stays.
    if (GameManager::getInstance()->hasSlot()) {
        if (const HeroRow* hero = chosenHero()) ELOG("keeping %s for the next battle", hero->sheet);
    }
    BaseMap::onExit();
}
