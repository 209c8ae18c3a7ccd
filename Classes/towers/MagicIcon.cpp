/*
 * Makes a priced icon by passing type 3 and price 100 to the shared icon setup, then names its
 * picture.
 */
#include "towers/MagicIcon.h"

#include <new>

#include "engine/base/Autorelease.h"

namespace {
constexpr int kMagicType = 3;
constexpr int kMagicPrice = 100;
} // namespace

MagicIcon* MagicIcon::create() {
    return engine::autoreleased(new (std::nothrow) MagicIcon(), &MagicIcon::init);
}

bool MagicIcon::init() {
    if (!initIcon(kMagicType, kMagicPrice)) return false;
    icon->setName("0003.png");
    return true;
}
