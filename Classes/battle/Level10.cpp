/*
 * Sets up level 10 from its table row and the shared level content, and adds a tower animation of
 * its own. addOrnament stores that animation in the cache under kStageAnimation, and
 * raiseStageTower fetches it by the same key on the first wave, so the set-up must have run before
 * then.
 */
#include "battle/Level10.h"

#include "battle/LevelContent.h"
#include "battle/LevelMapRow.h"
#include "engine/actions/Animate.h"
#include "engine/assets/AnimationCache.h"
#include "engine/scene/Sprite.h"
#include "frame/MyAnimation.h"

namespace {
// About 1.2 seconds of frames, starting with the one the tower decoration already shows.
constexpr LevelContent::FrameRun kStageTowerRun = {"Stage10_Tower_00%02d.png", 1, 31, 0.04f};
}

Level10* Level10::createGame(int difficulty) {
    return createLevel<Level10>(difficulty);
}

bool Level10::initWithDifficulty(int difficulty) {
    return setUpLevel(kLevelMaps[10], difficulty);
}

void Level10::addOrnament() {
    LevelContent::addOrnament(*this);
    MyAnimation::getInstance()->init_BossCanibal();
    // Stored anew by every battle of the level, so each tower plays the frames of its own set-up.
    const LevelContent::FrameRun& run = kStageTowerRun;
    engine::Animation* stage = MyAnimation::getInstance()->createAnimation(run.format, run.first, run.last, run.delay);
    if (stage) engine::AnimationCache::getInstance()->addAnimation(stage, LevelContent::kStageAnimation);
}

void Level10::addTerrains() {
    LevelContent::addTerrains(*this);
}

// Monsters are scheduled without delay on every wave, so the first ones do not wait for the tower.
void Level10::waveEvent() {
    if (getCurrentWave() == kStageTowerWave) raiseStageTower();
    scheduleSpawner(0);
}

void Level10::raiseStageTower() {
    engine::Sprite* tower = LevelContent::findSprite(this, LevelContent::kStageTowerName);
    if (!tower) return;
    tower->runAction(
        engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(LevelContent::kStageAnimation)));
}
