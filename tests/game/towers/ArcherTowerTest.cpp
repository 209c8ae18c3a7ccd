// The archer towers: construction, the choice of target, the alternating shooters and their arrows, prices
// and ranges with the star upgrades, and the map-progress locks of their panels.
#include <gtest/gtest.h>

#include "engine/assets/Animation.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "frame/GameManager.h"
#include "monsters/BaseMonster.h"
#include "projectiles/Arrow.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/SimpleArrowTowerlvl2.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/Terrain.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

// Monster offsets in the tests are added to this point, so the length of an offset is the distance
// to hold against the tower's range: Vec2(180, 0) is 180 away.
const Vec2 kSpotAt(400, 300);

// Gives each test one empty spot. place() sets a tower on it and arrows() reads what that tower
// has shot, so the tests need just monsters and time to drive the game.
class ArcherTowerTest : public TowerTest {
protected:
    // The base set-up has to come first, because addSpot is the base fixture's helper and works on
    // what it prepares.
    void SetUp() override {
        TowerTest::SetUp();
        spot = addSpot(2, kSpotAt);
    }
    // Puts `tower` on the spot as the ring or an upgrade would.
    template <typename T> T* place(T* tower) { return placeOn(spot, tower); }
    // Arrows hang under the spot, not under the tower, which is why they can outlast a sale. An
    // arrow leaves this list once it has landed, so the count is that of arrows still in flight.
    std::vector<Arrow*> arrows() const { return childrenOf<Arrow>(spot); }

    murn::Terrain* spot = nullptr;
};

// The steps add up to 0.45, 0.55, 1.4 and 1.5 s, one check on either side of both moments: the end
// of the construction at 0.5 s and the first shot one period of 1 s later.
TEST_F(ArcherTowerTest, LevelOneIsBuiltInHalfASecondAndShootsFirstAtOneAndAHalf) {
    addMonster(kSpotAt + Vec2(60, -40));
    auto* tower = place(SimpleArrowTowerlvl1::create());
    EXPECT_TRUE(tower->isUnderConstruction());
    // There is no tower sprite yet right after placing, so code that reaches for it has to cope
    // with null.
    EXPECT_EQ(tower->getTowerSprite(), nullptr);

    stepSeconds(0.45f);
    EXPECT_TRUE(tower->isUnderConstruction());
    tapAt(kSpotAt + Vec2(0, 5)); // no tap handling yet
    EXPECT_EQ(panelOf(spot), nullptr);
    EXPECT_EQ(playCount("sound/Archer_Ready.wav"), 0);

    stepSeconds(0.1f);
    EXPECT_FALSE(tower->isUnderConstruction());
    EXPECT_EQ(playCount("sound/Archer_Ready.wav"), 1);
    EXPECT_TRUE(arrows().empty());

    // Built at 0; now at about 0.58 s. The first shot comes one period after the tower was ready.
    stepSeconds(0.85f);
    EXPECT_TRUE(arrows().empty()) << "no arrow before 1.5 s";
    stepSeconds(0.1f);
    EXPECT_EQ(arrows().size(), 1u);
}

// Calls checkNearestMonster directly and lets no time pass, so the result depends on the positions
// and the list order alone, not on the shooting clock.
TEST_F(ArcherTowerTest, TargetsTheNearestTargetableMonsterStrictlyInRange) {
    auto* tower = place(SimpleArrowTowerlvl2::create()); // range 180
    ASSERT_FLOAT_EQ(tower->getScope(), 180);

    struct Case {
        const char* what;
        std::vector<Vec2> monsters; // offsets from the spot, in list order
        int untargetable;           // index of a monster towers may not target, or -1
        int expected;               // index of the target, or -1
    };
    // In the third case the distances are 100 and 50, so index 1 wins. In the tie all three stand
    // 90 away and index 0 stays, so a later monster must be strictly nearer to replace the one
    // already found.
    const Case cases[] = {
        {"exactly at the range is out", {Vec2(180, 0)}, -1, -1},
        {"just inside the range is in", {Vec2(179.99f, 0)}, -1, 0},
        {"the nearer one wins", {Vec2(100, 0), Vec2(0, -50)}, -1, 1},
        {"a tie goes to the earlier in the list", {Vec2(0, 90), Vec2(90, 0), Vec2(-90, 0)}, -1, 0},
        {"an untargetable nearest one is passed over", {Vec2(20, 0), Vec2(0, 60)}, 0, 1},
        {"the tower's own offset does not count", {Vec2(0, 175)}, -1, 0},
    };
    for (const Case& c : cases) {
        // One tower serves all the cases. Emptying the live list takes the monsters of the case
        // before out of the search; they would otherwise compete with the new ones.
        live()->clear();
        std::vector<BaseMonster*> made;
        for (size_t i = 0; i < c.monsters.size(); ++i) {
            BaseMonster* m = addMonster(kSpotAt + c.monsters[i]);
            // The monster at 20 is barred here, so the one at 60 has to be found although it is
            // three times as far away.
            if (int(i) == c.untargetable) m->setAttackByTower(false);
            made.push_back(m);
        }
        tower->checkNearestMonster();
        // `made` is filled in list order, so `expected` indexes it directly; -1 stands for no
        // target and is never used as an index.
        EXPECT_EQ(tower->getNearestMonster(), c.expected < 0 ? nullptr : made[c.expected]) << c.what;
    }
}

