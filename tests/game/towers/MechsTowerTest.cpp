// The mechs tower and its walker: the assembly that releases the walker (rally orders before it are dropped),
// the walker's choice between a bomb at a monster near it and a missile at one far from its spot, the slick
// of a crowd and its 10 s pause, the clock after a walk with "GNOMISH TINKERING", and the sale that takes the
// walker with it.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "frame/StarUpgrades.h"
#include "projectiles/Bomb.h"
#include "projectiles/Missile.h"
#include "projectiles/Shit.h"
#include "tests/game/towers/SpecialFixture.h"
#include "towers/MechsTower.h"
#include "units/Mecha.h"

namespace {

using engine::Vec2;
using tower_testing::SpecialTest;

class MechsTowerTest : public SpecialTest {
protected:
    // A walker on the spot at `at` (spot space), as the tower places it.
    Mecha* walkerAt(Vec2 at) {
        Mecha* walker = Mecha::create();
        walker->setPosition(at);
        spot->addChild(walker);
        return walker;
    }
};

TEST_F(MechsTowerTest, TheWalkerComesOutWhenTheWorkshopIsAssembledAndRallyOrdersBeforeAreDropped) {
    auto* tower = place(MechsTower::create());
    EXPECT_EQ(playCount("sound/mecha_spawn.wav"), 1);
    EXPECT_EQ(tower->getMecha(), nullptr);
    tower->setRallyPoint(kSpotAt + Vec2(120, 0));
    stepSeconds(1.0f);
    ASSERT_NE(tower->getMecha(), nullptr);
    EXPECT_EQ(tower->getMecha()->getParent(), spot) << "on the spot, not the tower";
    EXPECT_EQ(tower->getMecha()->getPosition(), Vec2(0, 40)) << "the early order changed nothing";
    stepSeconds(2.5f);
    EXPECT_EQ(playCount("sound/mecha_taunt_ready.wav"), 1);

    tower->setRallyPoint(kSpotAt + Vec2(100, 40));
    EXPECT_TRUE(tower->getMecha()->isWalking());
    EXPECT_EQ(playCount("sound/mecha_walk.wav"), 1);
    stepSeconds(1.05f);
    EXPECT_FALSE(tower->getMecha()->isWalking());
    EXPECT_EQ(tower->getMecha()->getPosition(), Vec2(100, 40));
}

TEST_F(MechsTowerTest, NearMonstersDrawBombsFarOnesMissilesAndNothingTurnsTheWalker) {
    enum class Shot { Bomb, Missile, Turn };
    struct Case {
        Vec2 walker; // spot space
        Vec2 monster;
        float hp;
        Shot shot;
    };
    const Case cases[] = {
        {{0, 40}, {0, 40 + 199}, 100, Shot::Bomb},
        {{0, 40}, {200, 40}, 100, Shot::Missile},   // exactly 200 from the walker: no bomb
        {{-100, 40}, {200, 0}, 100, Shot::Turn},    // exactly 200 from the spot: no missile
        {{150, 0}, {250, 0}, 100, Shot::Bomb},      // 100 from the walker, 250 from the spot
        {{-50, 0}, {180 - 50, 0}, 100, Shot::Bomb}, // 180 from the walker, 130 from the spot
        {{0, 40}, {0, -300}, 0, Shot::Turn},        // the far one has no hit points left
    };
    for (const Case& c : cases) {
        live()->clear();
        Mecha* walker = walkerAt(c.walker);
        BaseMonster* m = addMonster(kSpotAt + c.monster, 1000);
        m->setCurrHp(c.hp);
        const bool flipped = walker->getBody()->isFlippedX();
        stepSeconds(1.55f);
        EXPECT_EQ(shots<Bomb>().size(), c.shot == Shot::Bomb ? 1u : 0u) << c.monster.x << "," << c.monster.y;
        if (c.shot == Shot::Turn) {
            EXPECT_NE(walker->getBody()->isFlippedX(), flipped);
        }
        if (c.shot == Shot::Bomb && !shots<Bomb>().empty()) {
            EXPECT_EQ(shots<Bomb>()[0]->getKind(), 4);
        }
        stepSeconds(1.0f); // the missile leaves when the shooting animation has played
        EXPECT_EQ(shots<Missile>().size(), c.shot == Shot::Missile ? 1u : 0u) << c.monster.x << "," << c.monster.y;
        walker->removeFromParentAndCleanup(true);
        stepSeconds(1.5f); // everything in the air lands
    }
}

TEST_F(MechsTowerTest, ACrowdListedFarthestFirstDrawsASlickThenNoneForTenSeconds) {
    Mecha* walker = walkerAt(Vec2(0, 40));
    const Vec2 at = kSpotAt + Vec2(0, 40);
    // Nearest first: one improvement only, a bomb.
    for (float d : {50.0f, 100.0f, 150.0f})
        addMonster(at + Vec2(d, 0), 1000);
    stepSeconds(1.55f);
    EXPECT_EQ(walker->getNearerCount(), 1);
    EXPECT_EQ(shots<Bomb>().size(), 1u);
    EXPECT_TRUE(shots<Shit>().empty());

    live()->clear();
    for (float d : {150.0f, 100.0f, 50.0f})
        addMonster(at + Vec2(d, 0), 1000);
    stepSeconds(1.5f);
    EXPECT_EQ(walker->getNearerCount(), 3);
    stepSeconds(1.2f); // the slick animation, then the drop
    EXPECT_EQ(shots<Shit>().size(), 1u);
    EXPECT_FALSE(walker->isShitReady());
    EXPECT_EQ(playCount("sound/mecha_dropoil.wav"), 1);
    stepSeconds(8.0f);
    EXPECT_EQ(playCount("sound/mecha_dropoil.wav"), 1) << "no second slick within 10 s";
    stepSeconds(2.5f);
    EXPECT_TRUE(walker->isShitReady());
    stepSeconds(3.0f);
    EXPECT_EQ(playCount("sound/mecha_dropoil.wav"), 2);
}

TEST_F(MechsTowerTest, GnomishTinkeringQuickensTheClockOnlyAfterAWalk) {
    buyUpgrade(3, star_upgrades::kArtillery);
    Mecha* walker = walkerAt(Vec2(0, 40));
    EXPECT_FLOAT_EQ(walker->getPeriod(), 1.5f);
    walker->runToLocation(Vec2(50, 40));
    EXPECT_FLOAT_EQ(walker->getPeriod(), 1.0f);
    // A second order during the walk starts from where the walker is.
    stepSeconds(0.25f);
    walker->runToLocation(Vec2(0, 40));
    EXPECT_NEAR(walker->getPositionX(), 25, 1.0f);
    stepSeconds(0.3f);
    EXPECT_FALSE(walker->isWalking());
}

TEST_F(MechsTowerTest, TheSaleTakesTheWalkerAndTheInformationBar) {
    auto* tower = place(MechsTower::create());
    stepSeconds(1.0f);
    ASSERT_NE(tower->getMecha(), nullptr);
    addMonster(kSpotAt + Vec2(0, 100), 100000);
    stepSeconds(1.6f);
    ASSERT_EQ(shots<Bomb>().size(), 1u);
    const int gold = GameManager::getInstance()->getGold();
    tower->sellTower();
    step();
    EXPECT_TRUE(childrenOf<Mecha>(spot).empty());
    EXPECT_EQ(map->removedInfo, 1);
    EXPECT_EQ(shots<Bomb>().size(), 1u) << "the bomb in the air still lands";
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold) << "the panel pays the refund, not the tower";
}

} // namespace
