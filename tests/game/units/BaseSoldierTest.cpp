// The soldier's life on a bare map: the search in live-list order, the engagement that holds a monster for one
// unit only, the exchange of blows with a monster that stops and fights back, walking times, death and the
// release of the monster, and frozen monsters.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "tests/game/units/SoldierFixture.h"
#include "units/BarrackSoldier.h"
#include "units/SoldierStats.h"

namespace {

using engine::Vec2;
using soldier_testing::SoldierTest;

// Places soldiers and monsters around one shared post, moves the fixture's clock forward with
// stepSeconds and then reads state, hit points and position from both sides. The waits are cut
// around the soldier's one-second search: 1.02 or 1.1 seconds end just after the first look, and
// 1.5 seconds also take in the first exchange of blows. A test that loops over cases has to take
// its own soldier and monster away, since a leftover would be a candidate in the next pass.
const Vec2 kPost(400, 300);

TEST_F(SoldierTest, TakesTheFirstFreeMonsterOfTheLiveListNotTheNearest) {
    // List order and distance disagree on purpose: the monster at 45 points is added before the
    // one at 10, so a search for the nearest would fail here.
    BaseMonster* first = addMonster(kPost + Vec2(45, 0));
    BaseMonster* nearer = addMonster(kPost + Vec2(10, 0));
    BarrackSoldier* soldier = soldierAt(kPost);
    stepSeconds(0.9f);
    EXPECT_EQ(soldier->getNearestMonster(), nullptr) << "the first look comes one second after arrival";
    stepSeconds(0.2f);
    EXPECT_EQ(soldier->getNearestMonster(), first);
    EXPECT_TRUE(first->isEngagedBy(soldier));
    EXPECT_FALSE(nearer->getIsAttacking());
}

TEST_F(SoldierTest, TakesOnlyMonstersStrictlyWithinFiftyThatSoldiersMayFight) {
    struct Case {
        Vec2 offset;
        bool flying;
        bool taken;
    };
    // The limit is exclusive and measured in a straight line: (50, 0) is refused and 49.9 taken,
    // while (-30, 40) is refused because its length is the root of 900 + 1600, exactly 50. The
    // flyer at 30 points is well within reach, so the flag alone rules it out.
    const Case cases[] = {
        {{50, 0}, false, false}, {{49.9f, 0}, false, true}, {{0, -30}, true, false}, {{-30, 40}, false, false}};
    for (const Case& c : cases) {
        BaseMonster* monster = addMonster(kPost + c.offset);
        monster->setAttackBySoldier(!c.flying);
        BarrackSoldier* soldier = soldierAt(kPost);
        stepSeconds(1.1f);
        EXPECT_EQ(soldier->getNearestMonster() == monster, c.taken) << c.offset.x << "," << c.offset.y;
        soldier->releaseMonster();
        soldier->removeFromParent();
        // The live list and the scene tree are separate, so the monster has to leave both before
        // the next case adds its own.
        live()->remove(monster);
        monster->removeFromParent();
    }
}

TEST_F(SoldierTest, AMonsterHeldByOneSoldierIsPassedOverByTheNext) {
    BaseMonster* held = addMonster(kPost + Vec2(20, 0));
    BarrackSoldier* one = soldierAt(kPost);
    stepSeconds(1.1f);
    ASSERT_EQ(one->getNearestMonster(), held);

    // The second soldier stands about 22.4 points from the held monster (20 across, 10 up), well
    // within reach, so the existing engagement is what keeps it idle.
    BarrackSoldier* two = soldierAt(kPost + Vec2(0, 10));
    stepSeconds(1.1f);
    EXPECT_EQ(two->getNearestMonster(), nullptr);
    EXPECT_EQ(two->getState(), kSoldierIdle);

    // This one is 20 points from the second soldier, which is still searching once a second, so
    // one more second is enough for it to be taken.
    BaseMonster* other = addMonster(kPost + Vec2(-20, 10));
    stepSeconds(1.0f);
    EXPECT_EQ(two->getNearestMonster(), other);
    EXPECT_TRUE(held->isEngagedBy(one));
}

TEST_F(SoldierTest, AnEngagedMonsterStopsFightsBackAndWalksOnWhenItsSoldierDies) {
    BaseMonster* thug = addWalker(kPost + Vec2(-40, 0));
    BarrackSoldier* soldier = soldierAt(kPost);
    // Stops just after the search at one second and before any blow, so the place recorded next is
    // where the walker was halted.
    stepSeconds(1.02f);
    ASSERT_EQ(soldier->getNearestMonster(), thug);
    const Vec2 heldAt = bodyAt(thug);

    // Exchanges on arrival beside it and then every second: 3 against 8.
    stepSeconds(2.0f);
    EXPECT_EQ(bodyAt(thug), heldAt);
    // Two exchanges fit in the two seconds: the soldier drops from 50 to 34 and the thug from 35
    // to 29.
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 50 - 2 * 8);
    EXPECT_FLOAT_EQ(thug->getCurrHp(), 35 - 2 * 3);
    EXPECT_TRUE(thug->getState() == kStateFight || thug->getState() == kStateFightMirrored);
    EXPECT_LT(soldier->mapPosition().distance(bodyAt(thug)), 20.0f) << "the soldier stands beside it";