// Hit points play no part in the choice: the dead monster at 30 beats the living one at 100. The
// shot is then withheld, and the tower does not fall back on the second monster.
TEST_F(ArcherTowerTest, ATargetWithoutHitPointsIsChosenButNotShotAt) {
    auto* tower = place(SimpleArrowTowerlvl2::create());
    BaseMonster* dead = addMonster(kSpotAt + Vec2(30, 0));
    dead->setCurrHp(0);
    addMonster(kSpotAt + Vec2(100, 0));
    // Level 2 shoots at 1 s, so one tick has passed here and the missing arrow is due to the
    // target, not to the clock.
    stepSeconds(1.2f);
    EXPECT_EQ(tower->getNearestMonster(), dead);
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(tower->getShooterTurn(), 1) << "a tick without a shot keeps the turn";
}

TEST_F(ArcherTowerTest, ShootersAlternateWithTheirStartsAndSounds) {
    auto* tower = place(SimpleArrowTowerlvl2::create());
    // With this many hit points the monster outlives both arrows, so the two shots have the same
    // target.
    addMonster(kSpotAt + Vec2(100, 40), 100000);
    stepSeconds(1.0f);
    ASSERT_EQ(arrows().size(), 1u);
    // The position checks below are exact because the arrow was made on the last step and has not
    // moved yet. A longer wait would break them.
    Arrow* first = arrows()[0];
    EXPECT_EQ(first->getMaxForce(), 12);
    EXPECT_EQ(tower->getShooterTurn(), 2);
    // This sound has already played while the arrow still sits at its start, so it belongs to the
    // shot and not to the landing. The second shot has a different one.
    EXPECT_EQ(playCount("sound/Sound_ArrowHit3.wav"), 1);
    EXPECT_EQ(playCount("sound/Sound_ArrowRelease2.wav"), 1);
    EXPECT_FALSE(tower->getLeftShooter()->isFlippedX()) << "target on the right";
    EXPECT_EQ(first->getPosition(), Vec2(0, 30)) << "the first arrow leaves the left shooter";

    // The first arrow has landed by now; the one on the spot is the second, not yet moved.
    stepSeconds(1.0f);
    // The turn goes 1, 2, 1: it names the shooter who is next, not the one who has just shot.
    EXPECT_EQ(tower->getShooterTurn(), 1);
    EXPECT_EQ(playCount("sound/Sound_ArrowHit2.wav"), 1);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_EQ(arrows()[0]->getPosition(), Vec2(10, 30)) << "the second arrow leaves the right shooter";
}

// With no horizontal distance there is no clear side; the tower must take it as left and flip the
// shooter. The arrow then swings through 180 degrees, from 90 to -90.
TEST_F(ArcherTowerTest, ATargetStraightBelowCountsAsLeftAndTheArrowTurnsToMinusNinety) {
    auto* tower = place(SimpleArrowTowerlvl2::create());
    addMonster(kSpotAt + Vec2(0, -100), 100000);
    stepSeconds(1.0f);
    ASSERT_EQ(arrows().size(), 1u);
    // The spot drops the arrow when it lands. Without this extra reference the last check would
    // read a destroyed object.
    engine::RefPtr<Arrow> arrow(arrows()[0]); // kept to look at after it has landed
    EXPECT_TRUE(tower->getLeftShooter()->isFlippedX());
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90.0f);
    stepSeconds(0.1f);
    EXPECT_GT(arrow->getRotation(), -90.0f);
    EXPECT_LT(arrow->getRotation(), 90.0f) << "turning counterclockwise from 90";
    // At 0.6 s after the shot the flight is over, so the rotation is the final one.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(arrow->getRotation(), -90.0f);
}

