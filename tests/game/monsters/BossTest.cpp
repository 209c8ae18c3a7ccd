#include <vector>

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "monsters/Boss_Canibal.h"
#include "monsters/Boss_Efreeti.h"
#include "monsters/CanibalOffspring.h"
#include "monsters/Efreeti.h"
#include "tests/game/monsters/MonsterMapFixture.h"

using engine::Vec2;

namespace {

class BossTest : public MonsterMapTest {
protected:
    // Two roads of three paths each, 300 points long: four side paths.
    static MonsterRoutes routes(int points = 300, float spacing = 5) {
        MonsterRoutes table;
        for (int road = 0; road < 2; ++road) {
            table.emplace_back();
            for (int path = 0; path < 3; ++path)
                table.back().push_back(line(100.0f + 40.0f * static_cast<float>(road * 3 + path), points, spacing));
        }
        return table;
    }
    // Minions called so far: on the map, walking or gone through the exit.
    template <class Minion> int count() const {
        int n = 0;
        for (engine::Node* child : map->getChildren())
            if (dynamic_cast<Minion*>(child)) ++n;
        return n;
    }
};

#define STEP_UNTIL(cond, seconds)                                                                                      \
    for (int frame_ = 0; frame_ < static_cast<int>((seconds)*60) && !(cond); ++frame_)                                 \
    step()

TEST_F(BossTest, GenieClapsThreeTimesCallingAGenieOnEverySidePath) {
    const MonsterRoutes table = routes();
    Boss_Efreeti* boss = add(Boss_Efreeti::createMonster(table[0][0], table));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getMaxHp(), 5550);
    EXPECT_EQ(boss->getMonsterType(), 11);
    ASSERT_NE(boss->getCloud(), nullptr);
    EXPECT_EQ(boss->getCloud()->getParent(), boss->body);

    stepSeconds(4.9f);
    EXPECT_FALSE(boss->isSkillRunning());
    STEP_UNTIL(boss->isSkillRunning(), 0.3f);
    ASSERT_TRUE(boss->isSkillRunning());
    // Stopped, held by nobody but not to be taken, and still a target.
    const Vec2 at = boss->body->getPosition();
    EXPECT_TRUE(boss->getIsAttacking());
    EXPECT_TRUE(boss->getAttackByTower());
    engine::Node* unit = engine::Node::create();
    map->addChild(unit);
    EXPECT_FALSE(boss->engage(unit));
    const int index = boss->getPointIndex();
    STEP_UNTIL(!boss->isSkillRunning(), 10);
    EXPECT_EQ(boss->body->getPosition(), at);
    EXPECT_EQ(count<Efreeti>(), 4);
    for (BaseMonster* m : live()->members()) {
        if (!dynamic_cast<Efreeti*>(m)) continue;
        // Placed on its start point, ten ahead of the boss, and walking from there.
        EXPECT_EQ(m->getPointIndex(), index + Efreeti::kStartOffset + 1);
        EXPECT_NE(m->getPointsVector(), table[0][0]);
        EXPECT_NE(m->getPointsVector(), table[1][0]);
    }
    EXPECT_FALSE(boss->getIsAttacking());
    step(2);
    EXPECT_GT(boss->body->getPositionX(), at.x);

    // 25 and 45 s, then no more.
    stepSeconds(45);
    EXPECT_EQ(count<Efreeti>(), 12);
    stepSeconds(60);
    EXPECT_EQ(count<Efreeti>(), 12);
}

TEST_F(BossTest, AStunCannotCutTheClapShortAndAStunBeforeItEnds) {
    const MonsterRoutes table = routes();
    Boss_Efreeti* boss = add(Boss_Efreeti::createMonster(table[0][0], table));
    stepSeconds(4.5f);
    boss->stunned(3);
    ASSERT_EQ(boss->getState(), kStateHeld);
    STEP_UNTIL(boss->isSkillRunning(), 1);
    ASSERT_TRUE(boss->isSkillRunning());
    // The clap ended the stun; a new one is refused while it runs.
    EXPECT_EQ(boss->getStunMarker(), nullptr);
    boss->stunned(3);
    EXPECT_EQ(boss->getStunMarker(), nullptr);
    boss->frozen();
    EXPECT_EQ(boss->getFreezeMarker(), nullptr);
    STEP_UNTIL(!boss->isSkillRunning(), 10);
    EXPECT_EQ(count<Efreeti>(), 4);
    EXPECT_FALSE(boss->getIsAttacking());
    EXPECT_EQ(boss->getState(), kStateWalkRight);
    // Fightable again: a unit can hold it.
    engine::Node* unit = engine::Node::create();
    map->addChild(unit);
    EXPECT_TRUE(boss->engage(unit));
}

