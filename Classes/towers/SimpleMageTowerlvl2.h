#pragma once
// The level-2 mage tower: ready at once, bolts of 30 every 2 s.
#include "towers/BaseMageTower.h"

class SimpleMageTowerlvl2 : public BaseMageTower {
public:
    static SimpleMageTowerlvl2* create();
    bool init() override;

    Bullet* MageTowerBullet() override;

protected:
    SimpleMageTowerlvl2() = default;
};
