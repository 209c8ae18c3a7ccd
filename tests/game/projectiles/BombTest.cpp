// Bombs: the kinds, the splash radius and whom it hits, armour in full, the powder and stun rolls of the
// artillery upgrades, the shake, the sound per monster hit and the explosion before the bomb goes.
#include <gtest/gtest.h>

#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "monsters/MonsterRoster.h"
#include "projectiles/Bomb.h"
#include "tests/game/projectiles/ProjectileFixture.h"

namespace {

using engine::Vec2;
using projectile_testing::ProjectileTest;

constexpr const char* kBombSound = "sound/Sound_Bomb1.wav";

class BombTest : public ProjectileTest {
protected:
    // A bomb of `kind` landing at `to` (spot space) after a 0.1 s flight; the explosion not played yet.
    engine::RefPtr<Bomb> drop(BombType kind, Vec2 to) {
        auto kept = launch(Bomb::createBombWithType(kind), to);
        stepSeconds(kFlight + 2 * kDt);
        return kept;
    }
    const Vec2 kLanding{100, 50};
};

TEST_F(BombTest, EachKindHasItsPictureAndDamageAndOrdnanceAddsFifteen) {
    struct Case {
        BombType kind;
        const char* frame;
        int damage;
    };
    const Case cases[] = {
        {1, "bombs_0001.png", 20}, {2, "bombs_0002.png", 30}, {3, "bombs_0003.png", 40}, {4, "bombs_0006.png", 30}};
    for (const Case& c : cases) {
        engine::RefPtr<Bomb> plain(Bomb::createBombWithType(c.kind));
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->getSprite()->getFrameName(), c.frame);
        EXPECT_EQ(plain->getMaxForce(), c.damage);
    }
    buyUpgrade(2, 3);
    for (const Case& c : cases)
        EXPECT_EQ(engine::RefPtr<Bomb>(Bomb::createBombWithType(c.kind))->getMaxForce(), c.damage + 15);
    for (BombType bad : {0, 5, -1})
        EXPECT_EQ(Bomb::createBombWithType(bad), nullptr) << bad;
}

TEST_F(BombTest, TheBlastHitsEveryTargetableMonsterWithinFifty) {
    const Vec2 centre = kSpotAt + kLanding;
    BaseMonster* middle = addMonster(centre, 100, 5);
    BaseMonster* edge = addMonster(centre + Vec2(30, 40), 100, 0); // exactly 50
    BaseMonster* outside = addMonster(centre + Vec2(50.01f, 0), 100, 0);
    BaseMonster* hidden = addMonster(centre + Vec2(10, 0), 100, 0);
    hidden->setAttackByTower(false);
    BaseMonster* third = addMonster(centre + Vec2(-20, -20), 100, 45);

    auto bomb = drop(3, kLanding);
    EXPECT_FLOAT_EQ(middle->getCurrHp(), 65);
    EXPECT_FLOAT_EQ(edge->getCurrHp(), 60);
    EXPECT_FLOAT_EQ(outside->getCurrHp(), 100);
    EXPECT_FLOAT_EQ(hidden->getCurrHp(), 100);
    EXPECT_FLOAT_EQ(third->getCurrHp(), 100) << "armour above the damage absorbs it, never heals";
    EXPECT_EQ(playCount(kBombSound), 3) << "once per monster hit";
    EXPECT_EQ(device->vibrations, std::vector<float>{0.2f}) << "one shake per bomb";

    // The explosion plays on the bomb's picture before the bomb goes.
    EXPECT_EQ(bomb->getParent(), spot);
    stepSeconds(1.0f);
    EXPECT_EQ(bomb->getParent(), nullptr);
}

TEST_F(BombTest, ABombOnNobodyIsSilentButShakesAndExplodes) {
    engine::UserDefault::getInstance()->setIntegerForKey("vibeffect", 1);
    auto bomb = drop(1, kLanding);
    EXPECT_EQ(playCount(kBombSound), 0);
    EXPECT_EQ(device->vibrations.size(), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(bomb->getParent(), nullptr);

    engine::UserDefault::getInstance()->setIntegerForKey("vibeffect", 0);
    drop(1, kLanding);
    EXPECT_EQ(device->vibrations.size(), 1u) << "no shake with vibration off";
}

TEST_F(BombTest, KillsExplodeTheMonster) {
    BaseMonster* m = addMonster(kSpotAt + kLanding, 100, 0);
    m->setCurrHp(20);
    const int gold = GameManager::getInstance()->getGold();
    drop(1, kLanding);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 0);
    EXPECT_EQ(m->getState(), kStateDead);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold + m->getMoney());
    EXPECT_TRUE(live()->empty());
}

TEST_F(BombTest, AlchemicalPowderIgnoresTheArmourOnAOneInThreeRoll) {
    buyUpgrade(1, 3);
    for (int roll : {0, 1, 2}) {
        live()->clear();
        BaseMonster* m = addMonster(kSpotAt + kLanding, 100, 20);
        ASSERT_TRUE(nextRollIs(2, roll));
        drop(1, kLanding);
        EXPECT_FLOAT_EQ(m->getCurrHp(), roll == 1 ? 80 : 100) << "roll " << roll;
        EXPECT_TRUE(logContains("ran " + std::to_string(roll)));
    }
}

TEST_F(BombTest, ShockAndAweStunsALivingMonsterBeforeTheDamage) {
    buyUpgrade(4, 3);
    // A one stuns for 2 s, also a monster the blast then kills.
    BaseMonster* stunned = addMonster(kSpotAt + kLanding, 100, 0);
    ASSERT_TRUE(nextRollIs(5, 1));
    drop(1, kLanding);
    EXPECT_EQ(stunned->getState(), kStateHeld);
    EXPECT_NE(stunned->getStunMarker(), nullptr);
    stepSeconds(1.8f);
    EXPECT_EQ(stunned->getState(), kStateHeld) << "held for 2 s";
    stepSeconds(1.0f);
    EXPECT_NE(stunned->getState(), kStateHeld) << "and free again after its marker's last play";

    live()->clear();
    BaseMonster* other = addMonster(kSpotAt + kLanding, 100, 0);
    ASSERT_TRUE(nextRollIs(5, 3));
    drop(1, kLanding);
    EXPECT_NE(other->getState(), kStateHeld);

    // A monster at 0 within the blast is not rolled for: no stun, and the blast finishes it.
    live()->clear();
    BaseMonster* spent = addMonster(kSpotAt + kLanding, 100, 0);
    spent->setCurrHp(0);
    const size_t rolls = rollsLogged();
    drop(1, kLanding);
    EXPECT_EQ(rollsLogged(), rolls);
    EXPECT_EQ(spent->getState(), kStateDead);
}

} // namespace