// The border belongs to the downward side: 30 above the spot still shows the downward picture, 31
// the upward one.
TEST_F(ArcherTowerTest, TheShooterAimsDownAtTargetsUpToThirtyAboveTheSpot) {
    // One-frame stand-ins for the two shooting animations, so the shooter's picture tells which one ran.
    auto* cache = engine::AnimationCache::getInstance();
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The frame is one that the upward animation does not use, so the frame name alone tells the
    // two apart.
    cache->addAnimation(engine::Animation::createWithSpriteFrames(
                            {frames->getSpriteFrameByName("tower_archer_lvl2_shooter_0005.png")}, 0.04f),
                        "level2_shoot_down");
    cache->addAnimation(engine::Animation::createWithSpriteFrames(
                            {frames->getSpriteFrameByName("tower_archer_lvl2_shooter_0015.png")}, 0.04f),
                        "level2_shoot_top");
    struct Case {
        float above;
        const char* frame;
    };
    for (const Case c :
         {Case{30, "tower_archer_lvl2_shooter_0005.png"}, Case{31, "tower_archer_lvl2_shooter_0015.png"}}) {
        live()->clear();
        auto* tower = place(SimpleArrowTowerlvl2::create());
        addMonster(kSpotAt + Vec2(60, c.above), 100000);
        // The first shot falls at 1 s and comes from the left shooter; the extra 0.1 s gives its
        // single frame of 0.04 s time to show.
        stepSeconds(1.1f);
        EXPECT_EQ(tower->getLeftShooter()->getFrameName(), c.frame) << c.above;
        // Frees the spot for the next case, and the second that follows lets the arrow still in
        // the air finish.
        tower->removeTower();
        stepSeconds(1.0f);
    }
    cache->removeAnimation("level2_shoot_down");
    cache->removeAnimation("level2_shoot_top");
}

// The sale comes on the heels of the shot, with the arrow still at the tower. Its damage must not
// depend on the tower being alive: 100 - 12 = 88.
TEST_F(ArcherTowerTest, AnArrowInFlightLandsAfterItsTowerIsSold) {
    auto* tower = place(SimpleArrowTowerlvl2::create());
    BaseMonster* monster = addMonster(kSpotAt + Vec2(80, -20), 100);
    stepSeconds(1.0f);
    ASSERT_EQ(arrows().size(), 1u);
    tower->sellTower();
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(monster->getCurrHp(), 100 - 12);
    EXPECT_EQ(towerOn(spot), nullptr);
}

