// The mage towers: construction and the 2.5 s first bolt, the bolt's start, turn and damage by level, the
// battle's count of mage towers, numbers with the star upgrades, and the panels that upgrade, specialise and sell.
#include <cmath>

#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "projectiles/MageBolt.h"
#include "tests/game/towers/LineFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/SellIcon.h"
#include "towers/SimpleMageTowerlvl1.h"
#include "towers/SimpleMageTowerlvl2.h"
#include "towers/SimpleMageTowerlvl3.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::LineTest;

// The host's list grows through addMageTower and shrinks through removeMageTower, so its size
// tells whether a tower has announced itself and withdrawn again.
class MageTowerTest : public LineTest {
protected:
    std::vector<MageBolt*> bolts() const { return shots<MageBolt>(); }
    // Steps frame by frame until a bolt is on the spot (at most a second).
    void stepUntilBolt() {
        // The check comes before each step, so a bolt already there costs no step and a new one is
        // seen in the frame it appears, still at its start. If none comes in 60 steps the loop
        // just ends, and the caller's own assertion has to notice.
        for (int i = 0; i < 60 && bolts().empty(); ++i)
            step();
    }
    size_t mageTowers() const { return map->mageTowers.size(); }
};

TEST_F(MageTowerTest, LevelOneIsBuiltInHalfASecondAndFiresFirstAtTwoAndAHalf) {
    // About 72 from the spot, well inside the range of 160, and with enough hit points to outlive
    // the test.
    addMonster(kSpotAt + Vec2(60, -40), 100000);
    auto* tower = place(SimpleMageTowerlvl1::create());
    EXPECT_EQ(tower->getTowerSprite(), nullptr);
    EXPECT_EQ(mageTowers(), 0u) << "not in the list while it is being built";
    // The waits bracket each event: 0.45 s is short of the half second and the next 0.1 s crosses
    // it; later 2.45 s is short of the first shot and 2.55 s is past it. Changing one wait shifts
    // the sums that follow.
    stepSeconds(0.45f);
    tapAt(kSpotAt + Vec2(0, 5));
    EXPECT_EQ(panelOf(spot), nullptr) << "taps are ignored during the construction";

    stepSeconds(0.1f);
    EXPECT_NE(tower->getTowerSprite(), nullptr);
    EXPECT_EQ(mageTowers(), 1u);
    EXPECT_EQ(playCount("sound/Mage_Ready.wav"), 1);
    stepSeconds(1.9f); // about 2.45 s after it was built
    EXPECT_TRUE(bolts().empty());
    EXPECT_EQ(playCount("sound/Sound_MageShot.wav"), 0);
    stepSeconds(0.1f);
    ASSERT_EQ(bolts().size(), 1u);
    EXPECT_EQ(playCount("sound/Sound_MageShot.wav"), 1);
}

TEST_F(MageTowerTest, EachLevelHasItsNumbersSoundAndBolt) {
    struct Case {
        int level;
        TowerType type;
        float scope, scopeUpgraded;
        int updateMoney, updateDiscounted, buildMoney, buildDiscounted, damage;
        const char* sound;
    };
    // The range gains 50 at each level, but the price cuts follow no single rule: upgrading drops
    // by 15, 35 and 30, building by 15, 15 and 50. That is why both prices are written out.
    const Case cases[] = {
        {1, kMageLvl1, 160, 210, 160, 145, 100, 85, 15, "sound/Mage_Ready.wav"},
        {2, kMageLvl2, 180, 230, 240, 205, 260, 245, 30, "sound/Mage_Taunt1.wav"},
        {3, kMageLvl3, 200, 250, 230, 200, 500, 450, 60, "sound/Mage_Taunt2.wav"},
    };
    // The return type is spelled out because the three create calls give different pointer types,
    // which a lambda can't deduce into one.
    auto make = [](int level) -> BaseMageTower* {
        if (level == 1) return SimpleMageTowerlvl1::create();
        if (level == 2) return SimpleMageTowerlvl2::create();
        return SimpleMageTowerlvl3::create();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BaseMageTower* plain = make(c.level);
        EXPECT_EQ(plain->getTowerType(), c.type);
        EXPECT_FLOAT_EQ(plain->getScope(), c.scope);
        EXPECT_EQ(plain->getUpdateMoney(), c.updateMoney);
        EXPECT_EQ(plain->getBuildMoney(), c.buildMoney);
    }
    // Bought between the two loops: the first has to read the plain numbers, the second the
    // upgraded ones from newly made towers.
    buyUpgrade(0, 2);
    buyUpgrade(3, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Empties the live list so that the new tower has only the monster added below to aim at.
        live()->clear();
        const int sounds = playCount(c.sound);
        BaseMageTower* tower = place(make(c.level));
        EXPECT_FLOAT_EQ(tower->getScope(), c.scopeUpgraded);
        EXPECT_EQ(tower->getUpdateMoney(), c.updateDiscounted);
        EXPECT_EQ(tower->getBuildMoney(), c.buildDiscounted);
        addMonster(kSpotAt + Vec2(120, 45), 100000);
        // Level 1 spends an extra half second on construction, so its first bolt is due at 2.5 s
        // and the others' at 2 s. Both waits stop 0.05 s early, and stepUntilBolt then goes frame
        // by frame so the bolt is caught before it leaves its start.
        stepSeconds(c.level == 1 ? 2.45f : 1.95f);
        EXPECT_TRUE(bolts().empty());
        stepUntilBolt();
        EXPECT_EQ(playCount(c.sound), sounds + 1);
        ASSERT_EQ(bolts().size(), 1u);
        EXPECT_EQ(bolts()[0]->getMaxForce(), c.damage);
        EXPECT_EQ(bolts()[0]->getPosition(), Vec2(10, 45)) << "the bolt leaves from (10, 45)";
        // Frees the spot for the next level; the half second also outlasts the bolt's 0.25 s
        // flight.
        tower->sellTower();
        stepSeconds(0.5f);
    }
}

