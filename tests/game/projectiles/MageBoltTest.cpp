// Magic bolts: damage less the magic resistance with the mages' upgrades, the penetration roll, the first
// targetable monster only, kills, and a bolt that leaves nothing behind.
#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "projectiles/MageBolt.h"
#include "tests/game/projectiles/ProjectileFixture.h"

namespace {

using engine::Vec2;
using projectile_testing::ProjectileTest;

// Keeps the bolt's whole flight inside one helper, so a test only sets up monsters, fires and
// reads the outcome.
class MageBoltTest : public ProjectileTest {
protected:
    // The damage is set before launch, which shoots at once. The flight takes 0.1 s and 0.2 s are
    // stepped, so the hit or miss is settled on return.
    engine::RefPtr<MageBolt> fire(int damage, Vec2 to) {
        MageBolt* bolt = MageBolt::create();
        bolt->setMaxForce(damage);
        // This reference keeps the bolt alive after it has left the spot, so a test can still ask
        // for its parent.
        auto kept = launch(bolt, to);
        stepSeconds(0.2f);
        return kept;
    }
};

TEST_F(MageBoltTest, MagicResistanceTakesItsShareOffTheRaisedDamage) {
    struct Case {
        int damage;
        int magicRes;
        bool eldritch;
        float lost;
    };
    // The upgrade adds 13 before the resistance takes its share: (15 + 13) less 10 % is 25.2, and
    // (60 + 13) less 10 % is 65.7. At 100 % nothing gets through, raised or not.
    const Case cases[] = {
        {15, 10, false, 13.5f}, {15, 10, true, 25.2f}, {60, 0, false, 60.0f},
        {30, 50, false, 15.0f}, {30, 100, true, 0.0f}, {60, 10, true, 65.7f},
    };
    for (const Case& c : cases) {
        // Each round puts its monster in the same place, so the previous one has to leave the list
        // or it would be struck first.
        live()->clear();
        if (c.eldritch)
            buyUpgrade(2, 2);
        else
            engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(2, 2), 0);
        // The armour of 50 must not count: 15 against 10 % magic resistance still takes 13.5.
        BaseMonster* m = addMonster(kSpotAt + Vec2(80, 40), 200, 50);
        m->setMagicRes(c.magicRes);
        fire(c.damage, onto(m));
        EXPECT_NEAR(m->getCurrHp(), 200 - c.lost, 1e-4) << c.damage << " against " << c.magicRes;
        // Full life is 200, so the percentage is half the hit points left: 186.5 shows as 93.25.
        EXPECT_NEAR(m->getHpBar()->getPercentage(), (200 - c.lost) / 2, 1e-3);
    }
}

TEST_F(MageBoltTest, SpellPenetrationRollsOncePerHitAndOnOneIgnoresTheResistance) {
    buyUpgrade(1, 2);
    for (int roll : {0, 1, 2}) {
        live()->clear();
        BaseMonster* m = addMonster(kSpotAt + Vec2(80, 40), 100);
        m->setMagicRes(10);
        // Seeded last before the shot, because any other draw in between would use up the wanted
        // roll.
        ASSERT_TRUE(nextRollIs(2, roll));
        fire(30, onto(m));
        // On a 1 the full 30 goes through; otherwise 10 % is held back and 27 is lost.
        EXPECT_NEAR(m->getCurrHp(), roll == 1 ? 70.0f : 73.0f, 1e-4) << "roll " << roll;
        EXPECT_TRUE(logContains("ran " + std::to_string(roll)));
    }
    // A miss rolls nothing.
    const size_t rolls = rollsLogged();
    fire(30, Vec2(-250, -150));
    EXPECT_EQ(rollsLogged(), rolls);
}

TEST_F(MageBoltTest, StrikesOnlyTheFirstTargetableMonsterAndVanishesHitOrMiss) {
    // Added first and on the very place of the next one, so a bolt that ignored the targetable
    // flag would strike this one.
    BaseMonster* hidden = addMonster(kSpotAt + Vec2(80, 40), 100);
    hidden->setAttackByTower(false);
    BaseMonster* first = addMonster(kSpotAt + Vec2(80, 40), 100);
    // Only 2 units aside, so a blow that spread would show here.
    BaseMonster* second = addMonster(kSpotAt + Vec2(82, 40), 100);
    auto hit = fire(15, onto(first));
    EXPECT_FLOAT_EQ(hidden->getCurrHp(), 100);
    EXPECT_FLOAT_EQ(first->getCurrHp(), 86.5f);
    EXPECT_FLOAT_EQ(second->getCurrHp(), 100);
    EXPECT_EQ(hit->getParent(), nullptr);

    auto missed = fire(15, Vec2(-250, -150));
    EXPECT_EQ(missed->getParent(), nullptr) << "no decal";
}

TEST_F(MageBoltTest, AHitToZeroKillsOnce) {
    BaseMonster* m = addMonster(kSpotAt + Vec2(80, 40), 100);
    m->setMagicRes(0);
    m->setCurrHp(15);
    // Read before the kill, so that a reward paid twice would show in the sum below.
    const int gold = GameManager::getInstance()->getGold();
    fire(15, onto(m));
    EXPECT_FLOAT_EQ(m->getCurrHp(), 0);
    EXPECT_EQ(m->getState(), kStateDead);
    EXPECT_EQ(live()->size(), 0u);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold + m->getMoney());

    // Left at 0.1 the monster lives on, its bar near 0 %.
    BaseMonster* n = addMonster(kSpotAt + Vec2(80, 40), 100);
    n->setMagicRes(0);
    n->setCurrHp(15.1f);
    fire(15, onto(n));
    EXPECT_NEAR(n->getCurrHp(), 0.1f, 1e-4);
    EXPECT_NE(n->getState(), kStateDead);
}

} // namespace
