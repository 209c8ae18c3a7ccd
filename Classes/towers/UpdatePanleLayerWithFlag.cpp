#include "towers/UpdatePanleLayerWithFlag.h"

#include <new>

#include "engine/base/Autorelease.h"

#include "towers/BaseTower.h"
#include "towers/RallyFlagIcon.h"
#include "towers/SellIcon.h"
#include "towers/TowerType.h"

UpdatePanleLayerWithFlag* UpdatePanleLayerWithFlag::create() {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayerWithFlag(), &UpdatePanleLayerWithFlag::init);
}

bool UpdatePanleLayerWithFlag::init() {
    if (!TowerRingPanel::init()) return false;
    const engine::Size ring = ringSize();
    updateIcon = BaseBuildIcon::createIcon(kUpgradeIconPicture, 0);
    sellIcon = SellIcon::create();
    rallyIcon = RallyFlagIcon::create(this);
    if (!updateIcon || !sellIcon || !rallyIcon) return false;
    updateIcon->setPosition(engine::Vec2(0, ring.height / 2));
    updateIcon->setTag(kUpgradeTag);
    updateIcon->setVisible(false);
    addChild(updateIcon);
    sellIcon->setPosition(engine::Vec2(0, -ring.height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    rallyIcon->setPosition(engine::Vec2(ring.width / 4 + rallyIcon->getContentSize().width / 2, -ring.height / 3.2f));
    rallyIcon->setTag(kRallyTag);
    rallyIcon->setVisible(false);
    addChild(rallyIcon);
    canUpdate = true;
    lockSprite = engine::Sprite::createWithSpriteFrameName("main_icons_0014.png");
    lockSprite->setPosition(engine::Vec2(0, ring.height / 2));
    lockSprite->setVisible(false);
    addChild(lockSprite);
    return true;
}

void UpdatePanleLayerWithFlag::addIcons() {
    sellIcon->setVisible(true);
    rallyIcon->setVisible(true);
    listenOn(sellIcon);
    if (canUpdate) {
        listenOn(updateIcon);
        updateIcon->setVisible(true);
        if (BaseTower* t = getTower()) updateIcon->setUpdateMoney(t->getUpdateMoney());
    } else {
        lockSprite->setVisible(true);
    }
    rallyIcon->listen();
}

void UpdatePanleLayerWithFlag::showTowerInfo() {
    BaseTower* t = getTower();
    if (!t) return;
    if (t->getTowerType() == kBarracksLvl1) showInfo(kBarracksLvl2);
    if (t->getTowerType() == kBarracksLvl2) showInfo(kBarracksLvl3);
}

void UpdatePanleLayerWithFlag::onFirstTap(BaseBuildIcon* icon) {
    showTowerInfo();
    deselectAll();
    icon->setSelected();
}

void UpdatePanleLayerWithFlag::onSecondTap(BaseBuildIcon* icon) {
    removeInfo();
    if (icon->getTag() == kUpgradeTag) {
        if (!buyUpgrade(&BaseTower::updateTower)) return;
    } else {
        sell();
    }
    finish();
}
