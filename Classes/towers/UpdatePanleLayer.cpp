/*
 * Offers one upgrade and a sale for a tower. The icons and the lock are made hidden in init;
 * addIcons later shows either the upgrade icon or its lock, as canUpdate says, so that flag has to
 * be set before the ring has grown. Taps are told apart by the icon's tag.
 */
#include "towers/UpdatePanleLayer.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "towers/BaseTower.h"
#include "towers/Circle.h"
#include "towers/SellIcon.h"
#include "towers/TowerCatalogue.h"

// A kind the catalogue does not know gives -1, which showTowerInfo takes as no bar to show.
int UpdatePanleLayer::upgradedType(int type) {
    const TowerRow* row = tower_catalogue::find(type);
    return row ? row->next : -1;
}

UpdatePanleLayer* UpdatePanleLayer::create() {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayer(), &UpdatePanleLayer::init);
}

bool UpdatePanleLayer::init() {
    if (!TowerRingPanel::init()) return false;
    const engine::Size ring = ringSize();
    // Starts at price 0; showUpgradeAndSell puts in the tower's own price.
    updateIcon = BaseBuildIcon::createIcon(kUpgradeIconPicture, 0);
    sellIcon = SellIcon::create();
    if (!updateIcon || !sellIcon) return false;
    // On a ring 160 high the upgrade stands 80 above the centre and sell 80 below.
    updateIcon->setPosition(engine::Vec2(0, ring.height / 2));
    updateIcon->setTag(kUpgradeTag);
    updateIcon->setVisible(false);
    addChild(updateIcon);
    sellIcon->setPosition(engine::Vec2(0, -ring.height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    canUpdate = true;
    lockSprite = engine::Sprite::createWithSpriteFrameName("main_icons_0014.png");
    lockSprite->setPosition(engine::Vec2(0, ring.height / 2));
    lockSprite->setVisible(false);
    addChild(lockSprite);
    return true;
}

void UpdatePanleLayer::addIcons() {
    addRangeCircles(kNextRangeExtra);
    showUpgradeAndSell();
}

void UpdatePanleLayer::showUpgradeAndSell() {
    sellIcon->setVisible(true);
    listenOn(sellIcon);
    if (canUpdate) {
        listenOn(updateIcon);
        updateIcon->setVisible(true);
        if (BaseTower* t = getTower()) updateIcon->setUpdateMoney(t->getUpdateMoney());
    } else {
        lockSprite->setVisible(true);
    }
}

void UpdatePanleLayer::showTowerInfo() {
    BaseTower* t = getTower();
    const int next = t ? upgradedType(t->getTowerType()) : -1;
    if (next >= 0) showInfo(next);
}

void UpdatePanleLayer::onFirstTap(BaseBuildIcon* icon) {
    // Cleared for both icons, so a tap on sell leaves no upgrade bar behind; the upgrade branch
    // puts its own up again.
    removeInfo();
    deselectAll();
    icon->setSelected();
    if (icon->getTag() == kUpgradeTag) {
        showTowerInfo();
        if (nextRangeCircle) nextRangeCircle->setVisible(true);
    } else if (nextRangeCircle) {
        nextRangeCircle->setVisible(false);
    }
}

void UpdatePanleLayer::onSecondTap(BaseBuildIcon* icon) {
    removeInfo();
    if (icon->getTag() == kUpgradeTag) {
        // A refused purchase returns before finish, so the panel stays open for another tap.
        if (!buyUpgrade(&BaseTower::updateTower)) return;
    } else {
        sell();
    }
    finish();
}
