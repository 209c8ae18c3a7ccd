#pragma once
// A priced icon preset to the upgrade picture and the price 70 (stored as its type and price too). The
// upgrade panels use the general priced icon with the tower's own price instead.
#include "towers/BaseBuildIcon.h"

class UpdateIcon : public BaseBuildIcon {
public:
    static UpdateIcon* create();
    bool init() override;

protected:
    UpdateIcon() = default;
};