TEST_F(BossTest, ApeJumpsStompsFourTimesAndLandsFurtherOn) {
    const MonsterRoutes table = routes();
    // It walks the second road's main path; the second jump takes it to road 0, path 1.
    Boss_Canibal* ape = add(Boss_Canibal::createMonster(table[1][0], table));
    ASSERT_NE(ape, nullptr);
    EXPECT_EQ(ape->getMaxHp(), 9999);
    stepSeconds(19.9f);
    EXPECT_FALSE(ape->isSkillRunning());
    const int before = ape->getPointIndex();
    STEP_UNTIL(ape->isSkillRunning(), 0.3f);
    ASSERT_TRUE(ape->isSkillRunning());
    EXPECT_EQ(ape->getJumpCount(), 1);
    // 60 points on from where it was (its leg may have ended in the same frame).
    EXPECT_NEAR(ape->getPointIndex(), before + Boss_Canibal::kFirstJump, 1);
    EXPECT_EQ(ape->getLandingPoint(), table[1][0][static_cast<size_t>(ape->getPointIndex())]);
    // Untouchable from the wind-up to the end of the jump back.
    int frames = 0;
    while (ape->isSkillRunning() && frames++ < 60 * 30) {
        ASSERT_FALSE(ape->getAttackByTower());
        ASSERT_FALSE(ape->getAttackBySoldier());
        ASSERT_TRUE(ape->getIsAttacking());
        step();
    }
    EXPECT_FALSE(ape->isSkillRunning());
    EXPECT_EQ(count<CanibalOffspring>(), 16);
    for (BaseMonster* m : live()->members())
        if (dynamic_cast<CanibalOffspring*>(m)) {
            EXPECT_GE(m->getPointIndex(), before + 60);
        }
    EXPECT_TRUE(ape->getAttackByTower());
    EXPECT_TRUE(ape->getAttackBySoldier());
    EXPECT_FALSE(ape->getIsAttacking());
    EXPECT_EQ(ape->body->getPosition(), ape->getLandingPoint());

    // The second jump: road 0, path 1, index 100; the third comes back to the same point.
    STEP_UNTIL(ape->getJumpCount() == 2, 51);
    EXPECT_EQ(ape->getPointsVector(), table[0][1]);
    EXPECT_EQ(ape->getPointIndex(), Boss_Canibal::kSecondJump);
    const Vec2 second = ape->getLandingPoint();
    EXPECT_EQ(second, table[0][1][100]);
    STEP_UNTIL(ape->getJumpCount() == 3, 51);
    EXPECT_EQ(ape->getLandingPoint(), second);
    STEP_UNTIL(!ape->isSkillRunning(), 30);
    EXPECT_EQ(count<CanibalOffspring>(), 48);
    EXPECT_TRUE(ape->getAttackByTower());
    stepSeconds(60);
    EXPECT_EQ(ape->getJumpCount(), 3);
}

TEST_F(BossTest, IndicesOutsideShortPathsAreClampedAndShortSidePathsGetNoMinion) {
    // The ape's own path is 40 points long: its first jump would land at 60 or beyond.
    MonsterRoutes table = routes(40, 30);
    Boss_Canibal* ape = add(Boss_Canibal::createMonster(table[0][0], table));
    STEP_UNTIL(ape->isSkillRunning(), 21);
    ASSERT_TRUE(ape->isSkillRunning());
    EXPECT_EQ(ape->getPointIndex(), 39);
    EXPECT_EQ(ape->getLandingPoint(), table[0][0][39]);
    EXPECT_TRUE(logContains("the ape's first jump: index"));
    STEP_UNTIL(!ape->isSkillRunning(), 30);
    // No side path can start a minion at 39 or beyond with a leg after it.
    EXPECT_EQ(count<CanibalOffspring>(), 0);
    EXPECT_TRUE(logContains("no minion on road 0 path 1"));

    // A new genie (index 1) starts its genies at 11: inside a path of 40 points, not on one of 12.
    live()->clear();
    Boss_Efreeti* genie = add(Boss_Efreeti::createMonster(table[0][0], table));
    genie->setPaths({{table[0][0], line(300, 40), line(340, 12)}});
    EXPECT_EQ(genie->addSons(&Efreeti::make, Efreeti::kStartOffset), 1);
}

TEST_F(BossTest, EveryBossAndMinionDeathIsAtZeroHitPoints) {
    const MonsterRoutes table = routes();
    Boss_Efreeti* genie = add(Boss_Efreeti::createMonster(table[0][0], table));
    Boss_Canibal* ape = add(Boss_Canibal::createMonster(table[1][0], table));
    genie->addSons(&Efreeti::make, Efreeti::kStartOffset);
    ape->addSons(&CanibalOffspring::make, 0);
    ASSERT_EQ(live()->size(), 10u);
    std::vector<engine::RefPtr<BaseMonster>> all;
    for (BaseMonster* m : live()->members())
        all.emplace_back(m);
    blastAll();
    EXPECT_TRUE(live()->empty());
    for (const auto& m : all) {
        SCOPED_TRACE(m->getName());
        EXPECT_EQ(m->getCurrHp(), 0);
        EXPECT_EQ(m->getState(), kStateDead);
    }
    EXPECT_EQ(game()->getGold(), 1500 * 2 + 20 * 8);
    // Their falls end and they are gone.
    stepSeconds(10);
    for (const auto& m : all)
        EXPECT_EQ(m->getParent(), nullptr);
}

TEST_F(BossTest, BossAtTheExitCostsALifeAndClapsNoMore) {
    MonsterRoutes table = routes();
    Boss_Efreeti* boss = add(Boss_Efreeti::createMonster({{0, 100}, {40, 100}}, table));
    stepSeconds(3);
    EXPECT_TRUE(boss->hasReachedExit());
    EXPECT_EQ(game()->getLife(), 19);
    stepSeconds(50);
    EXPECT_EQ(count<Efreeti>(), 0);
}

} // namespace
