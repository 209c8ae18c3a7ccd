/*
 * Shows a construction site first and sets up the working tower when a one-time timer fires. Until
 * then the tower has its numbers but neither hears taps nor shoots.
 */
#include "towers/SimpleArrowTowerlvl1.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "frame/SoundManager.h"
#include "frame/StarUpgrades.h"
#include "towers/Construction.h"

SimpleArrowTowerlvl1* SimpleArrowTowerlvl1::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl1(), &SimpleArrowTowerlvl1::init);
}

bool SimpleArrowTowerlvl1::init() {
    if (!Sprite::init()) return false;
    addTerrain();
    buildingAnimation();
    engine::Log::debug("lumbermill %d", star_upgrades::value(1, star_upgrades::kArchers));
    takeNumbersOf(kArcherLvl1);
    menuShown = false;
    return true;
}

void SimpleArrowTowerlvl1::buildingAnimation() {
    construction::showSite(this, "tower_constructing_0004.png", engine::Vec2(0, 0), kBuildSeconds);
    // Site and timer get the same duration, so the smoke puffs as the site's time runs out.
    scheduleOnce(&SimpleArrowTowerlvl1::buildingSmokeAnimation, kBuildSeconds);
}

void SimpleArrowTowerlvl1::buildingSmokeAnimation(float) {
    construction::puffSmoke(this);
    SoundManager::playArcherReady();
    initTower(1);
    // Taps and shooting are enabled last, after initTower has set the tower up.
    setListener();
    startShooting();
}
