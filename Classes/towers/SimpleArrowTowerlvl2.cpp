#include "towers/SimpleArrowTowerlvl2.h"

#include <new>

#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "projectiles/Arrow.h"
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
    return initReadyLevel(2, &SoundManager::playArcher2Ready);
}

Bullet* SimpleArrowTowerlvl2::ArrowTowerBullet() {
    return placeArrow(Arrow::create(), force);
}

void SimpleArrowTowerlvl2::showUpdateMenu() {
    openUpgradePanel(isUpgradeUnlocked(UpgradeStep::Level3, GameManager::getInstance()->currentLevel));
}

bool SimpleArrowTowerlvl2::updateTower() {
    return replaceWith(SimpleArrowTowerlvl3::create());
}
