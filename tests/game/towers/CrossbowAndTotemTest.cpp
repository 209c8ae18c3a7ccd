// The archer specialisations: the crossbow tower's two arrows and heavy third shot, its ranges and its
// arrows' turn; the totem tower's axes, its pair of totems on their 5 s clock, the crowd that holds its fire,
// and both towers' sale from the level-3 archer's specialisation panel.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "frame/GameManager.h"
#include "projectiles/Arrow.h"
#include "projectiles/RedTotem.h"
#include "projectiles/TotemAxe.h"
#include "projectiles/VioletTotem.h"
#include "tests/game/towers/LineFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/CossbowHunterTower.h"
#include "towers/SellIcon.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/SimplePanleLayer.h"
#include "towers/TotemTower.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::LineTest;

// Drives the two archer specialisations on one build spot in stepped time and checks shots,
// counters, hit points, sounds and gold. A first step of 0.55 s or 1.05 s puts the clock 0.05 s
// past a firing tick, and the half and whole seconds that follow keep that lead, so results are
// read just after a tick. Arrows, axes and totems are looked up as children of the spot. The last
// test reaches the special towers by tapping through the panels instead of placing them directly.
class CrossbowAndTotemTest : public LineTest {};

TEST_F(CrossbowAndTotemTest, TheCrossbowFiresTwoArrowsThenAHeavyHitEveryHalfSecond) {
    auto* tower = place(CossbowHunterTower::create());
    EXPECT_EQ(playCount("sound/crossbow_taunt_ready.wav"), 1);
    ASSERT_NE(tower->getHawkSprite(), nullptr);
    BaseMonster* m = addMonster(kSpotAt + Vec2(90, 60), 1000, 0);
    stepSeconds(0.55f);
    ASSERT_EQ(shots<Arrow>().size(), 1u);
    EXPECT_EQ(shots<Arrow>()[0]->getMaxForce(), 24);
    EXPECT_EQ(tower->getShotCount(), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(tower->getShotCount(), 2);
    // At 1.05 s the second arrow, fired at 1.0 s, is still in the air, so just one hit of 24 is
    // missing.
    EXPECT_NEAR(m->getCurrHp(), 1000 - 24, 1e-3) << "the first arrow has landed after 0.3 s";
    stepSeconds(0.5f);
    EXPECT_EQ(tower->getShotCount(), 0) << "the third tick is the special hit";
    EXPECT_EQ(playCount("sound/crossbow_multishot.wav"), 1);
    // Both arrows are down by now, the second at about 1.3 s, and the heavy hit needs no flight
    // time: 1000 - 48 - 100 = 852 only 0.05 s after the tick at 1.5 s.
    EXPECT_NEAR(m->getCurrHp(), 1000 - 48 - 100, 1e-3) << "100 off at once, armour aside";
    stepSeconds(0.5f);
    EXPECT_EQ(tower->getShotCount(), 1) << "and round again";
}

TEST_F(CrossbowAndTotemTest, TheHeavyHitKillsOrLeavesTheRest) {
    struct Case {
        float hp;
        float left;
    };
    // The heavy hit takes 100, so 80 hit points end at 0 rather than below it, and 150 leave 50.
    for (const Case& c : {Case{80, 0}, Case{150, 50}}) {
        // The monster of the previous case must not stay in the list as a candidate for the new
        // tower.
        live()->clear();
        auto* tower = place(CossbowHunterTower::create());
        // 300 away is beyond the plain range of 200, so the ticks at 0.5 and 1.0 s find no target.
        BaseMonster* m = addMonster(kSpotAt + Vec2(-300, 0), 1000, 20); // out of range at first
        stepSeconds(1.05f);
        EXPECT_EQ(tower->getShotCount(), 0) << "ticks without a target do not count";
        // Two shots fired at nobody in particular are counted once the monster is in range.
        m->body->setPosition(kSpotAt + Vec2(60, -80));
        // The monster now stands 100 away, and the ticks at 1.5 and 2.0 s bring the counter to 2,
        // which makes the next shot the heavy one.
        stepSeconds(1.0f);
        // The second arrow left at 2.0 s and is still flying. The jump to the other side, also 100
        // away, takes the monster off its path. A hit would cost 24 more and leave 26 instead of
        // 50.
        m->body->setPosition(kSpotAt + Vec2(-60, -80));
        m->setMaxHp(c.hp * 2);
        m->setCurrHp(c.hp);
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(m->getCurrHp(), c.left);
        // With the maximum at twice the hit points the bar can't be mistaken for the plain value:
        // 50 of 300 reads as 16.7 percent.
        EXPECT_FLOAT_EQ(m->getHpBar()->getPercentage(), c.left / (c.hp * 2) * 100);
        EXPECT_EQ(m->getState() == kStateDead, c.left == 0);
        tower->removeTower();
        step();
    }
}

TEST_F(CrossbowAndTotemTest, CrossbowArrowsFlyStraightAndPointAlongTheirFlight) {
    auto* tower = place(CossbowHunterTower::create());
    addMonster(kSpotAt + Vec2(0, 150), 100000);
    stepSeconds(0.55f);
    ASSERT_EQ(shots<Arrow>().size(), 1u);
    Arrow* arrow = shots<Arrow>()[0];
    // The arrow's picture points left at rotation 0: a target straight above needs a quarter turn clockwise.
    EXPECT_NEAR(std::remainder(arrow->getRotation() - 90.0f, 360.0f), 0, 1e-3);
    EXPECT_TRUE(tower->getLeftShooter()->isFlippedX()) << "straight above counts as on the left";
    // The turn names the crossbowman who shoots next: the left one has fired, so it is 2, and it
    // goes back to 1 after the right one.
    EXPECT_EQ(tower->getShooterTurn(), 2);
    stepSeconds(0.5f);
    EXPECT_TRUE(tower->getRightShooter()->isFlippedX()) << "the second crossbowman shot";
    EXPECT_EQ(tower->getShooterTurn(), 1);
}

// A new tower is created for each check after the purchases, so this covers the range a tower
// starts with, not a change to one already standing.
TEST_F(CrossbowAndTotemTest, RangesFollowTheArchersUpgrades) {
    EXPECT_FLOAT_EQ(CossbowHunterTower::create()->getScope(), 200);
    EXPECT_FLOAT_EQ(TotemTower::create()->getScope(), 200);
    buyUpgrade(0, 0);
    EXPECT_FLOAT_EQ(CossbowHunterTower::create()->getScope(), 230);
    EXPECT_FLOAT_EQ(TotemTower::create()->getScope(), 250);
    buyUpgrade(3, 0);
    EXPECT_FLOAT_EQ(CossbowHunterTower::create()->getScope(), 260);
    EXPECT_FLOAT_EQ(TotemTower::create()->getScope(), 250) << "only the first range upgrade counts";
}

TEST_F(CrossbowAndTotemTest, TheTotemTowerThrowsAxesAndPlantsTotemsOnItsClock) {
    auto* tower = place(TotemTower::create());
    EXPECT_EQ(playCount("sound/axlethrower_taunt_totem1.wav"), 1);
    EXPECT_TRUE(tower->isTotemReady());
    addMonster(kSpotAt + Vec2(100, -50), 100000, 0);
    stepSeconds(1.05f);
    ASSERT_EQ(shots<TotemAxe>().size(), 1u);
    EXPECT_EQ(shots<TotemAxe>()[0]->getMaxForce(), 24);
    ASSERT_EQ(shots<RedTotem>().size(), 1u) << "the first throw plants a pair";
    ASSERT_EQ(shots<VioletTotem>().size(), 1u);
    // The pair is planted around the target at (100, -50) relative to the spot: the red totem 20
    // further right and up, the violet one 20 left and down.
    EXPECT_EQ(shots<RedTotem>()[0]->getPosition(), Vec2(120, -30));
    EXPECT_EQ(shots<VioletTotem>()[0]->getPosition(), Vec2(80, -70));
    EXPECT_FALSE(tower->isTotemReady());
    EXPECT_EQ(playCount("sound/axlethrower_totem_spirits.wav"), 1);

    // Throws at 2, 3 and 4 s plant nothing; the clock at 5 s makes the 6 s throw plant the next pair.
    stepSeconds(3.5f);
    EXPECT_EQ(playCount("sound/axlethrower_totem_vanish.wav"), 4);
    EXPECT_EQ(playCount("sound/axlethrower_totem_spirits.wav"), 1);
    stepSeconds(1.0f);
    // The clock runs from the placing, not from the planting. Five seconds counted from the first
    // pair at 1 s would end at 6 s, and the flag would still be false at 5.55 s. The throw at 5 s
    // has not used it up either.
    EXPECT_TRUE(tower->isTotemReady());
    stepSeconds(1.0f);
    EXPECT_EQ(playCount("sound/axlethrower_totem_spirits.wav"), 2);
}

TEST_F(CrossbowAndTotemTest, ACrowdOfNearerAndNearerCandidatesHoldsTheTotemTowersFire) {
    auto* tower = place(TotemTower::create());
    // In list order from the farthest to the nearest: every one changes the candidate.
    for (int i = 0; i < 6; ++i)
        addMonster(kSpotAt + Vec2(150.0f - 20 * i, 0), 100000);
    tower->checkNearestMonster();
    // Here the counter holds how often the search changed its candidate, not shots thrown. The
    // monsters stand at 150, 130, 110, 90, 70 and 50, so six changes are counted.
    EXPECT_EQ(tower->getShotCount(), 6);
    stepSeconds(1.05f);
    EXPECT_TRUE(shots<TotemAxe>().empty());
    EXPECT_TRUE(tower->isTotemReady()) << "no totems either";

    // Without the farthest monster five changes remain. The count is 5 and not 11 because each
    // search starts it afresh.
    live()->remove(live()->members().front());
    tower->checkNearestMonster();
    EXPECT_EQ(tower->getShotCount(), 5);
    stepSeconds(1.0f);
    EXPECT_EQ(shots<TotemAxe>().size(), 1u) << "five changes still throw";
}

TEST_F(CrossbowAndTotemTest, SpecialisedFromTheSharpshooterAndSoldForHalfOf550) {
    struct Case {
        bool first;
        const char* ready;
    };
    for (const Case& c :
         {Case{true, "sound/crossbow_taunt_ready.wav"}, Case{false, "sound/axlethrower_taunt_totem1.wav"}}) {
        GameManager* game = GameManager::getInstance();
        game->currentLevel = 4;
        // The funds are set again for each case, as the first one ends with 1045 gold.
        game->setFunds(1000, 20);
        place(SimpleArrowTowerlvl3::create());
        auto* panel = dynamic_cast<UpdatePanleLayer2*>(openPanel());
        ASSERT_NE(panel, nullptr);
        confirm(c.first ? panel->getUpdateIcon1() : panel->getUpdateIcon2());
        BaseTower* special = towerOn(spot);
        ASSERT_NE(special, nullptr);
        EXPECT_EQ(special->getTowerType(), c.first ? kCossbowHunter : kTotem);
        EXPECT_EQ(special->getPosition(), Vec2(0, 20));
        EXPECT_EQ(special->getTag(), spot->getTag());
        // Placing the level-3 tower directly cost nothing, so the 230 for the specialisation is
        // the whole difference.
        EXPECT_EQ(game->getGold(), 1000 - 230);
        EXPECT_EQ(playCount(c.ready), 1);

        auto* sale = dynamic_cast<SimplePanleLayer*>(openPanel());
        ASSERT_NE(sale, nullptr) << "nothing to upgrade: the panel only sells";
        // The two taps are made singly here, unlike in confirm, so that the tower can be checked
        // between them.
        tapIcon(sale->getSellIcon());
        EXPECT_NE(towerOn(spot), nullptr) << "the first tap only selects";
        tapIcon(sale->getSellIcon());
        EXPECT_EQ(towerOn(spot), nullptr);
        // The refund follows the tower's full worth of 550, not the 230 paid in this test: 770 +
        // 275 = 1045.
        EXPECT_EQ(game->getGold(), 1000 - 230 + 275);
        stepSeconds(0.5f);
    }
}

} // namespace
