// The barracks soldier's numbers by level and upgrade, and the dodge and regeneration of its star upgrades.
#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "tests/game/units/SoldierFixture.h"
#include "units/BarrackSoldier.h"
#include "units/SoldierStats.h"

namespace {

using engine::Vec2;
using soldier_testing::SoldierTest;

// Places soldiers at this post, alone or with a monster 30 to the right, lets time run and reads
// their hit points, force and log lines. Star upgrades are bought before the soldiers they should
// affect are created. The monsters get far more hit points than a soldier can take off during the
// test, so the fight lasts as long as the clock needs.
const Vec2 kPost(400, 300);

TEST_F(SoldierTest, NewSoldiersHaveFiftyHitPointsAndUpgradedOnesTheLevelsNumbers) {
    struct Case {
        int level;
        bool stance;
        float newForce;
        float upgradedHp;
        float upgradedForce;
    };
    // Once bought, "DEFENSIVE STANCE" stays bought for the cases after it.
    const Case cases[] = {{2, false, 6, 80, 8}, {3, false, 9, 120, 12}, {2, true, 6, 105, 8}, {3, true, 9, 145, 12}};
    for (const Case& c : cases) {
        if (c.stance) buyUpgrade(barracks_upgrades::kDefensiveStance, barracks_upgrades::kColumn);
        // A new soldier takes only his force from the level: his hit points stay at 50, with or
        // without the stance.
        BarrackSoldier* fresh = soldierAt(kPost, c.level);
        EXPECT_FLOAT_EQ(fresh->getMaxHp(), 50);
        EXPECT_FLOAT_EQ(fresh->getCurrHp(), 50);
        EXPECT_FLOAT_EQ(fresh->getForce(), c.newForce);

        // Starts one level lower so that updateSoldier makes the step under test. The stance adds
        // 25 to the maximum there: 80 becomes 105 and 120 becomes 145.
        BarrackSoldier* upgraded = soldierAt(kPost, c.level - 1);
        // Wounds him first, since healing wouldn't show on a soldier at full strength.
        upgraded->setCurrHp(10);
        upgraded->updateSoldier(c.level);
        EXPECT_EQ(upgraded->getLevel(), c.level);
        EXPECT_FLOAT_EQ(upgraded->getMaxHp(), c.upgradedHp);
        EXPECT_FLOAT_EQ(upgraded->getCurrHp(), c.upgradedHp) << "healed to the new maximum";
        EXPECT_FLOAT_EQ(upgraded->getForce(), c.upgradedForce);
        EXPECT_FLOAT_EQ(upgraded->getHpBar()->getPercentage(), 100);
    }
}

TEST_F(SoldierTest, ADeadSoldierStaysDeadThroughABarracksUpgrade) {
    addMonster(kPost + Vec2(30, 0), 1000);
    BarrackSoldier* soldier = soldierAt(kPost);
    // Few enough hit points for the monster to kill him within the next 1.5 s.
    soldier->setCurrHp(5);
    stepSeconds(1.5f);
    ASSERT_TRUE(soldier->isDead());
    soldier->updateSoldier(2);
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 0);
    EXPECT_TRUE(soldier->isDead());
    EXPECT_FALSE(soldier->getHpBarBg()->isVisible());
}

TEST_F(SoldierTest, VeteranSquadDrawsOneInFourAndADrawOfOneSparesTheBlow) {
    buyUpgrade(barracks_upgrades::kVeteranSquad, barracks_upgrades::kColumn);
    addMonster(kPost + Vec2(30, 0), 10000);
    BarrackSoldier* soldier = soldierAt(kPost);
    // Twenty blows of 8 take at most 160, so he survives the whole run and no draw is lost to his
    // death.
    soldier->setMaxHp(1000);
    soldier->setCurrHp(1000);
    // The first 1.1 s bring the two together, and the 20 s after that give one draw per second.
    stepSeconds(1.1f + 20);
    int draws = 0, spared = 0;
    for (const std::string& line : capturedLog()) {
        if (line.rfind("ostrakal: ran ", 0) != 0) continue;
        ++draws;
        spared += line == "ostrakal: ran 1" ? 1 : 0;
    }
    EXPECT_EQ(draws, 20);
    EXPECT_GT(spared, 0);
    // Ties the log to the damage: with 5 of 20 blows spared, 15 * 8 = 120 are lost and 880 remain.
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 1000 - 8.0f * (draws - spared));
}

TEST_F(SoldierTest, CourageRegainsAFifthOfAPointEachSecondOfFightingOnly) {
    buyUpgrade(barracks_upgrades::kCourage, barracks_upgrades::kColumn);
    BaseMonster* monster = addMonster(kPost + Vec2(30, 0), 10000);
    // A monster without force does no damage, so any change in hit points comes from the
    // regeneration.
    monster->setForce(0);
    BarrackSoldier* soldier = soldierAt(kPost);
    soldier->setCurrHp(40);
    stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 40) << "idle and walking soldiers regain nothing";
    // The first gain comes one second after the first exchange (at about 1.4 s).
    stepSeconds(0.6f);
    // At 2.5 s one second of fighting is complete, which gives a single gain of 0.2.
    EXPECT_NEAR(soldier->getCurrHp(), 40.2f, 1e-4);
    // A hundred more gains of 0.2 would add 20 and reach about 60, well past the maximum of 50, so
    // the cap is really tested.
    stepSeconds(100);
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 50) << "never above the maximum";
}

} // namespace
