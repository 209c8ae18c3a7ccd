/*
 * Starts as a construction site and becomes a working tower in the timer's callback. The numbers
 * are taken at once, while taps and shooting wait for the callback.
 */
#include "towers/SimpleArtilleryTowerlvl1.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/SoundManager.h"
#include "towers/Construction.h"

SimpleArtilleryTowerlvl1* SimpleArtilleryTowerlvl1::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArtilleryTowerlvl1(), &SimpleArtilleryTowerlvl1::init);
}

bool SimpleArtilleryTowerlvl1::init() {
    if (!Sprite::init()) return false;
    addTerrain();
    buildingAnimation();
    takeNumbersOf(kArtilleryLvl1);
    menuShown = false;
    return true;
}

void SimpleArtilleryTowerlvl1::buildingAnimation() {
    construction::showSite(this, "tower_constructing_0001.png", engine::Vec2(0, 0), kBuildSeconds);
    // The delay equals the time given to the site, so both end together.
    scheduleOnce(&SimpleArtilleryTowerlvl1::buildingSmokeAnimation, kBuildSeconds);
}

void SimpleArtilleryTowerlvl1::buildingSmokeAnimation(float) {
    construction::puffSmoke(this);
    SoundManager::playArtilleryReady();
    // The tower is set up before it can be tapped or start shooting.
    initTower(1);
    setListener();
    startShooting();
}