TEST_F(ArcherTowerTest, LevelsTwoAndThreeAreReadyAtOnceWithTheirOwnNumbersSoundAndArrows) {
    struct Case {
        int level;
        TowerType type;
        int damage, updateMoney, buildMoney;
        const char* readySound;
    };
    const Case cases[] = {
        {2, kArcherLvl2, 12, 150, 170, "sound/Archer_Taunt1.wav"},
        {3, kArcherLvl3, 16, 230, 320, "sound/Archer_Taunt2.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        live()->clear();
        // The two classes are siblings, so both branches are cast to the base to give the
        // conditional one type.
        BaseTower* tower = c.level == 2 ? static_cast<BaseTower*>(SimpleArrowTowerlvl2::create())
                                        : static_cast<BaseTower*>(SimpleArrowTowerlvl3::create());
        ASSERT_NE(tower, nullptr);
        // Checked before the tower is placed: these levels sound as soon as they are created,
        // while level 1 waits for the end of its construction.
        EXPECT_EQ(playCount(c.readySound), 1);
        EXPECT_EQ(tower->getTowerType(), c.type);
        EXPECT_EQ(tower->getLevel(), c.level);
        EXPECT_EQ(tower->getForce(), c.damage);
        EXPECT_EQ(tower->getUpdateMoney(), c.updateMoney);
        EXPECT_EQ(tower->getBuildMoney(), c.buildMoney);

        place(tower);
        addMonster(kSpotAt + Vec2(60, 40), 100000);
        stepSeconds(1.0f);
        ASSERT_EQ(arrows().size(), 1u) << "the first arrow leaves a second after the set-up";
        EXPECT_EQ(arrows()[0]->getMaxForce(), c.damage);
        tower->sellTower();
        // Lets the last arrow land. If it were still in flight, the next level would start with an
        // arrow too many and its count of one would fail.
        stepSeconds(1.0f);
    }
}

// Every check after a purchase makes a new tower, so this covers the numbers a tower is created
// with and not those of towers already standing.
TEST_F(ArcherTowerTest, PricesAndRangesFollowTheStarUpgrades) {
    auto* plain = SimpleArrowTowerlvl1::create();
    EXPECT_EQ(plain->getBuildMoney(), 70);
    EXPECT_EQ(plain->getUpdateMoney(), 100);
    EXPECT_FLOAT_EQ(plain->getScope(), 160);

    buyUpgrade(1, 0);
    EXPECT_EQ(SimpleArrowTowerlvl1::create()->getBuildMoney(), 50);
    EXPECT_TRUE(logContains("lumbermill 1"));

    buyUpgrade(0, 0);
    EXPECT_FLOAT_EQ(SimpleArrowTowerlvl2::create()->getScope(), 210);
    buyUpgrade(3, 0);
    // The two range rows do not add up. Level 2 goes from 180 to 210 with row 0 and to 240 with
    // row 3; a sum of both gains would give 270.
    EXPECT_FLOAT_EQ(SimpleArrowTowerlvl2::create()->getScope(), 240) << "row 3 wins over row 0";
    EXPECT_FLOAT_EQ(SimpleArrowTowerlvl3::create()->getScope(), 260);
    // The price upgrade bought above lowers level 1 from 70 to 50 but leaves the prices of level 3
    // alone.
    EXPECT_EQ(SimpleArrowTowerlvl3::create()->getBuildMoney(), 320);
    EXPECT_EQ(SimpleArrowTowerlvl3::create()->getUpdateMoney(), 230);
}

// A tower's next step opens when the map number reaches its level, so level 2 is locked on map 1
// and open on map 2. The second specialisation needs one map more, 4 instead of 3.
TEST_F(ArcherTowerTest, MapProgressLocksTheNextSteps) {
    struct Case {
        int level;
        int currentLevel;
        bool first;  // upgrade, or first specialisation
        bool second; // second specialisation (level 3 only)
    };
    const Case cases[] = {
        {1, 0, false, false}, {1, 1, true, false}, {2, 1, false, false}, {2, 2, true, false},
        {3, 2, false, false}, {3, 3, true, false}, {3, 4, true, true},
    };
    for (const Case& c : cases) {
        // Set before the tower and its panel are made, so that both see this map number.
        GameManager::getInstance()->currentLevel = c.currentLevel;
        BaseTower* tower = c.level == 1   ? static_cast<BaseTower*>(SimpleArrowTowerlvl1::create())
                           : c.level == 2 ? static_cast<BaseTower*>(SimpleArrowTowerlvl2::create())
                                          : static_cast<BaseTower*>(SimpleArrowTowerlvl3::create());
        place(tower);
        tower->showUpdateMenu();
        engine::Node* panel = panelOf(spot);
        ASSERT_NE(panel, nullptr);
        // The level decides the panel: levels 1 and 2 have a single upgrade, level 3 a choice of
        // two. The cast tells which one opened.
        if (auto* up = dynamic_cast<UpdatePanleLayer*>(panel)) {
            EXPECT_EQ(up->getCanUpdate(), c.first) << c.level << " on map " << c.currentLevel;
        } else {
            auto* up2 = dynamic_cast<UpdatePanleLayer2*>(panel);
            ASSERT_NE(up2, nullptr);
            EXPECT_EQ(up2->getCanUpdate1(), c.first) << "map " << c.currentLevel;
            EXPECT_EQ(up2->getCanUpdate2(), c.second) << "map " << c.currentLevel;
        }
        tower->hideUpdateMenu();
        tower->removeTower();
        step();
    }
}

} // namespace
