/*
 * Sets up level 5 from the shared tables and stages the boss door on its second wave. openBossDoor
 * starts the map's pan and the door's sequence together: eyes, a wait, the door's frames, then the
 * stones. The spawner runs on its own delay and does not wait for the sequence, so the times have
 * to be kept in step by hand.
 */
#include "battle/Level5.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/MyAnimation.h"

using engine::Vec2;

namespace {
// The 4 s wait and about 1.4 s of these frames end near 5.4 s, before the spawner's 6 s.
constexpr LevelContent::FrameRun kBossDoorRun = {"Stage5_door_00%02d.png", 1, 36, 0.04f};
constexpr LevelContent::FrameRun kEyesRun = {"Stage5_door_eyes_00%02d.png", 1, 94, 0.04f};
constexpr LevelContent::FrameRun kStonesRun = {"Stage5_door_stones_00%02d.png", 1, 94, 0.04f};
constexpr float kUnscaledMapHeight = 1000;
// Measured in the door sprite, which is the parent of the eyes.
const Vec2 kEyesPosition(95, 70);
// The same point of the map as the door's row in the decoration table.
const Vec2 kStonesPosition(670, 850);
} // namespace

Level5* Level5::createGame(int difficulty) {
    return createLevel<Level5>(difficulty);
}

bool Level5::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[5], difficulty);
}

void Level5::addOrnament() {
    LevelContent::addOrnament(*this);
    MyAnimation::getInstance()->init_BossEfreeti();
}

void Level5::addTerrains() {
    LevelContent::addTerrains(*this);
}

void Level5::waveEvent() {
    scheduleSpawner(getCurrentWave() == kBossDoorWave ? openBossDoor() : 0);
}

float Level5::openBossDoor() {
    beforeBoss();
    if (engine::Sprite* door = LevelContent::findSprite(this, LevelContent::kDoorName)) {
        // The door is the map's child, so the map outlives every step of its sequence.
        door->runAction(engine::Sequence::create(
            engine::CallFunc::create([this] { eyeEffect(); }), engine::DelayTime::create(kBossEyesTime),
            LevelContent::animateOnce(kBossDoorRun), engine::CallFunc::create([this] { stonesEffect(); })));
    }
    // Returned even when no door was found, so the wave still comes after the pan.
    return kBossDoorSpawnDelay;
}

void Level5::beforeBoss() {
    // The top edge of the map image to the top of the screen, where the door stands.
    const engine::Sprite* image = getMapSprite();
    const float mapHeight = image ? image->getContentSize().height : kUnscaledMapHeight;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // A map taller than the screen moves down: 1000 high on a 640 screen ends at y -360.
    runAction(engine::MoveTo::create(kBossPanTime, Vec2(0, visibleHeight - mapHeight)));
}

void Level5::eyeEffect() {
    engine::Sprite* door = LevelContent::findSprite(this, LevelContent::kDoorName);
    if (!door) return;
    engine::Sprite* eyes = engine::Sprite::createWithSpriteFrameName("Stage5_door_eyes_effect_0001.png");
    eyes->setPosition(kEyesPosition);
    door->addChild(eyes, 0);
    eyes->runAction(LevelContent::animateOnce(kEyesRun));
}

void Level5::stonesEffect() {
    engine::Sprite* stones = engine::Sprite::createWithSpriteFrameName("Stage5_door_stones_0001.png");
    stones->setPosition(kStonesPosition);
    // Added after the door with the same z, so the stones draw over it.
    addChild(stones, 0);
    stones->runAction(LevelContent::animateOnce(kStonesRun));
}
