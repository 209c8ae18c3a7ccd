// Soldiers against the monsters with behaviour of their own: the burrowing Tremor surfaces while a soldier
// fights it and burrows again when it is let go; the flying wasps walk past soldiers untouched.
#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "frame/GameManager.h"
#include "monsters/MonsterFactory.h"
#include "monsters/Tremor.h"
#include "monsters/WaspHornet.h"
#include "monsters/WaspQueen.h"
#include "tests/game/units/SoldierFixture.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "units/BarrackSoldier.h"

namespace {

using engine::Vec2;
using soldier_testing::SoldierTest;

const Vec2 kPost(400, 300);

class SpecialMonsterFightTest : public SoldierTest {
protected:
    // Puts a monster on a straight road to the right, both on the map and in the live list where
    // soldiers look for targets. An unknown code returns null before anything is added, so callers
    // assert on the result first.
    BaseMonster* walker(int code, Vec2 from) {
        BaseMonster* monster = MonsterFactory::createByCode(code, {from, from + Vec2(2000, 0)});
        if (!monster) return nullptr;
        map->addChild(monster, 10);
        live()->add(monster);
        return monster;
    }
    // The bar is shown and hidden through its parent node, so visibility is read there.
    static bool barShown(const BaseMonster* m) { return m->getHpBar()->getParent()->isVisible(); }
};

TEST_F(SpecialMonsterFightTest, TremorSurfacesWhileASoldierFightsItAndBurrowsWhenLetGo) {
    BaseMonster* tremor = walker(Tremor::kWaveCode, kPost + Vec2(-45, 0));
    ASSERT_NE(tremor, nullptr);
    BarrackSoldier* soldier = soldierAt(kPost);
    auto* tower = placeOn(addSpot(2, kPost + Vec2(0, 60)), SimpleArrowTowerlvl1::create());
    step();
    EXPECT_FALSE(tremor->getAttackByTower());
    EXPECT_FALSE(barShown(tremor));
    tower->checkNearestMonster();
    EXPECT_EQ(tower->getNearestMonster(), nullptr);
    // The soldier first looks for a monster 1 s after it is placed, so the checks above see the
    // tremor before any fight.
    stepSeconds(1.0f);
    ASSERT_EQ(soldier->getNearestMonster(), tremor);
    stepSeconds(1.5f);
    // Either facing will do, since the side the tremor fights from is not what is tested.
    EXPECT_TRUE(tremor->getState() == kStateFight || tremor->getState() == kStateFightMirrored);
    EXPECT_TRUE(tremor->getAttackByTower());
    EXPECT_TRUE(barShown(tremor));
    tower->checkNearestMonster();
    EXPECT_EQ(tower->getNearestMonster(), tremor);

    soldier->releaseMonster();
    step(2);
    EXPECT_FALSE(tremor->getIsAttacking());
    EXPECT_FALSE(tremor->getAttackByTower());
    EXPECT_FALSE(barShown(tremor));
}

TEST_F(SpecialMonsterFightTest, WaspsFlyPastSoldiersUntouched) {
    for (int code : {WaspHornet::kWaveCode, WaspQueen::kWaveCode}) {
        SCOPED_TRACE(code);
        BaseMonster* wasp = walker(code, kPost + Vec2(-45, 0));
        ASSERT_NE(wasp, nullptr);
        BarrackSoldier* soldier = soldierAt(kPost + Vec2(0, 5));
        // 180 single frames with a check after each: a brief hold that ended before the last frame
        // would still fail.
        for (int frame = 0; frame < 60 * 3; ++frame) {
            step();
            ASSERT_FALSE(wasp->getIsAttacking());
            ASSERT_EQ(soldier->getNearestMonster(), nullptr);
        }
        // The next code starts at the same post, so the first soldier and wasp must be gone from
        // both map and live list.
        soldier->removeFromParent();
        live()->remove(wasp);
        wasp->removeFromParent();
    }
}

} // namespace
