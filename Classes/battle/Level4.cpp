/*
 * Sets up level 4 from the shared tables and delays the first wave's spawner while the ship's door
 * opens.
 */
#include "battle/Level4.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"
#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"

namespace {
constexpr LevelContent::FrameRun kShipDoorRun = {"Stage4_ShipDoor_00%02d.png", 1, 9, 0.1f};
}

Level4* Level4::createGame(int difficulty) {
    return createLevel<Level4>(difficulty);
}

bool Level4::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[4], difficulty);
}

void Level4::addOrnament() {
    LevelContent::addOrnament(*this);
}

void Level4::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level4::waveEvent() {
    scheduleSpawner(getCurrentWave() == kShipDoorWave ? openShipDoor() : 0);
}

// The door hangs under the map image, so it is looked up there and not on the map. Without a door
// the sound and the delay still happen.
float Level4::openShipDoor() {
    SoundManager::playShipOpen();
    if (engine::Sprite* door = LevelContent::findSprite(getMapSprite(), LevelContent::kShipDoorName))
        door->runAction(LevelContent::animateOnce(kShipDoorRun));
    return kShipDoorSpawnDelay;
}
