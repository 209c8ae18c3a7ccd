// The necromancer tower: its death knight at the post (healed when idle, replaced by the 10 s clock after
// its fall, moved by the rally point), the bolts that raise skeletons from the monsters they kill and only
// from those, the skeletons' fight and end, and the battle's mage towers that the bolt's bonus counts.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"

#include "frame/GameManager.h"
#include "frame/StarUpgrades.h"
#include "projectiles/MageBolt.h"
#include "projectiles/NecrBolt.h"
#include "tests/game/towers/SpecialFixture.h"
#include "towers/NecromancerTower.h"
#include "towers/SimpleMageTowerlvl1.h"
#include "towers/SimpleMageTowerlvl3.h"
#include "units/DeathKnight.h"
#include "units/Skeleton.h"

namespace {

using engine::Vec2;
using tower_testing::SpecialTest;

class NecromancerTowerTest : public SpecialTest {
protected:
    // A bolt of `damage` on the spot, already over `m`.
    // `bolt` on the spot with `damage`, already over `m`, and its strike.
    void strike(Bullet* bolt, BaseMonster* m, int damage) {
        ASSERT_NE(bolt, nullptr);
        bolt->setTargets(live());
        if (!bolt->getParent()) spot->addChild(bolt);
        bolt->setPosition(m->body->getPosition() - kSpotAt - Vec2(5, 5));
        bolt->setMaxForce(damage);
        bolt->shoot();
        step();
    }
    std::vector<Skeleton*> skeletons() const { return shots<Skeleton>(); }
};

TEST_F(NecromancerTowerTest, TheKnightKeepsItsPostIsHealedWhenIdleAndReplacedOnTheTenSecondClock) {
    auto* tower = place(NecromancerTower::create());
    EXPECT_EQ(playCount("sound/necromancer_taunt_ready.wav"), 1);
    EXPECT_EQ(playCount("sound/necromancer_taunt_dknight.wav"), 1);
    DeathKnight* first = tower->getDeathKnight();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), tower);
    EXPECT_EQ(first->getPosition(), Vec2(0, -40));
    EXPECT_FLOAT_EQ(first->getMaxHp(), 250);
    EXPECT_FLOAT_EQ(first->getForce(), 30);
    stepSeconds(1.5f);
    EXPECT_EQ(first->getState(), kSoldierIdle);
    first->setCurrHp(100);
    stepSeconds(8.6f); // the 10 s tick
    EXPECT_FLOAT_EQ(first->getCurrHp(), 250) << "an idle knight is healed";

    // A monster too strong for it: the knight falls and lies until the next tick.
    BaseMonster* brute = addMonster(first->mapPosition() + Vec2(20, 0), 100000);
    brute->setForce(300);
    stepSeconds(3.0f);
    ASSERT_TRUE(first->isDead());
    EXPECT_EQ(tower->getDeathKnight(), first);
    brute->removeFromParentAndCleanup(true);
    live()->clear();
    stepSeconds(7.5f); // past 20 s
    ASSERT_NE(tower->getDeathKnight(), first);
    EXPECT_FALSE(tower->getDeathKnight()->isDead());
    EXPECT_EQ(tower->getDeathKnight()->getPosition(), Vec2(0, -40)) << "born at the post";
    EXPECT_EQ(childrenOf<DeathKnight>(tower).size(), 1u);
}

TEST_F(NecromancerTowerTest, TheRallyPointMovesThePostAndAFallenKnightsReplacementAppearsThere) {
    auto* tower = place(NecromancerTower::create());
    stepSeconds(1.5f);
    tower->setRallyPoint(kSpotAt + Vec2(100, 0));
    EXPECT_EQ(playCount("sound/necromancer_deathknight_taunt_2.wav"), 1);
    const Vec2 post = tower->getDeathKnight()->getLocation();
    EXPECT_EQ(tower->soldierPointToMap(post), kSpotAt + Vec2(100, 0));
    stepSeconds(3.0f);
    EXPECT_LT(tower->getDeathKnight()->mapPosition().distance(kSpotAt + Vec2(100, 0)), 1.0f) << "it walked there";
}

