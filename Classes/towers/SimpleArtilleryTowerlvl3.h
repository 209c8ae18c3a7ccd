#pragma once
// The level-3 artillery tower: ready at once, bombs of kind 3 on the 3 s cycle. Its panel offers the earthquake and
// mechs towers.
#include "towers/BaseArtilleryTower.h"

class SimpleArtilleryTowerlvl3 : public BaseArtilleryTower {
public:
    static SimpleArtilleryTowerlvl3* create();
    bool init() override;

protected:
    SimpleArtilleryTowerlvl3() = default;
};
