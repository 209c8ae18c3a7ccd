#include "towers/UpdatePanleLayer2WithFlag.h"

#include <new>

#include "engine/base/Autorelease.h"

#include "towers/BaseTower.h"
#include "towers/RallyFlagIcon.h"
#include "towers/SellIcon.h"
#include "towers/TowerType.h"

namespace {

// Both locks stand at the top of the ring, not over the choices.
engine::Sprite* lockAt(const engine::Vec2& at) {
    engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName("main_icons_0014.png");
    lock->setPosition(at);
    lock->setVisible(false);
    return lock;
}

} // namespace

UpdatePanleLayer2WithFlag* UpdatePanleLayer2WithFlag::createPanle(int firstIcon, int secondIcon, int firstPrice,
                                                                  int secondPrice) {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayer2WithFlag(),
                                &UpdatePanleLayer2WithFlag::initWithIcons, firstIcon, secondIcon, firstPrice,
                                secondPrice);
}

bool UpdatePanleLayer2WithFlag::initWithIcons(int firstIcon, int secondIcon, int firstPrice, int secondPrice) {
    if (!TowerRingPanel::init()) return false;
    const engine::Size ring = ringSize();
    updateIcon1 = BaseBuildIcon::createIcon(firstIcon, firstPrice);
    updateIcon2 = BaseBuildIcon::createIcon(secondIcon, secondPrice);
    sellIcon = SellIcon::create();
    rallyIcon = RallyFlagIcon::create(this);
    if (!updateIcon1 || !updateIcon2 || !sellIcon || !rallyIcon) return false;
    updateIcon1->setPosition(engine::Vec2(ring.width / 4 + 20, ring.height / 4 + 30));
    updateIcon1->setTag(kFirstTag);
    updateIcon1->setVisible(false);
    addChild(updateIcon1);
    updateIcon2->setPosition(engine::Vec2(-(ring.width / 4 + 20), ring.height / 4 + 30));
    updateIcon2->setTag(kSecondTag);
    updateIcon2->setVisible(false);
    addChild(updateIcon2);
    sellIcon->setPosition(engine::Vec2(0, -ring.height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    rallyIcon->setPosition(engine::Vec2(ring.width / 4 + 15, -ring.height / 3 + 5));
    rallyIcon->setTag(kRallyTag);
    rallyIcon->setVisible(false);
    addChild(rallyIcon);
    rallyIcon->listen();
    canUpdate1 = canUpdate2 = true;
    lockSprite1 = lockAt(engine::Vec2(0, ring.height / 2));
    lockSprite2 = lockAt(engine::Vec2(0, ring.height / 2));
    addChild(lockSprite1);
    addChild(lockSprite2);
    return true;
}

void UpdatePanleLayer2WithFlag::showChoice(BaseBuildIcon* icon, bool allowed, engine::Sprite* lock) {
    if (!allowed) {
        lock->setVisible(true);
        return;
    }
    listenOn(icon);
    icon->setVisible(true);
    if (BaseTower* t = getTower()) icon->setUpdateMoney(t->getUpdateMoney());
}

void UpdatePanleLayer2WithFlag::addIcons() {
    rallyIcon->setVisible(true);
    sellIcon->setVisible(true);
    listenOn(sellIcon);
    showChoice(updateIcon1, canUpdate1, lockSprite1);
    showChoice(updateIcon2, canUpdate2, lockSprite2);
}

void UpdatePanleLayer2WithFlag::onFirstTap(BaseBuildIcon* icon) {
    deselectAll();
    icon->setSelected();
    if (icon->getTag() == kFirstTag) showInfo(kAssassin);
    if (icon->getTag() == kSecondTag) showInfo(kTemplar);
}

// The information bar of the choice stays up after it is carried out.
void UpdatePanleLayer2WithFlag::onSecondTap(BaseBuildIcon* icon) {
    switch (icon->getTag()) {
    case kFirstTag:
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
