#pragma once
// The tower test spot with the named animations of the four specialisations of the mage and artillery lines
// (earthquake, mechs, arch mage, necromancer) and of their units loaded.
#include "frame/MyAnimation.h"
#include "tests/game/towers/LineFixture.h"

namespace tower_testing {

class SpecialTest : public LineTest {
protected:
    void SetUp() override {
        LineTest::SetUp();
        MyAnimation* animations = MyAnimation::getInstance();
        animations->init_ArchMageTower();
        animations->init_earthquakeTower();
        animations->init_NecromancerTower();
        animations->init_mechsTower();
    }
};

} // namespace tower_testing
