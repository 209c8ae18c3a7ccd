/*
 * Builds the level-1 mage tower in two steps: init shows a construction site, and a one-time timer
 * then runs buildingSmokeAnimation, which sets up the tower, its listener and its shooting.
 */
#include "towers/SimpleMageTowerlvl1.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "projectiles/MageBolt.h"
#include "towers/Construction.h"

namespace {
constexpr float kSiteY = -10.0f;
}

SimpleMageTowerlvl1* SimpleMageTowerlvl1::create() {
    return engine::autoreleased(new (std::nothrow) SimpleMageTowerlvl1(), &SimpleMageTowerlvl1::init);
}

bool SimpleMageTowerlvl1::init() {
    if (!Sprite::init()) return false;
    addTerrain();
    buildingAnimation();
    // Taken in init, before the timer can fire, so the level's numbers are in place when shooting
    // starts.
    takeNumbersOf(kMageLvl1);
    menuShown = false;
    return true;
}

void SimpleMageTowerlvl1::buildingAnimation() {
    construction::showSite(this, "tower_constructing_0003.png", engine::Vec2(0, kSiteY), kBuildSeconds);
    scheduleOnce(&SimpleMageTowerlvl1::buildingSmokeAnimation, kBuildSeconds);
}

void SimpleMageTowerlvl1::buildingSmokeAnimation(float) {
    construction::puffSmoke(this);
    initTower(1);
    setListener();
    startShooting();
    SoundManager::playMageTowerReady();
}

Bullet* SimpleMageTowerlvl1::MageTowerBullet() {
    return placeBolt(MageBolt::create(), force);
}
