#pragma once
// The level-2 archer tower: ready at once, arrows of 12.
#include "towers/BaseArrowTower.h"

class SimpleArrowTowerlvl2 : public BaseArrowTower {
public:
    static SimpleArrowTowerlvl2* create();
    bool init() override;

protected:
    SimpleArrowTowerlvl2() = default;
};
