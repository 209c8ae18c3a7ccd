// The reinforcement soldiers: their numbers by tier, melee on the road, the bow of the top tier (and what
// it may not turn into melee), arrows that outlive their soldier, and the soldier leaving when it dies.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/SceneDump.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"
#include "frame/StarUpgrades.h"
#include "tests/game/towers/TowerFixture.h"
#include "units/ReinforceSoldier1.h"
#include "units/ReinforceSoldier2.h"

namespace {

using engine::Vec2;

class ReinforceSoldierTest : public tower_testing::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        MyAnimation::getInstance()->init();
    }
    ReinforceSoldier* drop(Vec2 at, int tier, bool second = false) {
        ReinforceSoldier* soldier =
            second ? static_cast<ReinforceSoldier*>(ReinforceSoldier2::createReinforceSoldier(at, "unit"))
                   : ReinforceSoldier1::createReinforceSoldier(at, "unit");
        soldier->applyTier(tier);
        map->addChild(soldier);
        return soldier;
    }
    size_t arrowsOnMap() const { return engine::SceneDump::findByClass(map, "Arrow").size(); }
};

TEST_F(ReinforceSoldierTest, TiersRaiseHitPointsForceAndArmour) {
    struct Case {
        int tier;
        float hp, force, armour;
    };
    const Case cases[] = {{0, 80, 10, 0},   {1, 110, 15, 0},  {2, 180, 15, 25}, {3, 180, 30, 25},
                          {4, 280, 37, 25}, {5, 280, 37, 25}, {9, 280, 37, 25}, {-3, 80, 10, 0}};
    for (const Case& c : cases) {
        ReinforceSoldier* s = drop(Vec2(100, 100), c.tier);
        EXPECT_FLOAT_EQ(s->getMaxHp(), c.hp) << c.tier;
        EXPECT_FLOAT_EQ(s->getCurrHp(), c.hp) << c.tier << ": lands whole";
        EXPECT_FLOAT_EQ(s->getForce(), c.force) << c.tier;
        EXPECT_FLOAT_EQ(s->getArmor(), c.armour) << c.tier;
        EXPECT_EQ(s->getName(), "unit");
    }
}

TEST_F(ReinforceSoldierTest, FightsTheMonsterItMeetsAndWalksBackAfterTheKill) {
    ReinforceSoldier* s = drop(Vec2(300, 200), 0);
    engine::RefPtr<BaseMonster> m(addMonster(Vec2(330, 200), 25, 0));
    stepSeconds(1.1f);
    EXPECT_TRUE(m->getIsAttacking());
    stepSeconds(3.5f);
    EXPECT_EQ(m->getState(), kStateDead);
    stepSeconds(2.0f);
    EXPECT_EQ(s->getPosition(), Vec2(300, 200));
}

TEST_F(ReinforceSoldierTest, TopTierShootsBetween50And160AndNeverPullsAFlyerIntoMelee) {
    buyUpgrade(3, star_upgrades::kArchers);
    ReinforceSoldier* s = drop(Vec2(300, 200), 5);
    BaseMonster* edge = addMonster(Vec2(300 + 160, 200), 500, 0);
    BaseMonster* flyer = addMonster(Vec2(300, 200 + 100), 500, 0);
    flyer->setAttackBySoldier(false);
    stepSeconds(1.1f + 1.0f + 0.6f); // search, the bow's first tick, the flight
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 500) << "160 away is out of the bow's window";
    EXPECT_FLOAT_EQ(flyer->getCurrHp(), 500 - 32) << "force 37 - 5, whatever the archers' upgrades";
    // The flyer comes close: it is still shot, never held.
    flyer->body->setPosition(Vec2(300, 230));
    stepSeconds(3);
    EXPECT_FALSE(flyer->getIsAttacking());
    EXPECT_EQ(s->getNearestMonster(), nullptr);
}

TEST_F(ReinforceSoldierTest, ArrowsInFlightOutliveTheSoldierThatFallsAndTheSoldierLeaves) {
    ReinforceSoldier* s = drop(Vec2(300, 200), 5);
    BaseMonster* far = addMonster(Vec2(400, 200), 500, 0);
    stepSeconds(2.05f); // the first arrow is in the air
    ASSERT_EQ(arrowsOnMap(), 1u);
    // A monster strikes it down in melee.
    BaseMonster* brute = addMonster(Vec2(310, 200), 5000, 0);
    brute->setForce(1000);
    // First in the live list, so the next search takes it into melee.
    live()->clear();
    live()->add(brute);
    live()->add(far);
    s->setCurrHp(1);
    stepSeconds(0.6f);
    EXPECT_LT(far->getCurrHp(), 500) << "the arrow landed";
    stepSeconds(3);
    EXPECT_TRUE(engine::SceneDump::findByClass(map, "ReinforceSoldier1").empty()) << "gone after its fade";
    EXPECT_FALSE(brute->getIsAttacking()) << "its monster was let go";
}

} // namespace
