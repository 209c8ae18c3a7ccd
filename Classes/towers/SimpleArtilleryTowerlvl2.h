#pragma once
// The level-2 artillery tower: ready at once, bombs of kind 2 on the 3 s cycle.
#include "towers/BaseArtilleryTower.h"

class SimpleArtilleryTowerlvl2 : public BaseArtilleryTower {
public:
    static SimpleArtilleryTowerlvl2* create();
    bool init() override;

protected:
    SimpleArtilleryTowerlvl2() = default;
};
