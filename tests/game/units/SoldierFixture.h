#pragma once
// Soldiers on a bare map: the tower fixture's battlefield with the monster art, soldiers standing at their
// rally points, and monsters that stand still or walk a straight road.
#include "monsters/BaseMonster.h"
#include "tests/game/towers/TowerFixture.h"
#include "units/BarrackSoldier.h"

namespace soldier_testing {

class SoldierTest : public tower_testing::TowerTest {
protected:
    void SetUp() override;

    // A soldier of a level-`level` barracks standing at `at` (map points); its first look is 1 s later.
    BarrackSoldier* soldierAt(engine::Vec2 at, int level = 1);
    // Puts a made soldier on the map at `at` and starts it there.
    template <typename T> T* standAt(T* soldier, engine::Vec2 at) {
        soldier->setPosition(at);
        soldier->setLocation(at);
        map->addChild(soldier, 20);
        soldier->runToLocation(at);
        return soldier;
    }
    // A thug (35 hit points, force 8, 40 points a second) walking right from `from` along a long road.
    BaseMonster* addWalker(engine::Vec2 from);
    static engine::Vec2 bodyAt(const BaseMonster* monster) { return monster->body->getPosition(); }
};

} // namespace soldier_testing