TEST_F(NecromancerTowerTest, OnlyKillsByItsBoltsRaiseSkeletonsWhereTheMonstersFell) {
    auto* tower = place(NecromancerTower::create());
    BaseMonster* survivor = addMonster(kSpotAt + Vec2(50, 50), 72.1f);
    strike(tower->MageTowerBullet(), survivor, 80);
    EXPECT_NEAR(survivor->getCurrHp(), 0.1f, 1e-3);
    EXPECT_TRUE(skeletons().empty());

    BaseMonster* byMage = addMonster(kSpotAt + Vec2(-50, 50), 10);
    strike(MageBolt::create(), byMage, 80);
    EXPECT_EQ(byMage->getState(), kStateDead);
    EXPECT_TRUE(skeletons().empty()) << "a plain mage bolt raises nothing";

    BaseMonster* victim = addMonster(kSpotAt + Vec2(60, -30), 72);
    const Vec2 fell = victim->body->getPosition();
    strike(tower->MageTowerBullet(), victim, 80);
    EXPECT_EQ(victim->getState(), kStateDead);
    ASSERT_EQ(skeletons().size(), 1u);
    Skeleton* risen = skeletons()[0];
    EXPECT_EQ(risen->mapPosition(), fell);
    EXPECT_FLOAT_EQ(risen->getMaxHp(), 50);
    EXPECT_FLOAT_EQ(risen->getForce(), 5);
}

TEST_F(NecromancerTowerTest, ASkeletonFightsFromWhereItRoseAndIsGoneOnceItHasDied) {
    engine::RefPtr<Skeleton> skeleton(Skeleton::createSkeleton(Vec2(0, 0)));
    spot->addChild(skeleton.get());
    engine::RefPtr<BaseMonster> prey(addMonster(kSpotAt + Vec2(20, 0), 35));
    prey->setForce(0);
    stepSeconds(0.95f);
    EXPECT_FALSE(prey->getIsAttacking()) << "the first look comes 1 s after the birth";
    stepSeconds(0.1f);
    EXPECT_TRUE(prey->isEngagedBy(skeleton.get()));
    stepSeconds(8.5f); // the run and seven blows of 5
    EXPECT_EQ(prey->getState(), kStateDead);

    BaseMonster* brute = addMonster(kSpotAt + Vec2(20, 10), 100000);
    brute->setForce(100);
    stepSeconds(1.5f);
    EXPECT_TRUE(skeleton->isDead());
    EXPECT_EQ(skeletons().size(), 1u);
    stepSeconds(2.0f); // its death (0.76 s) and fade (1 s)
    EXPECT_TRUE(skeletons().empty());
    EXPECT_EQ(skeleton->getParent(), nullptr);
    EXPECT_FALSE(brute->getIsAttacking()) << "its monster walks on";
}

TEST_F(NecromancerTowerTest, TheBoltsBonusCountsEachLiveMageLineTowerOnce) {
    buyUpgrade(4, star_upgrades::kMages);
    auto& mages = map->mageTowers;
    // One tower upgraded to the necromancer through every level counts once.
    place(SimpleMageTowerlvl1::create())->updateTower();
    ASSERT_TRUE(dynamic_cast<BaseTower*>(towerOn(spot))->updateTower());
    ASSERT_TRUE(dynamic_cast<BaseTower*>(towerOn(spot))->update1());
    auto* necromancer = dynamic_cast<NecromancerTower*>(towerOn(spot));
    ASSERT_NE(necromancer, nullptr);
    EXPECT_EQ(mages.size(), 1u);
    // The tower's own bolt counts the battle's mage towers when it strikes.
    auto* bolt = dynamic_cast<NecrBolt*>(necromancer->MageTowerBullet());
    ASSERT_NE(bolt, nullptr);
    bolt->setMaxForce(80);
    EXPECT_EQ(bolt->raisedDamage(), 80 + 13) << "alone: no count bonus";
    murn::Terrain* other = addSpot(3, kSpotAt + Vec2(300, 0));
    auto* mage = placeOn(other, SimpleMageTowerlvl3::create());
    EXPECT_EQ(mages.size(), 2u);
    EXPECT_EQ(bolt->raisedDamage(), 80 + 13 + 14);
    mage->sellTower();
    EXPECT_EQ(mages.size(), 1u);
    EXPECT_EQ(bolt->raisedDamage(), 80 + 13);
}

} // namespace
