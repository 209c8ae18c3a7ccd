// The artillery towers: construction and the first bomb, the load-fire-reload cycle, the bomb's arc and
// splash, range boundaries with the range upgrade, numbers by level, a bomb that outlives its tower, and the
// build ring's artillery and mage lines.
#include <gtest/gtest.h>

#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "projectiles/Bomb.h"
#include "projectiles/MageBolt.h"
#include "tests/game/towers/LineFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/SimpleArtilleryTowerlvl1.h"
#include "towers/SimpleArtilleryTowerlvl2.h"
#include "towers/SimpleArtilleryTowerlvl3.h"
#include "towers/SimpleMageTowerlvl1.h"
#include "towers/TowerCatalogue.h"
#include "towers/TowerPanleLayer.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::LineTest;

// The tests here place a tower through the line fixture, let the clock run and read the bombs
// under the spot. A tower fires on a tick every 3 s and a bomb flies for about 1 s, so most waits
// are a multiple of 3 plus a small margin.
class ArtilleryTowerTest : public LineTest {
protected:
    std::vector<Bomb*> bombs() const { return shots<Bomb>(); }
    // Returns the shared base so that tables can name a tower by its level. A number other than 1
    // or 2 gives level 3.
    static BaseArtilleryTower* make(int level) {
        if (level == 1) return SimpleArtilleryTowerlvl1::create();
        if (level == 2) return SimpleArtilleryTowerlvl2::create();
        return SimpleArtilleryTowerlvl3::create();
    }
};

// The checks fall at 0.45, 0.55, 3.4 and 3.55 s. The construction takes 0.5 s and the first tick
// comes 3 s after that, so the bomb is due at 3.5 s.
TEST_F(ArtilleryTowerTest, LevelOneIsBuiltInHalfASecondAndFiresFirstAtThreeAndAHalf) {
    addMonster(kSpotAt + Vec2(80, -30), 100000);
    auto* tower = place(SimpleArtilleryTowerlvl1::create());
    EXPECT_EQ(tower->getTowerBaseSprite(), nullptr);
    stepSeconds(0.45f);
    tapAt(kSpotAt + Vec2(0, 5));
    EXPECT_EQ(panelOf(spot), nullptr) << "no tap handling during the construction";
    stepSeconds(0.1f);
    EXPECT_EQ(playCount("sound/Artillery_Ready.wav"), 1);
    EXPECT_EQ(tower->getName(), "level1_Artillery_");
    // The tower comes out of the construction loaded, so its first tick fires without a reload
    // before it.
    EXPECT_TRUE(tower->isLoaded());
    stepSeconds(2.85f); // about 3.4 s after it was built
    EXPECT_TRUE(bombs().empty());
    stepSeconds(0.15f);
    ASSERT_EQ(bombs().size(), 1u);
    EXPECT_EQ(bombs()[0]->getKind(), 1);
}

// The steps add up to 3.05, 3.55, 4.15 and 6.05 s: just after the shot, half way through the
// flight, after landing and reload, and just after the second shot.
TEST_F(ArtilleryTowerTest, ALoadedTowerFiresThenReloadsInASecond) {
    BaseMonster* target = addMonster(kSpotAt + Vec2(100, -40), 100000, 0);
    auto* tower = place(SimpleArtilleryTowerlvl2::create());
    EXPECT_TRUE(tower->isLoaded()) << "a replacing tower starts loaded";
    stepSeconds(3.05f);
    EXPECT_FALSE(tower->isLoaded());
    ASSERT_EQ(bombs().size(), 1u);
    // This plain pointer is last read half way through the flight. It must not be used after the
    // landing, when the spot drops the bomb.
    Bomb* bomb = bombs()[0];
    stepSeconds(0.5f);
    // The target lies 40 below the spot, so a straight path would never reach this height; it
    // takes the arc.
    EXPECT_GT(bomb->getPositionY(), 100.0f) << "high in its arc half way";
    EXPECT_GT(bomb->getRotation(), 0.0f) << "turning clockwise towards a target on the right";
    stepSeconds(0.6f);
    EXPECT_TRUE(tower->isLoaded());
    EXPECT_FLOAT_EQ(target->getCurrHp(), 100000 - 30) << "a kind-2 bomb";
    // Every tick with a target fires: the next bomb at 6 s.
    stepSeconds(1.9f);
    EXPECT_EQ(bombs().size(), 1u) << "the first bomb is gone after its explosion; the second is in the air";
}

