/*
 * Makes a priced icon with a fixed picture and price through initIcon, and names its picture only
 * when that has succeeded.
 */
#include "towers/UpdateIcon.h"

#include <new>

#include "engine/base/Autorelease.h"

namespace {
constexpr int kUpgradePicture = 5;
constexpr int kUpgradePrice = 70;
} // namespace

UpdateIcon* UpdateIcon::create() {
    return engine::autoreleased(new (std::nothrow) UpdateIcon(), &UpdateIcon::init);
}

bool UpdateIcon::init() {
    if (!initIcon(kUpgradePicture, kUpgradePrice)) return false;
    icon->setName("0005.png");
    return true;
}
