#pragma once
// The level-1 artillery tower: built from the ring, 0.5 s of construction, then bombs of kind 1 on the 3 s
// cycle.
#include "towers/BaseArtilleryTower.h"

class SimpleArtilleryTowerlvl1 : public BaseArtilleryTower {
public:
    static constexpr float kBuildSeconds = 0.5f;

    static SimpleArtilleryTowerlvl1* create();
    bool init() override;

    void buildingAnimation();
    void buildingSmokeAnimation(float dt);

protected:
    SimpleArtilleryTowerlvl1() = default;
};
