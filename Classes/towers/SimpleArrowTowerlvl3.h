#pragma once
// The level-3 archer tower: arrows of 16; its panel offers the crossbow and the totem specialisations.
#include "towers/BaseArrowTower.h"

class SimpleArrowTowerlvl3 : public BaseArrowTower {
public:
    static SimpleArrowTowerlvl3* create();
    bool init() override;

protected:
    SimpleArrowTowerlvl3() = default;
};
