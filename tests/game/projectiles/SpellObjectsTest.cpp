// The meteor, its smoke and burning remains, and the thrown freeze and dynamite: reach, damage with the
// meteor upgrades, timings, and the monsters each one leaves alone.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/SceneDump.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/MyAnimation.h"
#include "frame/StarUpgrades.h"
#include "projectiles/Dynamite.h"
#include "projectiles/FireBall.h"
#include "projectiles/Freeze.h"
#include "projectiles/Remains.h"
#include "projectiles/Smoke.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using engine::Vec2;

// Works directly on the map instead of a build spot, so monsters and spells share one set of
// coordinates. Spells remove themselves when done, so the tests look for them by class name among
// the map's children rather than through the pointers the helpers return.
class SpellObjectsTest : public tower_testing::TowerTest {
protected:
    // The base set-up goes first, since the helpers below rely on its map and its list of live
    // monsters.
    void SetUp() override {
        TowerTest::SetUp();
        MyAnimation::getInstance()->init();
    }
    // A meteor dropped so that it lands on `at` (map coordinates; the map sits at the origin).
    FireBall* dropMeteor(Vec2 at) {
        FireBall* meteor = FireBall::create();
        meteor->setTargets(live());
        map->addChild(meteor);
        // A meteor's shoot takes the point where the fall begins, so the landing point is raised
        // by the height of the fall.
        meteor->shoot(at + Vec2(0, FireBall::kFallHeight));
        return meteor;
    }
    // Serves both thrown spells, whose shoot takes the landing point itself. The item may be gone
    // after its effect, so the returned pointer should not be used once time has been stepped.
    template <typename T> T* throwAt(Vec2 at) {
        T* item = T::create();
        item->setTargets(live());
        map->addChild(item);
        item->shoot(at);
        return item;
    }
    // Counts direct children of the map only; it stays usable after an object has removed itself,
    // when a raw pointer to it would not.
    size_t countOf(const char* className) const {
        size_t n = 0;
        for (engine::Node* child : map->getChildren())
            if (engine::SceneDump::className(*child) == className) n++;
        return n;
    }
};

TEST_F(SpellObjectsTest, MeteorHitsWithinItsRadiusAfterHalfASecond) {
    const Vec2 land(400, 300);
    BaseMonster* edge = addMonster(land + Vec2(50, 0), 1000, 0);
    // Just outside the radius of 50, while the monster at exactly 50 is hit.
    BaseMonster* outside = addMonster(land + Vec2(0, 50.01f), 1000, 0);
    // At the very centre of the blast, so only the targetable flag can spare it.
    BaseMonster* hidden = addMonster(land, 1000, 0);
    hidden->setAttackByTower(false);
    dropMeteor(land);
    // The two steps end at 0.45 s and 0.55 s, on either side of the landing at 0.5 s.
    stepSeconds(0.45f);
    EXPECT_EQ(edge->getCurrHp(), 1000) << "still falling";
    stepSeconds(0.1f);
    EXPECT_EQ(edge->getCurrHp(), 500);
    EXPECT_EQ(outside->getCurrHp(), 1000);
    EXPECT_EQ(hidden->getCurrHp(), 1000);
    EXPECT_EQ(playCount("sound/Sound_Bomb1.wav"), 1) << "one blast sound per monster hit";
}

TEST_F(SpellObjectsTest, MeteorDamageFollowsTheStrongestBoughtUpgrade) {
    // 600 hit points and armour 10: the armour takes 10 off the blow.
    struct Case {
        int row;
        float left;
        bool dead;
    };
    // Without an upgrade the blow is 500, so 600 - 490 leaves 110; with Burning Skies it is 600,
    // so 600 - 590 leaves 10. The other two rows kill outright.
    const Case cases[] = {{-1, 110, false},
                          {FireBall::kBurningSkies, 10, false},
                          {FireBall::kConflagration, 0, true},
                          {FireBall::kCataclysm, 0, true}};
    for (const Case& c : cases) {
        // All five rows are written each round, so no upgrade carries over from the case before;
        // -1 matches no row and clears them all.
        for (int row = 0; row < 5; ++row)
            engine::UserDefault::getInstance()->setIntegerForKey(
                GameManager::getInstance()->keys().upgraded(row, star_upgrades::kMeteor), row == c.row ? 1 : 0);
        live()->clear();
        BaseMonster* m = addMonster(Vec2(200, 200), 600, 10);
        dropMeteor(Vec2(200, 200));
        stepSeconds(0.55f);
        EXPECT_FLOAT_EQ(m->getCurrHp(), c.left) << c.row;
        EXPECT_EQ(m->getState() == kStateDead, c.dead) << c.row;
    }
}

