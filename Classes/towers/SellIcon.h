#pragma once
// The sale choice of a tower panel: selects like a priced icon but has no price and is always able.
#include "towers/BaseBuildIcon.h"

class SellIcon : public BaseBuildIcon {
public:
    static SellIcon* create();
    bool init() override;

    void setSelected() override;
    void setNotSelected() override;

protected:
    SellIcon() = default;
};
