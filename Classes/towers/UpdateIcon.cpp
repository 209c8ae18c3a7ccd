#include "towers/UpdateIcon.h"

#include <new>

namespace {
constexpr int kUpgradePicture = 5;
constexpr int kUpgradePrice = 70;
} // namespace

UpdateIcon* UpdateIcon::create() {
    auto* icon = new (std::nothrow) UpdateIcon();
    if (icon && icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool UpdateIcon::init() {
    if (!initIcon(kUpgradePicture, kUpgradePrice)) return false;
    icon->setName("0005.png");
    return true;
}
