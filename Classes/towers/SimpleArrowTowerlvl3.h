#pragma once
// The level-3 archer tower: arrows of 16; its panel offers the crossbow and the totem specialisations.
#include "towers/BaseArrowTower.h"

class SimpleArrowTowerlvl3 : public BaseArrowTower {
public:
    // The specialisation icons of its panel.
    static constexpr int kCrossbowIcon = 25;
    static constexpr int kTotemIcon = 26;

    static SimpleArrowTowerlvl3* create();
    bool init() override;

    Bullet* ArrowTowerBullet() override;
    void showUpdateMenu() override;
    // The crossbow and totem towers come with their own line; until then nothing is replaced.
    bool update1() override;
    bool update2() override;

protected:
    SimpleArrowTowerlvl3() = default;
};
