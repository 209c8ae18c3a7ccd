/*
 * Offers two specialisations and a sale, told apart by icon tag. Set-up places everything hidden
 * and lets a subclass add icons and move the locks through two hooks; addIcons then shows, for
 * each choice, its icon or its lock. The two canUpdate flags take effect at that moment, so they
 * have to be set between creation and the end of the ring's growth. A second tap ends in carryOut,
 * which buys or sells.
 */
#include "towers/UpdatePanleLayer2.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "towers/BaseTower.h"
#include "towers/Circle.h"
#include "towers/SellIcon.h"
#include "towers/TowerCatalogue.h"

namespace {

// The sprite comes back hidden and without a parent; the caller has to add it.
engine::Sprite* lockAt(const engine::Vec2& at) {
    engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName("main_icons_0014.png");
    lock->setPosition(at);
    lock->setVisible(false);
    return lock;
}

} // namespace

int UpdatePanleLayer2::specialisedType(int type, int choice) {
    const TowerRow* row = tower_catalogue::find(type);
    if (!row) return -1;
    // Any choice but 1 is read as the second one.
    return choice == 1 ? row->firstChoice : row->secondChoice;
}

UpdatePanleLayer2* UpdatePanleLayer2::createPanle(int firstIcon, int secondIcon, int firstPrice, int secondPrice) {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayer2(), &UpdatePanleLayer2::initWithIcons, firstIcon,
                                secondIcon, firstPrice, secondPrice);
}

bool UpdatePanleLayer2::initWithIcons(int firstIcon, int secondIcon, int firstPrice, int secondPrice) {
    if (!TowerRingPanel::init()) return false;
    const engine::Size ring = ringSize();
    // On a ring of 160 by 160 the first choice stands at (60, 70), right of the centre, and the
    // second at (-60, 70).
    const engine::Vec2 firstAt(ring.width / 4 + 20, ring.height / 4 + 30);
    const engine::Vec2 secondAt(-(ring.width / 4 + 20), ring.height / 4 + 30);
    updateIcon1 = BaseBuildIcon::createIcon(firstIcon, firstPrice);
    updateIcon2 = BaseBuildIcon::createIcon(secondIcon, secondPrice);
    sellIcon = SellIcon::create();
    if (!updateIcon1 || !updateIcon2 || !sellIcon) return false;
    updateIcon1->setPosition(firstAt);
    updateIcon1->setTag(kFirstTag);
    updateIcon1->setVisible(false);
    addChild(updateIcon1);
    updateIcon2->setPosition(secondAt);
    updateIcon2->setTag(kSecondTag);
    updateIcon2->setVisible(false);
    addChild(updateIcon2);
    sellIcon->setPosition(engine::Vec2(0, -ring.height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    // A subclass's icon that cannot be made fails the whole set-up here, before the locks exist.
    if (!addOwnIcons(ring)) return false;
    canUpdate1 = canUpdate2 = true;
    lockSprite1 = lockAt(lockPosition(firstAt));
    lockSprite2 = lockAt(lockPosition(secondAt));
    addChild(lockSprite1);
    addChild(lockSprite2);
    return true;
}

bool UpdatePanleLayer2::addOwnIcons(const engine::Size&) {
    return true;
}

engine::Vec2 UpdatePanleLayer2::lockPosition(const engine::Vec2& choiceAt) const {
    return choiceAt;
}

// A locked choice gets no listener, so its hidden icon cannot be tapped.
void UpdatePanleLayer2::showChoice(BaseBuildIcon* icon, bool allowed, engine::Sprite* lock) {
    if (!allowed) {
        lock->setVisible(true);
        return;
    }
    listenOn(icon);
    icon->setVisible(true);
    if (BaseTower* t = getTower()) icon->setUpdateMoney(t->getUpdateMoney());
}

void UpdatePanleLayer2::addIcons() {
    addRangeCircles(kNextRangeExtra);
    showChoicesAndSell();
}

void UpdatePanleLayer2::showChoicesAndSell() {
    sellIcon->setVisible(true);
    listenOn(sellIcon);
    showChoice(updateIcon1, canUpdate1, lockSprite1);
    showChoice(updateIcon2, canUpdate2, lockSprite2);
}

void UpdatePanleLayer2::showTowerInfo_1() {
    BaseTower* t = getTower();
    // A tower that is gone and a kind without this choice both come out negative, and no bar is
    // shown.
    const int next = t ? specialisedType(t->getTowerType(), 1) : -1;
    if (next >= 0) showInfo(next);
}

void UpdatePanleLayer2::showTowerInfo_2() {
    BaseTower* t = getTower();
    const int next = t ? specialisedType(t->getTowerType(), 2) : -1;
    if (next >= 0) showInfo(next);
}

void UpdatePanleLayer2::onFirstTap(BaseBuildIcon* icon) {
    deselectAll();
    icon->setSelected();
    // Selling has no next range to compare, so the second circle is hidden again.
    if (icon->getTag() == kSellTag) {
        if (nextRangeCircle) nextRangeCircle->setVisible(false);
        return;
    }
    if (icon->getTag() == kFirstTag)
        showTowerInfo_1();
    else
        showTowerInfo_2();
    if (nextRangeCircle) nextRangeCircle->setVisible(true);
}

void UpdatePanleLayer2::onSecondTap(BaseBuildIcon* icon) {
    removeInfo();
    carryOut(icon);
}

// Leaves the information bar alone, so a subclass can carry out a tap and keep the bar up.
void UpdatePanleLayer2::carryOut(BaseBuildIcon* icon) {
    switch (icon->getTag()) {
    case kFirstTag:
        // A refused purchase returns before finish: the panel stays open and the icon stays
        // selected.
        if (!buyUpgrade(&BaseTower::update1)) return;
        break;
    case kSecondTag:
        if (!buyUpgrade(&BaseTower::update2)) return;
        break;
    default:
        sell();
        break;
    }
    finish();
}
