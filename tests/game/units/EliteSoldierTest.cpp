// The assassin's and the templar's attack patterns, their gold per exchange and the templar's self-heal.
#include <gtest/gtest.h>

#include <vector>

#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "tests/game/units/SoldierFixture.h"
#include "units/Assassin.h"
#include "units/Templar.h"

namespace {

using engine::Vec2;
using soldier_testing::SoldierTest;

// Plays elite soldiers' fights one exchange at a time and compares each with a table of expected
// results. The helper fight() stands the soldier by a monster too strong to fall, waits out the
// search, then samples state and hit points on both sides after each one-second step. Results are
// matched by index, so the soldier must come to fight() fresh, with its attack pattern at the
// start.
const Vec2 kPost(400, 300);

struct Exchange {
    SoldierState state;
    float damage;
    float taken; // hit points the soldier lost (negative: healed)
};

class EliteSoldierTest : public SoldierTest {
protected:
    // Runs `n` exchanges of `soldier` with a strong monster of force 10 and records each.
    std::vector<Exchange> fight(EliteSoldier* soldier, int n) {
        BaseMonster* monster = addMonster(kPost + Vec2(30, 0), 10000);
        monster->setForce(10);
        standAt(soldier, kPost);
        // Overwrites the soldier's own hit points so that it survives the run, which is why the
        // tests read its maximum before they call fight().
        soldier->setMaxHp(1000);
        soldier->setCurrHp(1000);
        // Ends after the search but before the first blow, so that each later one-second step
        // holds exactly one exchange.
        stepSeconds(1.0f);
        EXPECT_EQ(soldier->getNearestMonster(), monster);
        std::vector<Exchange> out;
        const int gold = GameManager::getInstance()->getGold();
        for (int i = 0; i < n; ++i) {
            const float m = monster->getCurrHp(), s = soldier->getCurrHp();
            stepSeconds(1.0f);
            out.push_back({soldier->getState(), m - monster->getCurrHp(), s - soldier->getCurrHp()});
        }
        // Exchanges that deal no damage pay too: the templar's six, healing included, bring 30
        // gold.
        EXPECT_EQ(GameManager::getInstance()->getGold(), gold + 5 * n) << "5 gold for every exchange";
        return out;
    }
};

TEST_F(EliteSoldierTest, AssassinStrikesPlainThenSpinsThenStrikesHard) {
    Assassin* assassin = Assassin::createAssassin(kPost);
    ASSERT_NE(assassin, nullptr);
    EXPECT_FLOAT_EQ(assassin->getMaxHp(), 150);
    EXPECT_FLOAT_EQ(assassin->getForce(), 14);
    const std::vector<Exchange> got = fight(assassin, 4);
    // The pattern has three steps and the fourth exchange shows it starting again. The spin deals
    // the plain 14 but takes no blow in return, and the hard strike adds 30 to the force, 14 + 30
    // = 44.
    const Exchange want[] = {
        {kSoldierFighting, 14, 10}, {kSoldierSkill2, 14, 0}, {kSoldierSkill1, 44, 10}, {kSoldierFighting, 14, 10}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].state, want[i].state) << i;
        EXPECT_FLOAT_EQ(got[i].damage, want[i].damage) << i;
        EXPECT_FLOAT_EQ(got[i].taken, want[i].taken) << i;
    }
}

TEST_F(EliteSoldierTest, TemplarHealsFullyOnTheThirdExchangeOfFive) {
    Templar* templar = Templar::createTemplar(kPost);
    ASSERT_NE(templar, nullptr);
    EXPECT_FLOAT_EQ(templar->getMaxHp(), 200);
    EXPECT_FLOAT_EQ(templar->getForce(), 20);
    const std::vector<Exchange> got = fight(templar, 6);
    // Five steps, then the sixth exchange is the first of the next round, so two strikes of 20 +
    // 30 = 50 stand side by side. The heal shows as -20 because the first two exchanges cost 10
    // each and it fills up to the maximum. Over all six the soldier loses 50 - 20 = 30.
    const Exchange want[] = {{kSoldierSkill1, 50, 10},   {kSoldierFighting, 20, 10}, {kSoldierSkill2, 0, -20},
                             {kSoldierFighting, 20, 10}, {kSoldierSkill1, 50, 10},   {kSoldierSkill1, 50, 10}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].state, want[i].state) << i;
        EXPECT_FLOAT_EQ(got[i].damage, want[i].damage) << i;
        EXPECT_FLOAT_EQ(got[i].taken, want[i].taken) << i;
    }
    EXPECT_FLOAT_EQ(templar->getCurrHp(), 1000 - 30);
}

TEST_F(EliteSoldierTest, AnExchangeWithoutALivingMonsterEarnsNothing) {
    BaseMonster* monster = addMonster(kPost + Vec2(30, 0), 10);
    Assassin* assassin = standAt(Assassin::createAssassin(kPost), kPost);
    // No blow has fallen yet at 1.2 seconds; the assassin's first, of 14, would kill this monster
    // of 10 hit points.
    stepSeconds(1.2f);
    ASSERT_EQ(assassin->getNearestMonster(), monster);
    const int gold = GameManager::getInstance()->getGold();
    monster->death();
    // The death may pay gold of its own, so that amount is measured apart and whatever exceeds it
    // would be pay for an exchange.
    const int reward = GameManager::getInstance()->getGold() - gold;
    stepSeconds(1.0f);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold + reward);
    EXPECT_NE(assassin->getState(), kSoldierFighting) << "it went back to its post";
}

} // namespace
