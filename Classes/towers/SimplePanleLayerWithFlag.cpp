/*
 * Gives the ring panel a sell icon and a rally flag, both created hidden in init and shown by
 * addIcons, where the sale goes through the panel's two-tap handling and the flag listens for
 * itself.
 */
#include "towers/SimplePanleLayerWithFlag.h"

#include <new>

#include "engine/base/Autorelease.h"

#include "towers/BaseTower.h"
#include "towers/RallyFlagIcon.h"
#include "towers/SellIcon.h"

SimplePanleLayerWithFlag* SimplePanleLayerWithFlag::create() {
    return engine::autoreleased(new (std::nothrow) SimplePanleLayerWithFlag(), &SimplePanleLayerWithFlag::init);
}

bool SimplePanleLayerWithFlag::init() {
    if (!TowerRingPanel::init()) return false;
    const engine::Size ring = ringSize();
    sellIcon = SellIcon::create();
    rallyIcon = RallyFlagIcon::create(this);
    if (!sellIcon || !rallyIcon) return false;
    sellIcon->setPosition(engine::Vec2(0, -ring.height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    // Right of the centre and below it: a ring of 160 by 160 with an icon 40 wide gives x = 40 +
    // 20 = 60 and y = -50.
    rallyIcon->setPosition(engine::Vec2(ring.width / 4 + rallyIcon->getContentSize().width / 2, -ring.height / 3.2f));
    rallyIcon->setTag(kRallyTag);
    rallyIcon->setVisible(false);
    addChild(rallyIcon);
    return true;
}

void SimplePanleLayerWithFlag::addIcons() {
    sellIcon->setVisible(true);
    rallyIcon->setVisible(true);
    listenOn(sellIcon);
    rallyIcon->listen();
}

// The first tap only marks the choice.
void SimplePanleLayerWithFlag::onFirstTap(BaseBuildIcon* icon) {
    icon->setSelected();
}

// The icon need not be checked, since the sell icon is the only one given to listenOn.
void SimplePanleLayerWithFlag::onSecondTap(BaseBuildIcon*) {
    sell();
    finish();
}