    // The seventh blow kills the soldier; the thug walks on, free again.
    stepSeconds(5.0f);
    EXPECT_TRUE(soldier->isDead());
    EXPECT_FALSE(soldier->getHpBarBg()->isVisible());
    EXPECT_EQ(soldier->getNearestMonster(), nullptr);
    EXPECT_FALSE(thug->getIsAttacking());
    // Six blows of 8 leave the soldier 2 hit points and the seventh kills it. Its own blow in that
    // last exchange still counts, so the thug ends at 35 - 21 = 14.
    EXPECT_FLOAT_EQ(thug->getCurrHp(), 35 - 7 * 3);
    const float x = bodyAt(thug).x;
    stepSeconds(0.5f);
    EXPECT_GT(bodyAt(thug).x, x + 10);
}

TEST_F(SoldierTest, WalksAHundredPointsInOneAndAQuarterSecondsOrFasterWithBootCamp) {
    // The plain pace has to be measured first, because the upgrade bought in the second pass is
    // not taken back.
    for (bool bootCamp : {false, true}) {
        if (bootCamp) buyUpgrade(barracks_upgrades::kBootCamp, barracks_upgrades::kColumn);
        BarrackSoldier* soldier = soldierAt(kPost);
        soldier->runToLocation(kPost + Vec2(100, 0));
        const float seconds = bootCamp ? 0.7f : 1.25f;
        // Checks 0.05 seconds either side of the expected arrival: still running at 1.20 and idle
        // at 1.30, or 0.65 and 0.75 with the upgrade. 100 points in 1.25 seconds is 80 points a
        // second.
        stepSeconds(seconds - 0.05f);
        EXPECT_EQ(soldier->getState(), kSoldierRunning) << bootCamp;
        stepSeconds(0.1f);
        EXPECT_EQ(soldier->getState(), kSoldierIdle) << bootCamp;
        EXPECT_EQ(soldier->getPosition(), kPost + Vec2(100, 0));
        soldier->removeFromParent();
    }
}

TEST_F(SoldierTest, OnlyTheHoldingSoldierReleasesAndOnlyALivingMonster) {
    BaseMonster* thug = addWalker(kPost + Vec2(-40, 0));
    BarrackSoldier* soldier = soldierAt(kPost);
    stepSeconds(1.02f);
    ASSERT_TRUE(thug->isEngagedBy(soldier));
    const Vec2 heldAt = bodyAt(thug);

    // A stale release by someone else changes nothing.
    BarrackSoldier* stranger = soldierAt(kPost + Vec2(0, 200));
    thug->disengage(stranger);
    EXPECT_TRUE(thug->isEngagedBy(soldier));
    EXPECT_FALSE(thug->engage(stranger));
    stepSeconds(0.5f);
    EXPECT_EQ(bodyAt(thug), heldAt);

    // A monster that is dead is not restarted by its release.
    thug->death();
    // The soldier lets go after the death, the order in which a release that always resumed the
    // walk would set a corpse moving.
    soldier->releaseMonster();
    EXPECT_EQ(thug->getState(), kStateDead);
    stepSeconds(0.5f);
    EXPECT_EQ(bodyAt(thug), heldAt);
}

