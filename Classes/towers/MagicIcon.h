#pragma once
// A priced icon preset to the mage line's picture and price (100). Kept for panels that want it; the ring
// makes its mage icon from the general priced icon.
#include "towers/BaseBuildIcon.h"

class MagicIcon : public BaseBuildIcon {
public:
    static MagicIcon* create();
    bool init() override;

protected:
    MagicIcon() = default;
};
