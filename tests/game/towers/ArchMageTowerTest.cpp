// The arch mage tower: the store of up to three charged bolts that go with the next shot, the shot that
// neither fires nor charges at a dead target, the whirlwind every 7 s on the last shot's target, the
// whirlwind's own choice and strikes, and the sale that takes the stored bolts and the list place with it.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "projectiles/ArchMageBolt.h"
#include "projectiles/Twister.h"
#include "tests/game/towers/SpecialFixture.h"
#include "towers/ArchMageTower.h"

namespace {

using engine::Vec2;
using tower_testing::SpecialTest;

class ArchMageTowerTest : public SpecialTest {};

TEST_F(ArchMageTowerTest, TicksWithoutATargetFillTheStoreAndTheNextShotSendsItAllWithAFreshBolt) {
    auto* tower = place(ArchMageTower::create());
    EXPECT_EQ(playCount("sound/archmage_taunt_ready.wav"), 1);
    EXPECT_EQ(map->mageTowers.size(), 1u);
    stepSeconds(6.05f);
    EXPECT_EQ(tower->storedCount(), 3);
    EXPECT_EQ(playCount("sound/archmage_precharge.wav"), 3);
    stepSeconds(2.0f);
    EXPECT_EQ(playCount("sound/archmage_precharge.wav"), 3) << "a full store charges nothing";
    for (int place = 0; place < 3; ++place) {
        ASSERT_NE(tower->storedBolt(place), nullptr);
        EXPECT_EQ(tower->storedBolt(place)->getMaxForce(), 100);
        EXPECT_EQ(tower->storedBolt(place)->getPosition(), ArchMageTower::storePlace(place)) << place;
    }
    EXPECT_EQ(ArchMageTower::storePlace(1), Vec2(0, 75));

    BaseMonster* m = addMonster(kSpotAt + Vec2(60, -80), 1000);
    stepSeconds(2.0f); // the tick at 10 s
    EXPECT_EQ(tower->storedCount(), 0);
    EXPECT_EQ(shots<ArchMageBolt>().size(), 4u);
    stepSeconds(0.55f);
    // Four hits, 100 + 100 + 100 + 80, each less the resistance of 10 %.
    EXPECT_NEAR(m->getCurrHp(), 1000 - 380 * 0.9f, 1e-3);
    EXPECT_TRUE(shots<ArchMageBolt>().empty());
}

TEST_F(ArchMageTowerTest, ADeadTargetDrawsNeitherAShotNorACharge) {
    auto* tower = place(ArchMageTower::create());
    BaseMonster* m = addMonster(kSpotAt + Vec2(60, -80), 1000);
    m->setCurrHp(0);
    stepSeconds(2.05f);
    EXPECT_EQ(tower->storedCount(), 0);
    EXPECT_TRUE(shots<ArchMageBolt>().empty());
}

TEST_F(ArchMageTowerTest, TheWhirlwindRisesEverySevenSecondsOnTheLastShotsLivingTarget) {
    auto* tower = place(ArchMageTower::create());
    BaseMonster* m = addMonster(kSpotAt + Vec2(100, 0), 100000);
    stepSeconds(6.9f);
    EXPECT_TRUE(shots<Twister>().empty());
    // It follows the monster even out of range: the last shot found it.
    m->body->setPosition(kSpotAt + Vec2(300, 0));
    stepSeconds(0.2f);
    auto twisters = shots<Twister>();
    ASSERT_EQ(twisters.size(), 1u);
    EXPECT_EQ(twisters[0]->getMaxForce(), 20);
    EXPECT_EQ(twisters[0]->getLocalZOrder(), ArchMageTower::kTwisterZ);
    EXPECT_EQ(twisters[0]->getPosition(), Vec2(300, 0));
    // The tick at 8 s finds nothing in range: no whirlwind at 14 s.
    stepSeconds(7.0f);
    EXPECT_TRUE(shots<Twister>().empty()) << "the first has ended and no second rose";
    (void)tower;
}

TEST_F(ArchMageTowerTest, TheWhirlwindFollowsTheNearestWholeStepAndStrikesWhatItTouches) {
    Twister* twister = Twister::create();
    twister->setTargets(live());
    spot->addChild(twister);
    BaseMonster* a = addMonster(kSpotAt + Vec2(120.7f, 0), 1000);
    BaseMonster* b = addMonster(kSpotAt + Vec2(0, 120.3f), 1000);
    twister->checkNearestMonster();
    EXPECT_EQ(twister->getNearestMonster(), a) << "a best of 120 does not beat 120.3";
    BaseMonster* c = addMonster(kSpotAt + Vec2(-119.9f, 0), 1000);
    twister->checkNearestMonster();
    EXPECT_EQ(twister->getNearestMonster(), c);
    live()->clear();
    addMonster(kSpotAt + Vec2(500, 0), 1000);
    twister->checkNearestMonster();
    EXPECT_EQ(twister->getNearestMonster(), nullptr) << "500 away is never followed";
    (void)b;

    // The whirlwind stands on a monster and strikes it every 0.5 s for 20 less the resistance. Its hit
    // rectangle starts at its map position (the picture is centred there), so the monster stands up and right.
    live()->clear();
    twister->setPosition(Vec2(0, 0));
    BaseMonster* under = addMonster(kSpotAt, 1000);
    under->body->setPosition(twister->mapPosition() + Vec2(10, 10));
    twister->setMaxForce(20);
    twister->round();
    stepSeconds(0.4f + 1.05f); // the opening, then two strikes
    EXPECT_NEAR(under->getCurrHp(), 1000 - 2 * 18, 1e-3);
    stepSeconds(5.0f);
    EXPECT_TRUE(shots<Twister>().empty()) << "gone after its five seconds";
    const float left = under->getCurrHp();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(under->getCurrHp(), left);
}

TEST_F(ArchMageTowerTest, TheBoltStrikesEvenAMonsterTowersMayNotTarget) {
    BaseMonster* m = addMonster(kSpotAt + Vec2(10, 45), 100);
    m->setAttackByTower(false);
    ArchMageBolt* bolt = ArchMageBolt::create();
    bolt->setTargets(live());
    spot->addChild(bolt);
    bolt->setPosition(Vec2(0, 40));
    bolt->setMaxForce(80);
    bolt->shoot();
    step();
    EXPECT_NEAR(m->getCurrHp(), 100 - 72, 1e-3);
}

TEST_F(ArchMageTowerTest, TheSaleTakesTheStoredBoltsAndTheListPlace) {
    auto* tower = place(ArchMageTower::create());
    stepSeconds(4.05f);
    ASSERT_EQ(tower->storedCount(), 2);
    tower->sellTower();
    step();
    EXPECT_TRUE(shots<ArchMageBolt>().empty());
    EXPECT_TRUE(map->mageTowers.empty());
    EXPECT_EQ(map->removedInfo, 1) << "the information bar goes too";
    EXPECT_TRUE(spot->getTerrainImage()->isVisible());
}

} // namespace
