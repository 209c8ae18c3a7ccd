/*
 * Builds a barracks soldier for a given level and answers the hooks of its base class: the blow,
 * what follows an exchange and the names of pictures. Its numbers are set from the level at
 * creation and again after an upgrade. Two star upgrades, read once at creation, change the melee:
 * one gives a chance to escape the return blow, the other starts a healing clock in strike that
 * afterExchange stops.
 */
#include "units/BarrackSoldier.h"

#include <algorithm>
#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ProgressTimer.h"
#include "frame/StarUpgrades.h"
#include "monsters/BaseMonster.h"
#include "units/SoldierStats.h"

namespace {

bool bought(int row) {
    return star_upgrades::bought(row, barracks_upgrades::kColumn);
}

// The dodge draw is one of four numbers; this one spares the soldier the blow.
constexpr int kDodgeDraws = 4;
constexpr int kDodgeNumber = 1;

} // namespace

BarrackSoldier* BarrackSoldier::createSoldier(engine::Vec2 rally, int level) {
    BarrackSoldier* soldier =
        engine::autoreleased(new (std::nothrow) BarrackSoldier(), &BarrackSoldier::initSoldier, level);
    if (!soldier) return nullptr;
    soldier->setLocation(rally);
    soldier->setMaxHp(BarrackSoldierStats::kNewHp);
    soldier->setCurrHp(BarrackSoldierStats::kNewHp);
    soldier->runToLocation(rally);
    return soldier;
}

bool BarrackSoldier::initSoldier(int soldierLevel) {
    if (!BaseSoldier::init()) return false;
    // The level comes first: idleFrame builds the picture's name from it.
    setLevel(soldierLevel);
    setForce(BarrackSoldierStats::newForce(soldierLevel));
    body = engine::Sprite::createWithSpriteFrameName(idleFrame());
    addChild(body);
    createAndSetHpBar();
    shownState = kSoldierCreated;
    dodgeUpgrade = bought(barracks_upgrades::kVeteranSquad);
    regenUpgrade = bought(barracks_upgrades::kCourage);
    return true;
}

void BarrackSoldier::updateSoldier(int newLevel) {
    setLevel(newLevel);
    const bool stance = bought(barracks_upgrades::kDefensiveStance);
    // Force and maximum are set ahead of the death check, so a dead soldier gets them too.
    setForce(BarrackSoldierStats::upgradedForce(newLevel));
    setMaxHp(BarrackSoldierStats::upgradedHp(newLevel, stance));
    // A dead soldier keeps its 0 hit points and its faded body until the barracks replaces it.
    if (isDead()) return;
    stopSoldierAnimation();
    heal();
    body->setSpriteFrame(idleFrame());
    shownState = kSoldierCreated;
}

BaseSoldier::Blow BarrackSoldier::strike(BaseMonster& monster, bool) {
    faceMonster(monster, checkDirectionForMonster());
    setState(kSoldierFighting);
    Blow blow;
    blow.damage = force;
    if (dodgeUpgrade) {
        const int draw = engine::randomInt(0, kDodgeDraws - 1);
        ELOG("ran %d", draw);
        // One draw in four spares the soldier; its own damage still lands.
        if (draw == kDodgeNumber) blow.monsterStrikes = false;
    }
    // strike is called again during a fight, so a clock already running is left as it is.
    if (regenUpgrade && !isScheduled(&BarrackSoldier::regeneration))
        schedule(&BarrackSoldier::regeneration, kRegenerationInterval);
    return blow;
}

void BarrackSoldier::afterExchange(float monsterHp, float soldierHp) {
    // The test is for exactly 0, so the caller must pass hit points already clamped there. The
    // next strike starts the clock again.
    if (regenUpgrade && (monsterHp == 0 || soldierHp == 0)) unschedule(&BarrackSoldier::regeneration);
}

void BarrackSoldier::regeneration(float) {
    float hp = getCurrHp();
    // The lower bound keeps a tick from bringing back a dead soldier; the cap turns 49.9 of 50
    // into 50, not 50.1.
    if (getMaxHp() > hp && hp > 0) {
        hp = static_cast<float>(
            std::min(double(hp) + double(BarrackSoldierStats::kRegenerationPerSecond), double(getMaxHp())));
        setCurrHp(hp);
    }
    if (hpBar) hpBar->setPercentage(getMaxHp() > 0 ? hp / getMaxHp() * 100.0f : 0.0f);
}

std::string BarrackSoldier::stateAnimation(SoldierState s) const {
    switch (s) {
    case kSoldierRunning:
        return engine::formatString("level%d_barracksSoilder_run", level);
    case kSoldierFighting:
        return engine::formatString("level%d_barracksSoilder_attack", level);
    default:
        return "";
    }
}

std::string BarrackSoldier::idleFrame() const {
    return engine::formatString("soldier_lvl%d_0001.png", level);
}

std::string BarrackSoldier::deathAnimation() const {
    return engine::formatString("level%d_barracksSoilder_dead", level);
}