TEST_F(MageTowerTest, TheBoltIsTurnedAlongItsStraightFlight) {
    // Straight up, down, right and left of the bolt's start: its picture points right at rotation 0.
    struct Case {
        Vec2 offset;
        float rotation;
    };
    // Less the start (10, 45), the first offset is (100, 0), straight right, and the second (0,
    // 100), straight up. Up is -90 because positive rotation turns clockwise.
    const Case cases[] = {{{110, 45}, 0}, {{10, 145}, -90}, {{10, -55}, 90}, {{-90, 45}, 180}};
    for (const Case& c : cases) {
        live()->clear();
        addMonster(kSpotAt + c.offset, 100000);
        BaseTower* tower = place(SimpleMageTowerlvl2::create());
        stepSeconds(2.05f);
        ASSERT_EQ(bolts().size(), 1u);
        // The remainder brings the difference to the nearest full turn, so equal directions
        // compare equal: -180 against 180 differs by -360, which becomes 0.
        const float r = std::remainder(bolts()[0]->getRotation() - c.rotation, 360.0f);
        EXPECT_NEAR(r, 0, 1e-3) << c.offset.x << "," << c.offset.y << " got " << bolts()[0]->getRotation();
        stepSeconds(0.3f);
        EXPECT_TRUE(bolts().empty()) << "gone after its 0.25 s flight";
        tower->removeTower();
        step();
    }
}

TEST_F(MageTowerTest, BoltsDealMagicDamageLessTheResistance) {
    place(SimpleMageTowerlvl1::create());
    BaseMonster* m = addMonster(kSpotAt + Vec2(80, 30), 100, 50); // armour plays no part
    m->setMagicRes(10);
    // The first bolt leaves at 2.5 s and lands 0.25 s later, so one hit is counted. Its 15 damage
    // loses 10 percent to the resistance, leaving 13.5; the armour of 50 would have taken more.
    stepSeconds(2.5f + 0.3f);
    EXPECT_NEAR(m->getCurrHp(), 100 - 13.5f, 1e-4);
}

TEST_F(MageTowerTest, UpgradesByPanelChargeThePricesAndKeepTheListRight) {
    GameManager* game = GameManager::getInstance();
    game->currentLevel = 4;
    // The gold runs from 1000 to 840 after the 160 for level 2, to 600 after the 240 for level 3,
    // and to 850 with the refund of 250. Level 1 costs nothing here because the test places it
    // itself.
    game->setFunds(1000, 20);
    place(SimpleMageTowerlvl1::create());
    // Waits out the construction, since a tap during it opens no panel.
    stepSeconds(0.6f);

    auto* panel = dynamic_cast<UpdatePanleLayer*>(openPanel());
    ASSERT_NE(panel, nullptr);
    confirm(panel->getUpdateIcon());
    ASSERT_NE(dynamic_cast<SimpleMageTowerlvl2*>(towerOn(spot)), nullptr);
    EXPECT_EQ(game->getGold(), 840);

    // The panel is fetched again because the tower it belonged to has been replaced.
    panel = dynamic_cast<UpdatePanleLayer*>(openPanel());
    ASSERT_NE(panel, nullptr);
    confirm(panel->getUpdateIcon());
    auto* top = dynamic_cast<SimpleMageTowerlvl3*>(towerOn(spot));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(game->getGold(), 600);
    EXPECT_EQ(top->getPosition(), Vec2(0, 20));
    EXPECT_EQ(mageTowers(), 1u) << "a replaced tower leaves the list";

    // The specialisations show the tower's price; until they are built confirming keeps the gold.
    auto* choice = dynamic_cast<UpdatePanleLayer2*>(openPanel());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getUpdateIcon1()->getMoney(), 230);
    EXPECT_EQ(choice->getUpdateIcon2()->getMoney(), 230);

    // The sale refunds half of 500.
    confirm(choice->getSellIcon());
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_EQ(game->getGold(), 850);
    EXPECT_EQ(mageTowers(), 0u);
}

} // namespace
