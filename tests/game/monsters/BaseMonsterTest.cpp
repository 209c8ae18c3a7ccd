/*
 * Runs monsters through their whole life on a fake map: being made, walking, being held or slowed,
 * being hit, dying or reaching the exit. A monster gets its path when it is made, and its body
 * node then moves along the legs as the tests step game time by hand. The tests read back the
 * state, the body's position, the markers and the manager's lives and gold. Many expected values
 * are plain arithmetic on speed, path length and elapsed time, so a change to a monster's
 * statistics also changes them.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "monsters/Executioner.h"
#include "monsters/MonsterFactory.h"
#include "monsters/MonsterList.h"
#include "monsters/Raider.h"
#include "monsters/Thug.h"
#include "tests/game/monsters/FakeMonsterHost.h"
#include "tests/game/support/GameTest.h"

using engine::Vec2;

namespace {

using monster_testing::FakeMonsterHost;

// Fixture with an empty scene and one fake map. The sprite sheets are loaded before any monster is
// made, since the bodies take their frames from the shared cache.
class BaseMonsterTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("enemies_desert_3-hd.plist");
        frames->addSpriteFramesWithFile("enemies_desert-hd.plist");
        frames->addSpriteFramesWithFile("common_spritesheet_16_a_2-hd.plist");
        // Sets the lives to 20 and leaves the gold alone, so a monster that gets through shows as
        // 19.
        game()->setFunds(game()->getGold(), 20);
        engine::Scene* scene = runEmptyScene();
        map = FakeMonsterHost::create();
        scene->addChild(map);
    }

    static GameManager* game() { return GameManager::getInstance(); }

    // Puts a new monster on the map and the live list, as the spawner does.
    template <class T> T* spawn(const MonsterPath& path) { return map->add(T::createMonster(path)); }
    bool listed(BaseMonster* m) const { return map->listed(m); }
    // Walking moves the body inside the monster node, so positions are read from the body and not
    // from the monster.
    static float x(BaseMonster* m) { return m->body->getPositionX(); }

    FakeMonsterHost* map = nullptr;
};

// At 40 points a second a Thug needs 25 s for this road, longer than any test here lets one walk,
// so no life is lost by accident.
const MonsterPath kLongRoad{{0, 100}, {1000, 100}};

TEST_F(BaseMonsterTest, NewMonsterStandsOnItsFirstPointWithAFullLifeBar) {
    Thug* thug = spawn<Thug>({{100, 100}, {140, 100}});
    ASSERT_NE(thug, nullptr);
    EXPECT_EQ(thug->getName(), "Thug_");
    EXPECT_EQ(thug->body->getPosition(), Vec2(100, 100));
    EXPECT_EQ(thug->getState(), kStateWalkRight);
    // The walking state is set on creation, but the shown state is still idle because no frame has
    // run yet.
    EXPECT_EQ(thug->getShownState(), kStateIdle);
    ASSERT_NE(thug->getHpBar(), nullptr);
    EXPECT_FLOAT_EQ(thug->getHpBar()->getPercentage(), 100);
    // The bar's background sits on the top edge of the body's frame, centred.
    const engine::Node* barBg = thug->getHpBar()->getParent();
    const engine::Size bodySize = thug->body->getContentSize();
    EXPECT_GT(bodySize.width, 0);
    EXPECT_EQ(barBg->getParent(), thug->body);
    EXPECT_EQ(barBg->getPosition(), Vec2(bodySize.width / 2, bodySize.height));
}

TEST_F(BaseMonsterTest, FactoryMakesEveryOrdinaryKindWithItsStatistics) {
    struct Case {
        int code;
        const char* stem;
        float hp, force, armor, speed;
        int money, kind;
        bool bySoldier, byTower;
    };
    // The code given to the factory and the kind kept by the monster are different numberings:
    // code 17 has kind 19, code 22 has kind 26.
    const Case cases[] = {
        {0, "Thug_", 35, 8, 0, 40, 10, 0, true, true},
        {10, "Executioner_", 4000, 0, 20, 15, 800, 1, true, true},
        {17, "WingRider_", 480, 30, 0, 35, 50, 19, false, true},
        {22, "Nightscale_", 500, 45, 10, 60, 20, 26, true, true},
        {23, "Quetzal_", 500, 45, 10, 60, 20, 27, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        BaseMonster* m = MonsterFactory::createByCode(c.code, kLongRoad);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getName(), c.stem);
        EXPECT_EQ(m->getMaxHp(), c.hp);
        EXPECT_EQ(m->getCurrHp(), c.hp);
        EXPECT_EQ(m->getForce(), c.force);
        EXPECT_EQ(m->getArmor(), c.armor);
        EXPECT_EQ(m->getRunSpeed(), c.speed);
        EXPECT_EQ(m->getMoney(), c.money);
        EXPECT_EQ(m->getMonsterType(), c.kind);
        EXPECT_EQ(m->getAttackBySoldier(), c.bySoldier);
        EXPECT_EQ(m->getAttackByTower(), c.byTower);
        EXPECT_EQ(m->getMagicRes(), 10);
    }
}

TEST_F(BaseMonsterTest, CodesWithoutAnOrdinaryKindAndUnwalkablePathsMakeNothing) {
    for (int code : {24, 57, 102, -1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MonsterFactory::createByCode(code, kLongRoad), nullptr);
    }
    EXPECT_TRUE(logContains("monster code 57 is unknown; nothing is made"));
    // The unwalkable paths are no points, a single point, and a first leg of zero length. The last
    // is refused even though a later point lies elsewhere.
    for (const MonsterPath& path : {MonsterPath{}, MonsterPath{{5, 5}}, MonsterPath{{5, 5}, {5, 5}, {9, 9}}}) {
        SCOPED_TRACE(path.size());
        EXPECT_EQ(MonsterFactory::createByCode(0, path), nullptr);
    }
    // Nothing was lost or listed on the way.
    EXPECT_EQ(game()->getLife(), 20);
    EXPECT_EQ(map->liveMonsters()->size(), 0u);
}

TEST_F(BaseMonsterTest, LegDirectionFollowsTheLegAngle) {
    struct Case {
        Vec2 to;
        MonsterState state;
    };
    // From (100, 100), a rise of 6 counts as vertical although the leg also goes 10 to the left,
    // while a rise of 5 does not. A leg with no sideways part and a drop of only 0.5 falls back to
    // walking right.
    const Case cases[] = {
        {{200, 105}, kStateWalkRight}, // |dy| of 5 is not vertical
        {{90, 106}, kStateWalkUp},     // vertical wins over sideways
        {{100, 99.5f}, kStateWalkRight}, {{50, 100}, kStateWalkLeft}, {{300, 20}, kStateWalkDown},
    };
    for (const Case& c : cases) {
        Thug* thug = spawn<Thug>({{100, 100}, c.to});
        ASSERT_NE(thug, nullptr);
        EXPECT_EQ(thug->getState(), c.state) << c.to.x << "," << c.to.y;
    }
}

TEST_F(BaseMonsterTest, DepthOrderBandsByHundredsOfY) {
    // One monster serves all rows, because the out-of-range rows must keep the 8 set by the first.
    // The in-range rows fit 10 - y / 100 in whole numbers: 250 gives 8, 1099 gives 0, and -50
    // gives 10 as the division rounds towards zero.
    Thug* thug = spawn<Thug>(kLongRoad);
    struct Case {
        int y, z;
    };
    // In order; y of 1100 and above or -100 and below leave the order as it was.
    for (Case c :
         {Case{250, 8}, Case{1100, 8}, Case{-100, 8}, Case{-50, 10}, Case{1099, 0}, Case{999, 1}, Case{0, 10}}) {
        thug->setMonsterZorder(c.y);
        EXPECT_EQ(thug->getLocalZOrder(), c.z) << c.y;
    }
}

TEST_F(BaseMonsterTest, WalkingATwoLegPathEndsAtTheExitWithALifeLost) {
    // 40 points right (1 s at 40), then 80 points up (2 s).
    Thug* thug = spawn<Thug>({{100, 100}, {140, 100}, {140, 180}});
    stepSeconds(0.5f);
    EXPECT_NEAR(x(thug), 120, 1.5f);
    // 1.5 s in all: the first leg ended at 1 s, so the monster is half a second into the upward
    // one. The log line about the walk-up animation is expected here and does not stop the walk.
    stepSeconds(1.0f);
    EXPECT_EQ(thug->getState(), kStateWalkUp);
    EXPECT_TRUE(logContains("hackyhack: walkup error - Thug_runup"));
    EXPECT_EQ(game()->getLife(), 20);
    EXPECT_TRUE(listed(thug));

    // 3.1 s in all, just past the 3 s that the two legs take.
    stepSeconds(1.6f);
    EXPECT_EQ(game()->getLife(), 19);
    EXPECT_FALSE(listed(thug));
    EXPECT_EQ(thug->getCurrHp(), 0);
    EXPECT_TRUE(thug->hasReachedExit());
    EXPECT_EQ(thug->body->getPosition(), Vec2(140, 180));
    // Gone from sight and from touch at the exit.
    EXPECT_FALSE(thug->isVisible());
    EXPECT_EQ(thug->body->getNumberOfRunningActions(), 0u);
    // A shot still in flight that finishes it pays nothing and costs nothing more.
    thug->death();
    EXPECT_EQ(game()->getGold(), 0);
    stepSeconds(1.0f);
    EXPECT_EQ(game()->getLife(), 19);
}

TEST_F(BaseMonsterTest, FreezeLastsEightSecondsFromTheLastFreeze) {
    Thug* thug = spawn<Thug>(kLongRoad);
    stepSeconds(1.0f);
    thug->frozen();
    const float held = x(thug);
    EXPECT_EQ(thug->getState(), kStateHeld);
    EXPECT_NE(thug->getFreezeMarker(), nullptr);
    // The freezes come 1 s and 6 s after the start, so the hold ends at 14 s. It is checked at
    // 13.9 s and 14.1 s; the first freeze alone would have ended at 9 s.
    stepSeconds(5.0f);
    thug->frozen(); // the end moves to 8 s from now
    stepSeconds(7.9f);
    EXPECT_EQ(thug->getState(), kStateHeld);
    // Compared exactly, as a held monster must not creep at all.
    EXPECT_EQ(x(thug), held);
    stepSeconds(0.2f);
    EXPECT_EQ(thug->getState(), kStateWalkRight);
    EXPECT_EQ(thug->getFreezeMarker(), nullptr);
    stepSeconds(0.5f);
    EXPECT_GT(x(thug), held);
}

TEST_F(BaseMonsterTest, StunEndsOnItsOwnTimeWhileTheIceMarkerWaitsForTheFreeze) {
    Thug* thug = spawn<Thug>(kLongRoad);
    stepSeconds(1.0f);
    thug->stunned(2.0f);
    const float held = x(thug);
    stepSeconds(1.0f);
    thug->frozen();
    EXPECT_NE(thug->getStunMarker(), nullptr);
    stepSeconds(1.1f); // t = 2.1
    // The stun's end sets the monster walking although the freeze has seven seconds to run; only
    // the ice marker keeps to the freeze's time.
    EXPECT_EQ(thug->getState(), kStateWalkRight);
    EXPECT_EQ(thug->getStunMarker(), nullptr);
    EXPECT_NE(thug->getFreezeMarker(), nullptr);
    stepSeconds(6.8f); // t = 8.9
    EXPECT_NE(thug->getFreezeMarker(), nullptr);
    stepSeconds(0.2f); // t = 9.1
    EXPECT_EQ(thug->getFreezeMarker(), nullptr);
    // Walking again from t = 2 gives about 7.1 s at 40, some 284 points. A monster held until the
    // freeze ended at t = 9 would have gone only about 4.
    EXPECT_GT(x(thug), held + 200);
}

TEST_F(BaseMonsterTest, FightingMonsterGetsItsFightBackAfterAFreeze) {
    Thug* thug = spawn<Thug>(kLongRoad);
    stepSeconds(0.5f);
    // Walking is stopped before the fight state is set, so the freeze finds a standing fighter.
    // The freeze must remember that state, mirrored side included, and not send the monster
    // walking when it ends.
    thug->stopWalking();
    thug->setState(kStateFightMirrored);
    step();
    thug->frozen();
    stepSeconds(8.1f);
    EXPECT_EQ(thug->getState(), kStateFightMirrored);
}

TEST_F(BaseMonsterTest, SlowActsFromTheNextLegAndNeverStacks) {
    // Legs of 40 points: 1 s at 40, 1.6 s at 25.
    Thug* thug = spawn<Thug>({{0, 100}, {40, 100}, {80, 100}, {2000, 100}});
    thug->slowRunSpeed(3.0f, 15.0f);
    EXPECT_EQ(thug->getRunSpeed(), 25);
    stepSeconds(1.0f);
    // A stacked slow would give 10, and a restarted one would last until t = 4. The speed stays 25
    // and is back to 40 by t = 3.1.
    thug->slowRunSpeed(3.0f, 15.0f); // no effect at all
    EXPECT_EQ(thug->getRunSpeed(), 25);
    stepSeconds(1.0f); // t = 2: one second into the slowed second leg
    // The first leg keeps its old speed and ends at 40 after 1 s; the second has then run 1 s at
    // 25, which makes 65.
    EXPECT_NEAR(x(thug), 65, 1.5f);
    stepSeconds(1.1f); // t = 3.1: the slow is over
    EXPECT_EQ(thug->getRunSpeed(), 40);
    EXPECT_FALSE(thug->getIsSlowed());
}

TEST_F(BaseMonsterTest, SpeedSlowedToNothingStillWalksToTheExit) {
    // Executioner: 15 less 15 is 0; the legs go on at the floor speed of 1 point a second.
    Executioner* slow = spawn<Executioner>({{0, 100}, {1, 100}, {3, 100}});
    slow->slowRunSpeed(10.0f, 15.0f);
    EXPECT_EQ(slow->getRunSpeed(), 0);
    // The first leg takes 1/15 s at the old speed, which leaves about 1.03 s at 1 point a second:
    // x is close to 2. A leg time computed from a speed of 0 would not be finite.
    stepSeconds(1.1f);
    EXPECT_TRUE(std::isfinite(x(slow)));
    EXPECT_NEAR(x(slow), 2, 0.2f);
    stepSeconds(1.2f);
    EXPECT_EQ(game()->getLife(), 19);
}

TEST_F(BaseMonsterTest, DeathPaysOnceAndHidesTheMonsterAfterItsDecalFades) {
    Thug* thug = spawn<Thug>(kLongRoad);
    const engine::RefPtr<Thug> kept(thug); // the map lets it go
    stepSeconds(0.5f);
    // 35 hit points less 100 stop at 0, and applyHp returns true to say that none are left.
    ASSERT_TRUE(thug->applyHp(thug->hpAfterPhysicalHit(100, 0)));
    thug->death();
    thug->death();     // a second attacker in the same frame
    thug->explosion(); // and a blast
    // 10 is a Thug's money once; three payments would make 30.
    EXPECT_EQ(game()->getGold(), 10);
    EXPECT_FALSE(listed(thug));
    EXPECT_EQ(thug->getState(), kStateDead);
    EXPECT_EQ(thug->getCurrHp(), 0);
    EXPECT_FALSE(thug->getHpBar()->getParent()->isVisible());
    const float at = x(thug);
    // The decal is still visible after 0.8 s and gone by 1.2 s, when the monster has also left its
    // parent. Until then the body stays where it died.
    stepSeconds(0.8f);
    EXPECT_TRUE(thug->isVisible());
    EXPECT_EQ(x(thug), at);
    stepSeconds(0.4f);
    EXPECT_FALSE(thug->isVisible());
    EXPECT_EQ(thug->getParent(), nullptr) << "a dead monster does not stay on the map";
}

TEST_F(BaseMonsterTest, StunnedAndKilledByOneBombNeverWalksAgain) {
    Thug* thug = spawn<Thug>({{0, 100}, {40, 100}});
    const engine::RefPtr<Thug> kept(thug); // the map lets it go
    stepSeconds(0.25f);
    thug->stunned(2.0f);
    thug->explosion();
    EXPECT_EQ(thug->getCurrHp(), 0); // every death leaves no hit points
    const float at = x(thug);
    // Long enough for the 2 s stun to end and for the 0.75 s of road that was left. Had the stun's
    // end restarted the walk, the monster would have moved and cost a life.
    stepSeconds(4.0f);
    EXPECT_EQ(x(thug), at);
    EXPECT_EQ(game()->getLife(), 20);
    EXPECT_EQ(game()->getGold(), 10);
}

TEST_F(BaseMonsterTest, ArmourLowersHitsButNeverHeals) {
    struct Case {
        const char* what;
        bool magic;
        float damage, reduction;
        float hpAfter;
    };
    // A raider: 160 hit points, armour 10.
    const Case cases[] = {
        {"arrow, armour in hundredths", false, 8, 0.1f, 152.1f},  {"axe, armour in full", false, 24, 10, 146},
        {"armour above the damage", false, 5, 10, 160},           {"overkill", false, 500, 10, 0},
        {"bolt against 10 % resistance", true, 15, 0.1f, 146.5f}, {"resistance above 100 %", true, 10, 1.5f, 160},
    };
    Raider* raider = spawn<Raider>(kLongRoad);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These calls only compute the result and leave the raider unhurt, so each row starts from
        // 160.
        const float hp = c.magic ? raider->hpAfterMagicHit(c.damage, c.reduction)
                                 : raider->hpAfterPhysicalHit(c.damage, c.reduction);
        EXPECT_FLOAT_EQ(hp, c.hpAfter);
    }
    // applyHp takes the new value, not the damage, and keeps it between 0 and the maximum: 200
    // becomes 160, and -5 becomes 0 and reports a kill.
    EXPECT_FALSE(raider->applyHp(200));
    EXPECT_EQ(raider->getCurrHp(), 160);
    EXPECT_FLOAT_EQ(raider->getHpBar()->getPercentage(), 100);
    EXPECT_FALSE(raider->applyHp(40));
    EXPECT_FLOAT_EQ(raider->getHpBar()->getPercentage(), 25);
    EXPECT_TRUE(raider->applyHp(-5));
    EXPECT_EQ(raider->getCurrHp(), 0);
}

// One call applies a whole hit: its kind picks the defence, the factor how much of it counts, a blast kill
// explodes the monster.
TEST_F(BaseMonsterTest, OneHitCallAppliesItsKindsDefenceAndKillsByDeathOrExplosion) {
    struct Case {
        const char* what;
        Hit hit;
        float hpAfter;
    };
    // A raider: 160 hit points, armour 10, magic resistance 10 %.
    const Case cases[] = {
        {"arrow: a tenth of the armour", {8, HitKind::Physical, 0.01f, false}, 152.1f},
        {"axe: all of it", {24, HitKind::Physical, 1, false}, 146},
        {"bolt: the resistance", {15, HitKind::Magic, 1, false}, 146.5f},
        {"pure: nothing stands in the way", {15, HitKind::Pure, 1, false}, 145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new raider for each row, because takeHit writes the hit points and does not merely
        // compute them.
        Raider* raider = spawn<Raider>(kLongRoad);
        EXPECT_FALSE(raider->takeHit(c.hit));
        EXPECT_FLOAT_EQ(raider->getCurrHp(), c.hpAfter);
        EXPECT_FLOAT_EQ(raider->getHpBar()->getPercentage(), c.hpAfter / 160 * 100);
    }
    for (bool blast : {false, true}) {
        Raider* raider = spawn<Raider>(kLongRoad);
        const int goldBefore = game()->getGold();
        // 500 less armour 10 is far above 160. Both ways of dying must end in the same state and
        // pay exactly once.
        EXPECT_TRUE(raider->takeHit({500, HitKind::Physical, 1, blast}));
        EXPECT_EQ(raider->getState(), kStateDead);
        EXPECT_EQ(game()->getGold(), goldBefore + raider->getMoney()) << blast;
    }
}

TEST_F(BaseMonsterTest, TapOnTheBodyAsksTheMapForTheInformationBar) {
    Thug* thug = spawn<Thug>({{200, 200}, {200.5f, 200}, {200.5f, 800}});
    step();
    tap(300, 300);
    EXPECT_TRUE(map->shown.empty());
    // The body's position serves directly as a window position here, with no conversion. The
    // earlier tap, about 100 points away on both axes, must not reach the monster.
    tap(thug->body->getPositionX(), thug->body->getPositionY());
    ASSERT_EQ(map->shown.size(), 1u);
    EXPECT_EQ(map->shown[0], thug);
    // A hidden monster is not touched.
    thug->setVisible(false);
    tap(thug->body->getPositionX(), thug->body->getPositionY());
    EXPECT_EQ(map->shown.size(), 1u);
}

} // namespace
