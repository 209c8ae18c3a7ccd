#pragma once
// The level-3 mage tower: ready at once, bolts of 60 every 2 s. Its panel offers the necromancer and the arch mage.
#include "towers/BaseMageTower.h"

class SimpleMageTowerlvl3 : public BaseMageTower {
public:
    static SimpleMageTowerlvl3* create();
    bool init() override;

    Bullet* MageTowerBullet() override;

protected:
    SimpleMageTowerlvl3() = default;
};
