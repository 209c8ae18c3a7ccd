#include "towers/SimpleArrowTowerlvl2.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "projectiles/Arrow.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/UpgradeGate.h"

SimpleArrowTowerlvl2* SimpleArrowTowerlvl2::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl2(), &SimpleArrowTowerlvl2::init);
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
