#include "towers/MagicIcon.h"

#include <new>

namespace {
constexpr int kMagicType = 3;
constexpr int kMagicPrice = 100;
} // namespace

MagicIcon* MagicIcon::create() {
    auto* icon = new (std::nothrow) MagicIcon();
    if (icon && icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool MagicIcon::init() {
    if (!initIcon(kMagicType, kMagicPrice)) return false;
    icon->setName("0003.png");
    return true;
}
