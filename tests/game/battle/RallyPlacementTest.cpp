// Rally placement on the touch layer: the ring around the barracks' spot, the accepted distances, the flag
// and the red cross, arming from the barracks panel's rally flag, and a barracks sold while the mode is armed.
#include <gtest/gtest.h>

#include "battle/RallyCircle.h"
#include "battle/TouchLayer.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "tests/game/battle/BattleFixture.h"
#include "towers/BaseBarracksTower.h"
#include "towers/RallyFlagIcon.h"
#include "towers/Terrain.h"
#include "towers/UpdatePanleLayerWithFlag.h"
#include "units/BaseSoldier.h"
#include "units/SoldierStats.h"

namespace {

using engine::Vec2;

constexpr const char* kPlacedSound = "sound/Sound_RallyPointPlaced.wav";
// The distances in the tests are measured from this point, in map coordinates.
const Vec2 kSpotPoint(600, 600);

// Sets up a battle with one barracks on a build spot and turns map points into real taps, so
// placement is tested through touch handling.
class RallyPlacementTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("sprite_level3_2-hd.plist");
        frames->addSpriteFramesWithFile("towers-hd.plist");
        frames->addSpriteFramesWithFile("common_spritesheet_32-hd.plist");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointers set below without checking them.
        ASSERT_NE(startBattle(battle_test::makeLevelData(1, {{1}}), 0, {{40, 40}}, 0u), nullptr);
        layer = map->getTouchLayer();
        spot = murn::Terrain::createTerrain(1);
        spot->setPosition(kSpotPoint);
        // The barracks' panel is later looked up under this tag plus kPanelTagOffset.
        spot->setTag(3);
        map->addChild(spot, 5);
        tower = BaseBarracksTower::create();
        tower->standOn(spot);
        spot->getTerrainImage()->setVisible(false);
        stepSeconds(1.5f);
    }
    void touchMap(Vec2 mapPoint) {
        // Taps take world coordinates, so the point is converted at the moment of the touch, with
        // the map's current position and scale.
        const Vec2 at = map->convertToWorldSpace(mapPoint);
        tap(at.x, at.y);
    }
    engine::Node* circle() const { return layer->getChildByTag(TouchLayer::kRallyCircleTag); }
    // The layer's marks whose picture's name starts with `stem`.
    int marks(const std::string& stem) const {
        int n = 0;
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The && binds tighter than the ?:, so children that are not sprites add 0. Searching
            // backwards from position 0 can match at the start alone, which makes this a prefix
            // test.
            n += sprite && sprite->getFrameName().rfind(stem, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    TouchLayer* layer = nullptr;
    murn::Terrain* spot = nullptr;
    BaseBarracksTower* tower = nullptr;
};

TEST_F(RallyPlacementTest, AcceptsPointsStrictlyInsideTheRingOnly) {
    struct Case {
        float distance;
        bool esprit;
        bool accepted;
    };
    // Both limits are excluded: 80 and 160 are refused, 81 and 159 accepted. The upgrade moves the
    // outer limit to 210. Its rows come last because the stored upgrade stays set for the rows
    // after it.
    const Case cases[] = {{80, false, false},  {81, false, true}, {159, false, true},
                          {160, false, false}, {209, true, true}, {210, true, false}};
    for (const Case& c : cases) {
        if (c.esprit) {
            engine::UserDefault::getInstance()->setIntegerForKey(
                GameManager::getInstance()->keys().upgraded(barracks_upgrades::kEspritDeCorps,
                                                            barracks_upgrades::kColumn),
                1);
        }
        layer->armRallyPlacement(tower);
        ASSERT_NE(dynamic_cast<RallyCircle*>(circle()), nullptr);
        EXPECT_EQ(circle()->getPosition(), kSpotPoint);
        // The ring is drawn for a reach of 160, so a reach of 210 needs a scale of 210 / 160 =
        // 1.3125.
        EXPECT_FLOAT_EQ(circle()->getScale(), c.esprit ? 210.0f / 160.0f : 1.0f) << "the ring shows the reach";
        // Sounds add up over the loop, so each case compares with counts taken just before its
        // touch.
        const int placed = audio->playCount(kPlacedSound), crosses = marks(TouchLayer::kWrongPlaceFrame);
        const Vec2 point = kSpotPoint + Vec2(0, -c.distance);
        touchMap(point);
        EXPECT_EQ(audio->playCount(kPlacedSound), placed + (c.accepted ? 1 : 0)) << c.distance;
        EXPECT_EQ(circle() == nullptr, c.accepted) << c.distance;
        EXPECT_EQ(marks(TouchLayer::kWrongPlaceFrame), crosses + (c.accepted ? 0 : 1)) << c.distance;
        if (c.accepted) {
            // The third soldier's place is 20 above the touched point, compared in map
            // coordinates.
            EXPECT_EQ(tower->soldierPointToMap(tower->getSoldiers().at(2)->getLocation()), point + Vec2(0, 20));
            EXPECT_EQ(marks("rally_feedback_"), 1);
        }
        // A refused touch leaves the placement armed, so it is ended here before the next case
        // arms it again.
        layer->removeRallyFlagTouchShield();
        // Gives the feedback mark time to go; the accepted cases expect exactly one.
        stepSeconds(1.5f);
    }
}

TEST_F(RallyPlacementTest, TheRingStaysAfterARedCrossAndTheNextTouchIsJudgedAgain) {
    layer->armRallyPlacement(tower);
    // A distance of 10 is inside the inner limit of 80 and is refused; the next touch, at 100, is
    // accepted without arming again.
    touchMap(kSpotPoint + Vec2(10, 0));
    EXPECT_NE(circle(), nullptr);
    EXPECT_TRUE(layer->isRallyArmed());
    touchMap(kSpotPoint + Vec2(100, 0));
    EXPECT_EQ(circle(), nullptr);
    EXPECT_FALSE(layer->isRallyArmed());
    EXPECT_EQ(audio->playCount("sound/Barrack_Move.wav"), 1);
}

TEST_F(RallyPlacementTest, ThePanelsRallyFlagArmsThePlacement) {
    touchMap(kSpotPoint + Vec2(0, 5));
    stepSeconds(0.2f);
    auto* panel = dynamic_cast<UpdatePanleLayerWithFlag*>(layer->getChildByTag(3 + BaseTower::kPanelTagOffset));
    ASSERT_NE(panel, nullptr);
    // The icon's position is relative to the panel, so adding the spot's point gives its place on
    // the map.
    touchMap(kSpotPoint + panel->getRallyIcon()->getPosition());
    EXPECT_EQ(layer->getChildByTag(3 + BaseTower::kPanelTagOffset), nullptr);
    EXPECT_TRUE(layer->isRallyArmed());
    EXPECT_EQ(layer->rallyTower.get(), tower);
    // The ring's touch does not reach the spot below: no panel or ring opens.
    touchMap(kSpotPoint + Vec2(-120, 0));
    EXPECT_FALSE(layer->isRallyArmed());
    EXPECT_EQ(layer->getChildByTag(3 + BaseTower::kPanelTagOffset), nullptr);
    // This is the soldier's own location, not passed through soldierPointToMap: a touch at (-120,
    // 0) from the spot gives (-100, -40).
    EXPECT_EQ(tower->getSoldiers().at(0)->getLocation(), Vec2(-120 + 20, -20 - 20));
}

TEST_F(RallyPlacementTest, ABarracksSoldWhileArmedEndsThePlacementAtTheNextTouch) {
    layer->armRallyPlacement(tower);
    tower->sellTower();
    // Lets the sale take effect before the touch; the tower pointer is not used after this.
    step();
    // A standing barracks would accept a distance of 100, so the absent sound shows that the
    // placement ended because of the sale and not the distance.
    touchMap(kSpotPoint + Vec2(100, 0));
    EXPECT_FALSE(layer->isRallyArmed());
    EXPECT_EQ(circle(), nullptr);
    EXPECT_EQ(audio->playCount(kPlacedSound), 0);
}

} // namespace
