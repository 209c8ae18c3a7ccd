#pragma once
// The level-1 archer tower: half a second of construction, then two archers shooting arrows of 8.
#include "towers/BaseArrowTower.h"

class SimpleArrowTowerlvl1 : public BaseArrowTower {
public:
    static constexpr float kBuildSeconds = 0.5f;

    static SimpleArrowTowerlvl1* create();
    bool init() override;

    bool isUnderConstruction() const { return !towerSprite; }

protected:
    SimpleArrowTowerlvl1() = default;
    void buildingAnimation();
    void buildingSmokeAnimation(float dt);
};
