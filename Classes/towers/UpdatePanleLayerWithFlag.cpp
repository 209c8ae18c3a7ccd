/*
 * Extends the upgrade panel with a rally flag, which is made hidden along with the other icons,
 * then shown and set listening once the ring has grown.
 */
#include "towers/UpdatePanleLayerWithFlag.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "towers/BaseBuildIcon.h"
#include "towers/RallyFlagIcon.h"

UpdatePanleLayerWithFlag* UpdatePanleLayerWithFlag::create() {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayerWithFlag(), &UpdatePanleLayerWithFlag::init);
}

bool UpdatePanleLayerWithFlag::init() {
    if (!UpdatePanleLayer::init()) return false;
    const engine::Size ring = ringSize();
    rallyIcon = RallyFlagIcon::create(this);
    if (!rallyIcon) return false;
    // A ring of 160 by 160 and a flag 40 wide put the flag at (60, -50).
    rallyIcon->setPosition(engine::Vec2(ring.width / 4 + rallyIcon->getContentSize().width / 2, -ring.height / 3.2f));
    rallyIcon->setTag(kRallyTag);
    rallyIcon->setVisible(false);
    addChild(rallyIcon);
    return true;
}

// A barracks has no range to preview: the upgrade and sell icons and the rally flag only.
void UpdatePanleLayerWithFlag::addIcons() {
    showUpgradeAndSell();
    rallyIcon->setVisible(true);
    rallyIcon->listen();
}

// Leaves the range circles alone, since addIcons makes none here.
void UpdatePanleLayerWithFlag::onFirstTap(BaseBuildIcon* icon) {
    showTowerInfo();
    deselectAll();
    icon->setSelected();
}
