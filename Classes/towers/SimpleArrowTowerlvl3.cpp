#include "towers/SimpleArrowTowerlvl3.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "engine/base/Log.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "projectiles/Arrow.h"
#include "towers/UpdatePanleLayer2.h"
#include "towers/UpgradeGate.h"

SimpleArrowTowerlvl3* SimpleArrowTowerlvl3::create() {
    return engine::autoreleased(new (std::nothrow) SimpleArrowTowerlvl3(), &SimpleArrowTowerlvl3::init);
}

bool SimpleArrowTowerlvl3::init() {
    return initReadyLevel(3, &SoundManager::playArcher3Ready);
}

Bullet* SimpleArrowTowerlvl3::ArrowTowerBullet() {
    return placeArrow(Arrow::create(), force);
}

void SimpleArrowTowerlvl3::showUpdateMenu() {
    const int price = getUpdateMoney();
    UpdatePanleLayer2* panel = UpdatePanleLayer2::createPanle(kCrossbowIcon, kTotemIcon, price, price);
    if (!panel) return;
    panel->setTower(this);
    if (!attachPanel(panel)) return;
    const int mapLevel = GameManager::getInstance()->currentLevel;
    panel->setCanUpdate1(isUpgradeUnlocked(UpgradeStep::FirstSpecialisation, mapLevel));
    panel->setCanUpdate2(isUpgradeUnlocked(UpgradeStep::SecondSpecialisation, mapLevel));
    panel->inAnimation();
    menuShown = true;
}

bool SimpleArrowTowerlvl3::update1() {
    engine::Log::debug("the crossbow tower cannot be built yet; the gold is kept");
    return false;
}

bool SimpleArrowTowerlvl3::update2() {
    engine::Log::debug("the totem tower cannot be built yet; the gold is kept");
    return false;
}
