// Arrows and thrown axes: the damage against armour with the archers' upgrades, kills, the first-hit rule
// and the miss decal.
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "projectiles/Arrow.h"
#include "projectiles/TotemAxe.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/Terrain.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

const Vec2 kSpotAt(300, 200);

class ArrowTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        spot = addSpot(1, kSpotAt);
    }
    // Fires `shot` from the spot's origin to `to` (spot space) in a straight 0.1 s flight and lets it land.
    template <typename T> engine::RefPtr<T> fire(T* shot, int damage, Vec2 to) {
        engine::RefPtr<T> kept(shot);
        shot->setMaxForce(damage);
        shot->setRotation(90);
        shot->setTargets(live());
        spot->addChild(shot);
        shot->setBulletAction(engine::Spawn::create(engine::MoveTo::create(0.1f, to)));
        shot->shoot();
        stepSeconds(0.2f);
        return kept;
    }
    // A point whose hit rectangle (from the projectile's position, up and right) covers the monster.
    Vec2 onto(const BaseMonster* m) const { return m->body->getPosition() - kSpotAt - Vec2(5, 2); }

    murn::Terrain* spot = nullptr;
};

TEST_F(ArrowTest, DamageLessArmourWithTheArchersUpgrades) {
    // (row 2) adds 10, (row 3) 20, both together still 20; an arrow takes a hundredth of the armour off, an
    // axe all of it.
    struct Case {
        bool axe;
        int damage;
        float armour;
        bool focusedAim;
        bool accuracy;
        float lost;
    };
    const Case cases[] = {
        {false, 8, 10, false, false, 7.9f},  {false, 8, 10, true, false, 17.9f}, {false, 8, 10, false, true, 27.9f},
        {false, 8, 10, true, true, 27.9f},   {true, 24, 20, false, false, 4.0f}, {true, 24, 20, false, true, 24.0f},
        {false, 12, 0, false, false, 12.0f},
    };
    for (const Case& c : cases) {
        engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(2, 0),
                                                             c.focusedAim ? 1 : 0);
        engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(3, 0),
                                                             c.accuracy ? 1 : 0);
        live()->clear();
        BaseMonster* m = addMonster(kSpotAt + Vec2(100, 0), 100, c.armour);
        if (c.axe)
            fire(TotemAxe::create(), c.damage, onto(m));
        else
            fire(Arrow::create(), c.damage, onto(m));
        EXPECT_NEAR(m->getCurrHp(), 100 - c.lost, 1e-4) << (c.axe ? "axe " : "arrow ") << c.damage;
        EXPECT_NEAR(m->getHpBar()->getPercentage(), 100 - c.lost, 1e-3);
    }
}

TEST_F(ArrowTest, ArmourAboveTheDamageAbsorbsTheHitButNeverHeals) {
    BaseMonster* m = addMonster(kSpotAt + Vec2(100, 0), 50, 30);
    m->setCurrHp(40);
    fire(TotemAxe::create(), 24, onto(m));
    EXPECT_FLOAT_EQ(m->getCurrHp(), 40);
    EXPECT_LE(m->getCurrHp(), m->getMaxHp());
}

TEST_F(ArrowTest, AHitToZeroKillsOnceAndLeavesTheLiveList) {
    BaseMonster* m = addMonster(kSpotAt + Vec2(100, 0), 100, 10);
    m->setCurrHp(7);
    const int goldBefore = GameManager::getInstance()->getGold();
    fire(Arrow::create(), 8, onto(m)); // 7.9 against 7 hit points
    EXPECT_FLOAT_EQ(m->getCurrHp(), 0);
    EXPECT_FLOAT_EQ(m->getHpBar()->getPercentage(), 0);
    EXPECT_EQ(m->getState(), kStateDead);
    EXPECT_EQ(live()->size(), 0u);
    EXPECT_EQ(GameManager::getInstance()->getGold(), goldBefore + m->getMoney());

    // A second arrow at the same place finds nobody and lies there as a decal.
    auto missed = fire(Arrow::create(), 8, onto(m));
    EXPECT_EQ(missed->getSprite()->getFrameName(), "decal_arrow.png");
}

TEST_F(ArrowTest, OnlyTheFirstTargetableMonsterInTheListIsHit) {
    BaseMonster* hidden = addMonster(kSpotAt + Vec2(100, 0), 100);
    hidden->setAttackByTower(false);
    BaseMonster* first = addMonster(kSpotAt + Vec2(100, 0), 100);
    BaseMonster* second = addMonster(kSpotAt + Vec2(102, 0), 100);
    auto arrow = fire(Arrow::create(), 8, onto(first));
    EXPECT_FLOAT_EQ(hidden->getCurrHp(), 100);
    EXPECT_FLOAT_EQ(first->getCurrHp(), 92);
    EXPECT_FLOAT_EQ(second->getCurrHp(), 100);
    EXPECT_EQ(arrow->getParent(), nullptr) << "a hit removes the arrow at once";
}

TEST_F(ArrowTest, AMissBecomesADecalThatFadesAndGoes) {
    BaseMonster* hidden = addMonster(kSpotAt + Vec2(100, 0), 100);
    hidden->setAttackByTower(false);
    auto arrow = fire(Arrow::create(), 8, onto(hidden));
    EXPECT_FLOAT_EQ(hidden->getCurrHp(), 100);
    EXPECT_EQ(arrow->getSprite()->getFrameName(), "decal_arrow.png");
    EXPECT_EQ(arrow->getParent(), spot);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90) << "the decal lies as the arrow came down";
    stepSeconds(1.1f);
    EXPECT_EQ(arrow->getParent(), nullptr);

    auto axe = fire(TotemAxe::create(), 24, Vec2(-200, -150));
    EXPECT_EQ(axe->getSprite()->getFrameName(), "TotemAxe_0002.png");
}

// The hit rectangle starts at the projectile's map position, where its picture is centred, so it lies up
// and to the right of what is drawn, and the arrow's turn is ignored. Kept as the game has always had it:
// a monster overlapping only the lower-left half of the drawn arrow is missed.
TEST_F(ArrowTest, TheHitRectangleLiesUpAndRightOfThePicture) {
    auto probe = engine::RefPtr<Arrow>(Arrow::create());
    const engine::Size pic = probe->getSprite()->getContentSize();
    ASSERT_GT(pic.width, 2);
    const Vec2 landing(100, 0); // spot space
    spot->addChild(probe.get());
    probe->setPosition(landing);
    const engine::Rect box = probe->hitRect();
    EXPECT_EQ(box.origin, kSpotAt + landing);
    EXPECT_EQ(box.size, pic);
    probe->removeFromParent();

    // A 30 x 30 monster whose box ends just left of and below the landing point.
    BaseMonster* m = addMonster(kSpotAt + landing - Vec2(16, 16), 100);
    fire(Arrow::create(), 8, landing);
    EXPECT_FLOAT_EQ(m->getCurrHp(), 100);
}

} // namespace
