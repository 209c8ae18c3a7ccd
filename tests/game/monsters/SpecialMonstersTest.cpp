/*
 * Runs the monsters with rules of their own on a fake map and checks how their flags, state and
 * position change as frames are stepped. The tests put a monster on a short straight road, trigger
 * an event such as a fight, freeze, hit or blast, and step time past it. Gold and lives start at 0
 * and 20 from the fixture, so expected sums are absolute. Waiting times are partly derived from
 * the registered animations, which the fixture must load first.
 */
#include <gtest/gtest.h>

#include "engine/assets/AnimationCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "monsters/Fallen.h"
#include "monsters/Immortal.h"
#include "monsters/MonsterFactory.h"
#include "monsters/Tremor.h"
#include "monsters/WaspHornet.h"
#include "monsters/WaspQueen.h"
#include "tests/game/monsters/MonsterMapFixture.h"

using engine::Vec2;

namespace {

class SpecialMonstersTest : public MonsterMapTest {
protected:
    // A unit that holds a monster: what a soldier or hero does when it fights one.
    engine::Node* fighter() {
        // A bare node is enough here, since engage and disengage are the only calls that receive
        // it.
        engine::Node* unit = engine::Node::create();
        map->addChild(unit);
        return unit;
    }
    // Visibility is read from the bar's parent, so the bar and whatever shares that parent are
    // judged together.
    static bool barShown(BaseMonster* m) { return m->getHpBar()->getParent()->isVisible(); }
    // An unregistered name gives 0, which would shorten a wait without an error; the birth test
    // guards against that with its own assertion.
    static float animationTime(const std::string& name) {
        engine::Animation* a = engine::AnimationCache::getInstance()->getAnimation(name);
        return a ? a->getDuration() : 0;
    }
    // The raised Fallen of the live list, if any.
    Fallen* raised() const {
        for (BaseMonster* m : live()->members())
            if (auto* f = dynamic_cast<Fallen*>(m)) return f;
        return nullptr;
    }
};

// Points lie 200 apart with indices 0 to 3, so index 1 is (200, 100) and index 3 is the end of the
// road.
const MonsterPath kRoad{{0, 100}, {200, 100}, {400, 100}, {600, 100}};

TEST_F(SpecialMonstersTest, EveryFormerlyEmptyWaveCodeMakesItsKind) {
    struct Case {
        int code;
        const char* stem;
        float hp;
        bool bySoldier, byTower;
    };
    const Case cases[] = {
        {3, "Immortal_", 290, true, true},        {4, "Fallen_", 100, true, true},
        {5, "WaspHornet_", 70, false, true},      {6, "WaspQueen_", 320, false, true},
        {8, "Tremor_", 35, true, false},          {100, "Boss_Efreeti_", 5550, true, true},
        {101, "Boss_Canibal_", 9999, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        // The third argument is a route table of one road with one path. The monsters are not put
        // on the map, so the values checked are those they have straight from creation.
        BaseMonster* m = MonsterFactory::createByCode(c.code, kRoad, {{kRoad}});
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getName(), c.stem);
        EXPECT_EQ(m->getMaxHp(), c.hp);
        EXPECT_EQ(m->getAttackBySoldier(), c.bySoldier);
        EXPECT_EQ(m->getAttackByTower(), c.byTower);
        EXPECT_EQ(m->getState(), kStateWalkRight);
    }
    EXPECT_FALSE(logContains("spawns nothing"));
}

TEST_F(SpecialMonstersTest, TremorSurfacesOnlyWhileAUnitFightsIt) {
    Tremor* tremor = add(Tremor::createMonster(kRoad));
    ASSERT_NE(tremor, nullptr);
    // The flag and the bar are read after a frame has run, here and after each change below.
    step();
    EXPECT_FALSE(tremor->getAttackByTower());
    EXPECT_FALSE(barShown(tremor));

    engine::Node* unit = fighter();
    ASSERT_TRUE(tremor->engage(unit));
    // Engaging alone does not stand in for the fight: the test sets the state itself, because the
    // unit is a plain node with no behaviour.
    tremor->setState(kStateFight); // the soldier faces it
    step();
    EXPECT_TRUE(tremor->getAttackByTower());
    EXPECT_TRUE(barShown(tremor));
    EXPECT_TRUE(tremor->body->getActionByTag(kStateFight));

    tremor->disengage(unit);
    step();
    EXPECT_FALSE(tremor->getAttackByTower());
    EXPECT_FALSE(barShown(tremor));
    EXPECT_TRUE(tremor->body->getActionByTag(kStateWalkRight));
}

TEST_F(SpecialMonstersTest, FrozenTremorStaysBurrowedAndWalksOnAfterTheMelt) {
    Tremor* tremor = add(Tremor::createMonster(kRoad));
    step();
    tremor->frozen();
    // At 60 frames a second this is 7 s, within the hold, which for the wasps still lasts at 7.9
    // s. Checking after each frame also catches a surfacing that lasts a single frame.
    for (int i = 0; i < 60 * 7; ++i) {
        step();
        ASSERT_FALSE(tremor->getAttackByTower());
        ASSERT_FALSE(barShown(tremor));
    }
    // Brings the total to 10 s, enough for the freeze to run out and the melt to play.
    stepSeconds(3);
    EXPECT_EQ(tremor->getState(), kStateWalkRight);
    EXPECT_TRUE(tremor->body->getActionByTag(kStateWalkRight));
    EXPECT_FALSE(tremor->getAttackByTower());
}

TEST_F(SpecialMonstersTest, WaspsFreezeInFlyingIceAndFlyOn) {
    for (int code : {WaspHornet::kWaveCode, WaspQueen::kWaveCode}) {
        SCOPED_TRACE(code);
        BaseMonster* wasp = add(MonsterFactory::createByCode(code, kRoad));
        ASSERT_NE(wasp, nullptr);
        EXPECT_FALSE(wasp->getAttackBySoldier());
        // A unit's search honours the flag; the wasp is never held.
        step();
        // Taken before the freeze, so it serves both as the spot the wasp must keep and as the
        // mark it must pass afterwards.
        const float x = wasp->body->getPositionX();
        wasp->frozen();
        ASSERT_NE(wasp->getFreezeMarker(), nullptr);
        EXPECT_EQ(wasp->getFreezeMarker()->getFrameName(), "freeze_creepFlying_0009.png");
        stepSeconds(7.9f);
        EXPECT_EQ(wasp->getState(), kStateHeld);
        EXPECT_FLOAT_EQ(wasp->body->getPositionX(), x);
        // Reaches 8.1 s and then allows for the melt animation, since the marker goes and the walk
        // resumes only after both.
        stepSeconds(0.2f + animationTime("refreeze_creepFlying"));
        EXPECT_EQ(wasp->getFreezeMarker(), nullptr);
        EXPECT_EQ(wasp->getState(), kStateWalkRight);
        stepSeconds(0.5f);
        EXPECT_GT(wasp->body->getPositionX(), x);
    }
}

TEST_F(SpecialMonstersTest, ImmortalRaisesOneFallenWhereItFell) {
    Immortal* immortal = add(Immortal::createMonster(kRoad));
    stepSeconds(1);
    const Vec2 fellAt = immortal->body->getPosition();
    const int index = immortal->getPointIndex();
    // 1000 pure damage far exceeds the 290 hit points, so one hit kills, and the hit points stop
    // at 0 instead of going negative.
    EXPECT_TRUE(immortal->takeHit({1000, HitKind::Pure}));
    EXPECT_EQ(immortal->getCurrHp(), 0);
    EXPECT_EQ(game()->getGold(), 100);
    Fallen* fallen = raised();
    ASSERT_NE(fallen, nullptr);
    EXPECT_EQ(fallen->getParent(), map);
    EXPECT_EQ(fallen->body->getPosition(), fellAt);
    EXPECT_EQ(fallen->getPointIndex(), index);
    EXPECT_TRUE(fallen->isRising());
    EXPECT_FALSE(fallen->getAttackByTower());
    EXPECT_FALSE(fallen->getAttackBySoldier());

    // A second death must change nothing: the live list still holds just the one Fallen, and the
    // gold stays at 100 instead of being paid again.
    immortal->death();
    EXPECT_EQ(live()->size(), 1u);
    EXPECT_EQ(game()->getGold(), 100);
}

TEST_F(SpecialMonstersTest, BlastAllKillsTheImmortalButNotItsFallen) {
    Immortal* immortal = add(Immortal::createMonster(kRoad));
    step();
    // The blast walks a copy of the live list taken beforehand. The Fallen joins the list while
    // the Immortal dies, so it is not in that copy and survives.
    blastAll();
    EXPECT_EQ(immortal->getCurrHp(), 0);
    EXPECT_EQ(immortal->getState(), kStateDead);
    // Its own fall, not the blast.
    EXPECT_EQ(immortal->body->getNumberOfRunningActions(), 1u);
    Fallen* fallen = raised();
    ASSERT_NE(fallen, nullptr);
    EXPECT_TRUE(fallen->isAlive());
}

TEST_F(SpecialMonstersTest, RaisedFallenIsUntouchableUntilItsBirthEnds) {
    struct Case {
        const char* name;
        float freezeAfter; // < 0: no freeze
    };
    for (const Case& c : {Case{"plain birth", -1}, Case{"frozen during birth", 0.2f}}) {
        SCOPED_TRACE(c.name);
        // Removes the Fallen of the previous case from the list, so each case starts with its own
        // monster alone.
        live()->clear();
        // Raised at x 150 with index 1, so it lies 50 short of its path point (200, 100).
        Fallen* fallen = add(Fallen::createMonster(kRoad, Vec2(150, 100), 1));
        ASSERT_NE(fallen, nullptr);
        EXPECT_EQ(fallen->getCurrHp(), 100);
        EXPECT_EQ(fallen->getMoney(), 30);
        float born = animationTime("Fallen_birth");
        // Makes sure that a freeze 0.2 s in really falls within the birth; a missing animation
        // would fail here too.
        ASSERT_GT(born, 0.2f);
        if (c.freezeAfter >= 0) {
            stepSeconds(c.freezeAfter);
            fallen->frozen();
            // The wait is now counted from the freeze: the birth ends with the freeze time plus
            // the melt animation, and what was left of the birth animation is not added.
            born = BaseMonster::kFreezeTime + animationTime("refreeze_creep");
        }
        // Looks 0.1 s before the expected end and then 0.2 s after it, which pins the moment the
        // Fallen becomes a target.
        stepSeconds(born - 0.1f);
        EXPECT_FALSE(fallen->getAttackByTower());
        EXPECT_EQ(fallen->body->getPosition(), Vec2(150, 100));
        stepSeconds(0.3f);
        EXPECT_FALSE(fallen->isRising());
        EXPECT_TRUE(fallen->getAttackByTower());
        EXPECT_TRUE(fallen->getAttackBySoldier());
        // On from the point it was raised at, towards the next.
        EXPECT_EQ(fallen->getTargetPoint(), Vec2(400, 100));
        // It rose at 150 and is past 200 within about 0.2 s, because it sets off from point 1
        // itself.
        EXPECT_GT(fallen->body->getPositionX(), 200);
        EXPECT_TRUE(fallen->takeHit({1000, HitKind::Pure}));
        EXPECT_EQ(game()->getGold(), 30);
        // Takes back the 30 gold earned, so the next case can expect exactly 30 again.
        game()->setFunds(0, 20);
    }
}

TEST_F(SpecialMonstersTest, FallenRaisedOnTheLastLegLeavesAtOnceAfterItsBirth) {
    // Index 3 is the last point, so no leg remains to walk: the Fallen exits once born, although
    // it rose 50 short of the end, and costs one of the 20 lives.
    Fallen* fallen = add(Fallen::createMonster(kRoad, Vec2(550, 100), 3));
    stepSeconds(animationTime("Fallen_birth") + 0.1f);
    EXPECT_TRUE(fallen->hasReachedExit());
    EXPECT_EQ(game()->getLife(), 19);
    EXPECT_FALSE(listed(fallen));
}

} // namespace
