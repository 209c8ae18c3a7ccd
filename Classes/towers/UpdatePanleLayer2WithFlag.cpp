#include "towers/UpdatePanleLayer2WithFlag.h"

#include <new>

#include "engine/base/Autorelease.h"
#include "towers/BaseBuildIcon.h"
#include "towers/RallyFlagIcon.h"
#include "towers/TowerType.h"

UpdatePanleLayer2WithFlag* UpdatePanleLayer2WithFlag::createPanle(int firstIcon, int secondIcon, int firstPrice,
                                                                  int secondPrice) {
    return engine::autoreleased(new (std::nothrow) UpdatePanleLayer2WithFlag(),
                                &UpdatePanleLayer2WithFlag::initWithIcons, firstIcon, secondIcon, firstPrice,
                                secondPrice);
}

bool UpdatePanleLayer2WithFlag::addOwnIcons(const engine::Size& ring) {
    rallyIcon = RallyFlagIcon::create(this);
    if (!rallyIcon) return false;
    rallyIcon->setPosition(engine::Vec2(ring.width / 4 + 15, -ring.height / 3 + 5));
    rallyIcon->setTag(kRallyTag);
    rallyIcon->setVisible(false);
    addChild(rallyIcon);
    rallyIcon->listen();
    return true;
}

// Both locks stand at the top of the ring, not over the choices.
engine::Vec2 UpdatePanleLayer2WithFlag::lockPosition(const engine::Vec2&) const {
    return engine::Vec2(0, ringSize().height / 2);
}

// A barracks has no range to preview: the choices, sell and the rally flag only.
void UpdatePanleLayer2WithFlag::addIcons() {
    rallyIcon->setVisible(true);
    showChoicesAndSell();
}

void UpdatePanleLayer2WithFlag::onFirstTap(BaseBuildIcon* icon) {
    deselectAll();
    icon->setSelected();
    if (icon->getTag() == kFirstTag) showInfo(kAssassin);
    if (icon->getTag() == kSecondTag) showInfo(kTemplar);
}

// The information bar of the choice stays up after it is carried out.
void UpdatePanleLayer2WithFlag::onSecondTap(BaseBuildIcon* icon) {
    carryOut(icon);
}