// The target is the nearest of the three, about 72 from the spot against 85 and 118, so the bomb
// is aimed at it. A monster 50 from the target takes the full 40 and one 51 away takes nothing:
// the border counts as hit and the damage does not fall off.
TEST_F(ArtilleryTowerTest, TheSplashHitsEveryoneAroundTheTarget) {
    place(SimpleArtilleryTowerlvl3::create());
    BaseMonster* target = addMonster(kSpotAt + Vec2(-60, 40), 100);
    BaseMonster* beside = addMonster(kSpotAt + Vec2(-60 + 30, 40 + 40), 100); // 50 from the target
    BaseMonster* far = addMonster(kSpotAt + Vec2(-60 - 51, 40), 100);
    // The bomb leaves at 3 s and has landed by 4.1 s, well before the second one at 6 s, so the
    // hit points show one explosion.
    stepSeconds(3.05f + 1.05f);
    EXPECT_FLOAT_EQ(target->getCurrHp(), 60);
    EXPECT_FLOAT_EQ(beside->getCurrHp(), 60);
    EXPECT_FLOAT_EQ(far->getCurrHp(), 100);
}

// Only a stored 1 widens the range, by 50 as levels 1 and 3 show: 160 to 210 and 200 to 250. A
// stored 2 counts like 0.
TEST_F(ArtilleryTowerTest, RangeFollowsTheSmoothboreKeyAndIsStrict) {
    struct Case {
        int level;
        int stored;
        float scope;
    };
    const Case cases[] = {{1, 0, 160}, {1, 1, 210}, {1, 2, 160}, {2, 1, 230}, {3, 0, 200}, {3, 1, 250}};
    for (const Case& c : cases) {
        // Written straight into the store so that values such as 2 can be tried too. The key is
        // read when a tower is made, hence the new tower in each round.
        engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(0, 3),
                                                             c.stored);
        EXPECT_FLOAT_EQ(make(c.level)->getScope(), c.scope) << c.level << " stored " << c.stored;
    }
    // Relies on the last row of the table having left 1 in the store; a row added after it with
    // another value would change this range.
    auto* tower = place(make(3)); // 250 now
    // The offset (150, 200) is exactly 250 long, so the border is met without rounding.
    BaseMonster* edge = addMonster(kSpotAt + Vec2(150, 200));
    tower->checkNearestMonster();
    EXPECT_EQ(tower->getNearestMonster(), nullptr) << "exactly at the range is out";
    // The range is measured to the monster's body, so moving that is enough. The distance is now
    // about 249.92.
    edge->body->setPosition(kSpotAt + Vec2(150, 199.9f));
    tower->checkNearestMonster();
    EXPECT_EQ(tower->getNearestMonster(), edge);
}

TEST_F(ArtilleryTowerTest, EachLevelHasItsNumbersAndSound) {
    struct Case {
        int level;
        TowerType type;
        int updateMoney, buildMoney;
        const char* sound;
    };
    const Case cases[] = {{2, kArtilleryLvl2, 150, 270, "sound/Artillery_Taunt1.wav"},
                          {3, kArtilleryLvl3, 230, 320, "sound/Artillery_Taunt2.wav"}};
    // Level 1 is checked apart, below: it makes its sound at the end of the construction, so the
    // count of one would not hold for a tower that was just created.
    for (const Case& c : cases) {
        BaseArtilleryTower* tower = make(c.level);
        EXPECT_EQ(tower->getTowerType(), c.type);
        EXPECT_EQ(tower->getLevel(), c.level);
        EXPECT_EQ(tower->getUpdateMoney(), c.updateMoney);
        EXPECT_EQ(tower->getBuildMoney(), c.buildMoney);
        EXPECT_EQ(tower->getName(), "level" + std::to_string(c.level) + "_Artillery_");
        EXPECT_EQ(playCount(c.sound), 1);
    }
    BaseArtilleryTower* first = make(1);
    EXPECT_EQ(first->getUpdateMoney(), 150);
    EXPECT_EQ(first->getBuildMoney(), 120);
}

// The bomb is 0.1 s into its flight when the tower goes. It must carry its own target and damage:
// 100 - 30 = 70.
TEST_F(ArtilleryTowerTest, ABombInTheAirLandsAfterItsTowerIsSold) {
    auto* tower = place(SimpleArtilleryTowerlvl2::create());
    BaseMonster* target = addMonster(kSpotAt + Vec2(50, 50), 100);
    stepSeconds(3.1f);
    ASSERT_EQ(bombs().size(), 1u);
    // Read just before the sale, so that a refund paid by sellTower itself would show as a
    // difference.
    const int gold = GameManager::getInstance()->getGold();
    tower->sellTower();
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target->getCurrHp(), 70);
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGold(), gold) << "the panel pays the refund, not the tower";
}