TEST_F(SoldierTest, AFrozenMonsterTakesBlowsWithoutStrikingBackAndStaysHeldWhenItThaws) {
    BaseMonster* thug = addWalker(kPost + Vec2(-40, 0));
    // With 1000 hit points the thug outlasts all the exchanges, so its total can be used to count
    // the blows it took.
    thug->setMaxHp(1000);
    thug->setCurrHp(1000);
    BarrackSoldier* soldier = soldierAt(kPost);
    stepSeconds(1.5f);
    ASSERT_EQ(soldier->getNearestMonster(), thug);
    // One exchange has happened by 1.5 seconds, 50 - 8 = 42, and this is the value that must hold
    // through the freeze.
    ASSERT_FLOAT_EQ(soldier->getCurrHp(), 42);
    const Vec2 heldAt = bodyAt(thug);
    thug->frozen();

    // Every exchange while it is frozen hits it and leaves it frozen: no blow comes back.
    stepSeconds(3.0f);
    EXPECT_EQ(thug->getState(), kStateHeld);
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), 42);
    // Four blows: the one before the freeze and three during it, which leaves 988.
    EXPECT_FLOAT_EQ(thug->getCurrHp(), 1000 - 4 * 3);

    // Thawed, it stays in the fight where it stood and strikes again.
    stepSeconds(BaseMonster::kFreezeTime);
    EXPECT_NE(thug->getState(), kStateHeld);
    EXPECT_TRUE(thug->isEngagedBy(soldier));
    EXPECT_EQ(bodyAt(thug), heldAt);
    EXPECT_LT(soldier->getCurrHp(), 42);
}

TEST_F(SoldierTest, AMonsterWhoseSoldierVanishesWithoutLettingGoWalksOn) {
    BaseMonster* thug = addWalker(kPost + Vec2(-40, 0));
    BarrackSoldier* soldier = soldierAt(kPost);
    stepSeconds(1.02f);
    ASSERT_TRUE(thug->isEngagedBy(soldier));
    const float x = bodyAt(thug).x;
    // Removed without releaseMonster, so nothing tells the thug it is free and it has to find out
    // by itself.
    soldier->removeFromParent();
    stepSeconds(0.5f);
    EXPECT_FALSE(thug->getIsAttacking());
    EXPECT_GT(bodyAt(thug).x, x + 10);
}

TEST_F(SoldierTest, ASoldierWhoseMonsterDiedElsewhereWalksBackAtItsNextTickWithoutStriking) {
    BaseMonster* monster = addMonster(kPost + Vec2(30, 0));
    BarrackSoldier* soldier = soldierAt(kPost);
    stepSeconds(1.5f);
    ASSERT_EQ(soldier->getNearestMonster(), monster);
    const float hp = soldier->getCurrHp();
    monster->death();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(soldier->getCurrHp(), hp);
    EXPECT_EQ(soldier->getState(), kSoldierRunning);
    // The fighting spot is 27 across and 11 down from the post, about 29 points away; at 80 points
    // a second the way back takes under 0.4 seconds.
    stepSeconds(0.5f);
    EXPECT_EQ(soldier->getPosition(), kPost);
}

TEST_F(SoldierTest, MonsterAndSoldierFallingInOneExchangeBothDie) {
    // Both sides have exactly one blow left, 3 hit points against a force of 3 and 8 against 8, so
    // neither death may cancel the other's blow.
    BaseMonster* monster = addMonster(kPost + Vec2(30, 0), 3);
    BarrackSoldier* soldier = soldierAt(kPost);
    soldier->setCurrHp(8);
    stepSeconds(1.5f);
    EXPECT_EQ(monster->getState(), kStateDead);
    EXPECT_TRUE(soldier->isDead());
    EXPECT_EQ(soldier->getPosition(), kPost + Vec2(27, -11)) << "a soldier that falls does not walk back";
    EXPECT_EQ(live()->size(), 0u);
}

} // namespace
