#pragma once
// The level-1 mage tower: built from the ring, 0.5 s of construction, then bolts of 15 every 2 s; the first
// bolt leaves 2.5 s after it was built.
#include "towers/BaseMageTower.h"

class SimpleMageTowerlvl1 : public BaseMageTower {
public:
    static constexpr float kBuildSeconds = 0.5f;

    static SimpleMageTowerlvl1* create();
    bool init() override;

    Bullet* MageTowerBullet() override;

    void buildingAnimation();
    void buildingSmokeAnimation(float dt);

protected:
    SimpleMageTowerlvl1() = default;
};