TEST_F(ArtilleryTowerTest, TheRingBuildsTheMageAndArtilleryLinesAndTakesTheirPrices) {
    struct Case {
        int icon;
        int price;
        Vec2 at;
    };
    const Case cases[] = {{TowerPanleLayer::kArtilleryIcon, 120, Vec2(300, 200)},
                          {TowerPanleLayer::kMageIcon, 100, Vec2(700, 200)}};
    for (const Case& c : cases) {
        // Funds go back to 1000 in each round, so the gold left is 1000 less one price: 880 and
        // then 900.
        GameManager::getInstance()->setFunds(1000, 20);
        // A site of its own for each icon, as the tower built in the round before keeps its spot.
        murn::Terrain* site = addSpot(c.icon + 10, c.at);
        openRing(site);
        auto* ring = dynamic_cast<TowerPanleLayer*>(ringOf(site));
        ASSERT_NE(ring, nullptr);
        BaseBuildIcon* icon = ring->getIcon(c.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getMoney(), c.price);
        // An icon's position is relative to the spot, so the spot is added to get the point on the
        // map. Buying takes two taps on the same icon.
        tapAt(c.at + icon->getPosition());
        tapAt(c.at + icon->getPosition());
        BaseTower* tower = towerOn(site);
        ASSERT_NE(tower, nullptr) << c.icon;
        EXPECT_EQ(GameManager::getInstance()->getGold(), 1000 - c.price);
        // A tower built from the ring stands 20 above its spot.
        EXPECT_EQ(tower->getPosition(), Vec2(0, 20));
        if (c.icon == TowerPanleLayer::kMageIcon)
            EXPECT_NE(dynamic_cast<SimpleMageTowerlvl1*>(tower), nullptr);
        else
            EXPECT_NE(dynamic_cast<SimpleArtilleryTowerlvl1*>(tower), nullptr);
    }
    buyUpgrade(3, 2);
    // The fixture's own spot is still empty and can open a ring. It is opened after the purchase
    // so that its icons are made with the new price, 85 instead of 100.
    openRing(spot);
    auto* ring = dynamic_cast<TowerPanleLayer*>(ringOf(spot));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getIcon(TowerPanleLayer::kMageIcon)->getMoney(), 85) << "the mages' price upgrade";
}

// Both lines follow one rule: the next step opens when the map number reaches the tower's level,
// and the second specialisation opens on map 4. Each lock is tried on the last map that keeps it
// and the first that lifts it.
TEST_F(ArtilleryTowerTest, MapProgressLocksTheStepsOfTheMageAndArtilleryLines) {
    struct Case {
        TowerType type;
        int map;
        bool first, second;
    };
    const Case cases[] = {
        {kArtilleryLvl1, 0, false, false}, {kArtilleryLvl1, 1, true, false},  {kArtilleryLvl2, 1, false, false},
        {kArtilleryLvl2, 2, true, false},  {kArtilleryLvl3, 2, false, false}, {kArtilleryLvl3, 3, true, false},
        {kArtilleryLvl3, 4, true, true},   {kMageLvl1, 0, false, false},      {kMageLvl1, 1, true, false},
        {kMageLvl2, 1, false, false},      {kMageLvl2, 2, true, false},       {kMageLvl3, 2, false, false},
        {kMageLvl3, 3, true, false},       {kMageLvl3, 4, true, true},
    };
    for (const Case& c : cases) {
        GameManager::getInstance()->currentLevel = c.map;
        // The catalogue turns the type into a tower, so one table can cover both lines.
        BaseTower* tower = place(tower_catalogue::create(c.type));
        tower->showUpdateMenu();
        engine::Node* panel = panelOf(spot);
        ASSERT_NE(panel, nullptr);
        // Levels 1 and 2 open the panel with one upgrade, level 3 the one with two; `second` is
        // read just for the latter.
        if (auto* up = dynamic_cast<UpdatePanleLayer*>(panel)) {
            EXPECT_EQ(up->getCanUpdate(), c.first) << c.type << " on map " << c.map;
        } else {
            auto* up2 = dynamic_cast<UpdatePanleLayer2*>(panel);
            ASSERT_NE(up2, nullptr);
            EXPECT_EQ(up2->getCanUpdate1(), c.first) << c.type << " on map " << c.map;
            EXPECT_EQ(up2->getCanUpdate2(), c.second) << c.type << " on map " << c.map;
        }
        tower->hideUpdateMenu();
        // The spot has to be free again before the next row puts its tower there.
        tower->removeTower();
        step();
    }
}

} // namespace