TEST_F(SpellObjectsTest, AVolleyKillsAMonsterOnceAndTheTrailIsOnePuffAFrame) {
    // One meteor takes 500, so the first blow already kills and the second must find nobody.
    BaseMonster* m = addMonster(Vec2(300, 300), 400, 0);
    const int goldBefore = GameManager::getInstance()->getGold();
    dropMeteor(Vec2(300, 300));
    // Lands 10 aside, still well within 50 of the monster.
    dropMeteor(Vec2(310, 300));
    step();
    const size_t puffs = countOf("Smoke");
    EXPECT_LE(puffs, 2u) << "at most one puff per meteor per frame";
    stepSeconds(0.55f);
    EXPECT_EQ(m->getState(), kStateDead);
    EXPECT_EQ(GameManager::getInstance()->getGold(), goldBefore + m->getMoney()) << "the reward is paid once";
    EXPECT_EQ(playCount("sound/Sound_Bomb1.wav"), 1);
    stepSeconds(1.5f);
    EXPECT_EQ(countOf("FireBall"), 0u) << "gone after its explosion";
    EXPECT_EQ(countOf("Remains"), 0u) << "no remains without the upgrade";
}

TEST_F(SpellObjectsTest, RemainsBurnEverySecondForFiveSecondsThenFade) {
    buyUpgrade(FireBall::kScorchedEarth, star_upgrades::kMeteor);
    dropMeteor(Vec2(500, 200));
    stepSeconds(1.6f); // fall 0.5 s, explosion 0.9 s: the remains are down
    ASSERT_EQ(countOf("Remains"), 1u);
    // Added after the blast, so only the fire can hurt it. It stands 60 from the landing point,
    // outside the meteor's own radius but within reach of the flames.
    BaseMonster* m = addMonster(Vec2(560, 200), 100, 50);
    // This ends 2.65 s after the drop, about 1.25 s after the remains came down: one tick of 5 has
    // passed and the second is still to come.
    stepSeconds(1.05f);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 95) << "no armour against fire";
    // Ticks at 1, 2, 3 and 4 s; at 5 s the burning ends in the same frame, before the timer.
    stepSeconds(4.0f);
    // Four ticks of 5 took 20. A fifth at the end of the burning would leave 75.
    EXPECT_FLOAT_EQ(m->getCurrHp(), 80);
    stepSeconds(0.45f);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 80) << "nothing while fading";
    stepSeconds(0.2f);
    EXPECT_EQ(countOf("Remains"), 0u);
}

TEST_F(SpellObjectsTest, FreezeReachesStrictlyWithin100EvenUntargetableMonsters) {
    // The limit is strict here: 99.9 is frozen and exactly 100 is not, whereas the slick does
    // reach a monster at 100.
    BaseMonster* near = addMonster(Vec2(300, 200) + Vec2(99.9f, 0), 100, 0);
    BaseMonster* edge = addMonster(Vec2(300, 200) + Vec2(0, 100), 100, 0);
    BaseMonster* under = addMonster(Vec2(300, 200), 100, 0);
    // Towers may not target it, yet the freeze must hold it, unlike the meteor, which spares such
    // monsters.
    under->setAttackByTower(false);
    throwAt<Freeze>(Vec2(300, 200));
    stepSeconds(0.9f);
    EXPECT_NE(near->getState(), kStateHeld) << "still in the air";
    // Completes the 1 s throw, then allows 20 steps of 0.04 s and a small margin: 1.85 s in all.
    stepSeconds(0.1f + 20 * 0.04f + 0.05f);
    EXPECT_EQ(near->getState(), kStateHeld);
    EXPECT_EQ(under->getState(), kStateHeld);
    EXPECT_NE(edge->getState(), kStateHeld);
    EXPECT_EQ(countOf("Freeze"), 0u);
}

TEST_F(SpellObjectsTest, DynamiteTakesAFlat500WithinStrictly50) {
    // The blow equals its life exactly, and reaching 0 counts as a kill.
    BaseMonster* weak = addMonster(Vec2(100, 100) + Vec2(30, 0), 500, 0);
    // With armour 200 counted it would keep 500; the flat blow leaves 300.
    BaseMonster* strong = addMonster(Vec2(100, 100) + Vec2(0, 20), 800, 200);
    // Exactly 50 away is out of reach, although a meteor does hit at that distance.
    BaseMonster* edge = addMonster(Vec2(100, 100) + Vec2(50, 0), 800, 0);
    throwAt<Dynamite>(Vec2(100, 100));
    stepSeconds(1.0f + 17 * 0.04f + 0.05f);
    EXPECT_EQ(weak->getState(), kStateDead);
    EXPECT_FLOAT_EQ(strong->getCurrHp(), 300) << "whatever its armour";
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 800);
    // Two monsters were struck but the device shakes once: the vibration goes with the explosion,
    // not with each hit.
    ASSERT_EQ(device->vibrations.size(), 1u);
    EXPECT_FLOAT_EQ(device->vibrations[0], 0.4f);
}

TEST_F(SpellObjectsTest, DynamiteThatReachesNobodyStillShakesAndBangsUnlessVibrationIsOff) {
    throwAt<Dynamite>(Vec2(700, 500));
    stepSeconds(2.0f);
    EXPECT_EQ(device->vibrations.size(), 1u);
    EXPECT_EQ(playCount("sound/Sound_Bomb1.wav"), 1);
    engine::UserDefault::getInstance()->setIntegerForKey("vibeffect", 0);
    throwAt<Dynamite>(Vec2(700, 500));
    stepSeconds(2.0f);
    // The count runs on from the first throw, so a 1 here means the second added none.
    EXPECT_EQ(device->vibrations.size(), 1u);
}

} // namespace
