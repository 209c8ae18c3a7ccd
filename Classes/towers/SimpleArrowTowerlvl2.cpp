#include "towers/SimpleArrowTowerlvl2.h"

#include <new>

#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "projectiles/Arrow.h"
#include "towers/ArcherStats.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/UpgradeGate.h"

SimpleArrowTowerlvl2* SimpleArrowTowerlvl2::create() {
    auto* tower = new (std::nothrow) SimpleArrowTowerlvl2();
    if (tower && tower->init()) {
        tower->autorelease();
        return tower;
    }
    delete tower;
    return nullptr;
}

bool SimpleArrowTowerlvl2::init() {
    if (!Sprite::init()) return false;
    const ArcherStats& stats = archerStats(2);
    towerType = stats.towerType;
    level = stats.level;
    addTerrain();
    initTower(level);
    setListener();
    applyRange(stats);
    force = stats.damage;
    updateMoney = stats.updateMoney;
    buildMoney = stats.buildMoney;
    menuShown = false;
    startShooting();
    SoundManager::playArcher2Ready();
    return true;
}

Bullet* SimpleArrowTowerlvl2::ArrowTowerBullet() {
    return placeArrow(Arrow::create(), archerStats(2).damage);
}

void SimpleArrowTowerlvl2::showUpdateMenu() {
    openUpgradePanel(isUpgradeUnlocked(UpgradeStep::Level3, GameManager::getInstance()->currentLevel));
}

bool SimpleArrowTowerlvl2::updateTower() {
    return replaceWith(SimpleArrowTowerlvl3::create());
}
