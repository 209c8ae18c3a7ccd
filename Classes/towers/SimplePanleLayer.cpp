/*
 * Gives the ring panel a sell icon that stays hidden from init until addIcons shows it and listens
 * on it; a second tap then sells the tower and finishes the panel.
 */
#include "towers/SimplePanleLayer.h"

#include <new>

#include "engine/base/Autorelease.h"

#include "towers/BaseTower.h"
#include "towers/Circle.h"
#include "towers/SellIcon.h"

namespace {
constexpr int kBelowRing = -1;
}

SimplePanleLayer* SimplePanleLayer::create() {
    return engine::autoreleased(new (std::nothrow) SimplePanleLayer(), &SimplePanleLayer::init);
}

bool SimplePanleLayer::init() {
    if (!TowerRingPanel::init()) return false;
    sellIcon = SellIcon::create();
    if (!sellIcon) return false;
    sellIcon->setPosition(engine::Vec2(0, -ringSize().height / 2));
    sellIcon->setTag(kSellTag);
    sellIcon->setVisible(false);
    addChild(sellIcon);
    return true;
}

void SimplePanleLayer::addIcons() {
    rangeCircle = Circle::create();
    if (rangeCircle) {
        const BaseTower* t = getTower();
        // Scales the circle from its own kUnitRange to the tower's scope, so a scope of twice the
        // unit gives scale 2. Without a tower the scale is 0.
        rangeCircle->setScale((t ? t->getScope() : 0.0f) / Circle::kUnitRange);
        addChild(rangeCircle, kBelowRing);
    }
    sellIcon->setVisible(true);
    listenOn(sellIcon);
}

// The first tap only marks the choice.
void SimplePanleLayer::onFirstTap(BaseBuildIcon* icon) {
    icon->setSelected();
}

void SimplePanleLayer::onSecondTap(BaseBuildIcon*) {
    sell();
    finish();
}
