// The sell panels of specialised towers: two taps sell for half the investment, the sell-only panel shows
// the range and the one with the rally flag shows none.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/Circle.h"
#include "towers/RallyFlagIcon.h"
#include "towers/SellIcon.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/SimplePanleLayer.h"
#include "towers/SimplePanleLayerWithFlag.h"
#include "towers/Terrain.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

const Vec2 kSpotAt(400, 300);

class SellPanelTest : public TowerTest {
protected:
    // Opens `panel` for a tower standing on a spot, as a tower's tap would, and waits for its icons.
    template <typename P> P* open(P* panel, int buildMoney) {
        spot = addSpot(5, kSpotAt);
        tower = placeOn(spot, SimpleArrowTowerlvl3::create());
        tower->setBuildMoney(buildMoney);
        panel->setTower(tower);
        panel->setTag(spot->getTag() + BaseTower::kPanelTagOffset);
        panel->setPosition(kSpotAt);
        map->addPanel(panel);
        panel->inAnimation();
        stepSeconds(0.2f);
        return panel;
    }
    void tapNode(engine::Node* icon) { tapAt(kSpotAt + icon->getPosition()); }

    murn::Terrain* spot = nullptr;
    BaseTower* tower = nullptr;
};

TEST_F(SellPanelTest, TheFirstTapOnlySelectsAndTheSecondSellsForHalf) {
    SimplePanleLayer* panel = open(SimplePanleLayer::create(), 550);
    ASSERT_NE(panel->getRangeCircle(), nullptr);
    EXPECT_TRUE(panel->getRangeCircle()->isVisible());
    EXPECT_FLOAT_EQ(panel->getRangeCircle()->getScale(), tower->getScope() / Circle::kUnitRange);
    GameManager::getInstance()->setFunds(0, 20);
    tapNode(panel->getSellIcon());
    EXPECT_TRUE(panel->getSellIcon()->getIsSelected());
    EXPECT_EQ(towerOn(spot), tower);
    EXPECT_TRUE(map->shownInfo.empty()) << "nothing but the mark changes";
    tapNode(panel->getSellIcon());
    EXPECT_EQ(GameManager::getInstance()->getGold(), 275);
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_EQ(panelOf(spot), nullptr);
}

TEST_F(SellPanelTest, TheRallyPanelShowsNoRangeAndItsFlagClosesItWithoutSelling) {
    SimplePanleLayerWithFlag* panel = open(SimplePanleLayerWithFlag::create(), 530);
    EXPECT_EQ(panel->getRangeCircle(), nullptr);
    EXPECT_TRUE(panel->getRallyIcon()->isVisible());
    const Vec2 flag = kSpotAt + panel->getRallyIcon()->getPosition();
    touchDown(0, flag.x, flag.y);
    touchUp(0, flag.x + 200, flag.y - 100);
    EXPECT_EQ(panelOf(spot), nullptr);
    EXPECT_EQ(towerOn(spot), tower);
    EXPECT_EQ(GameManager::getInstance()->getGold(), 1000);
}

} // namespace
