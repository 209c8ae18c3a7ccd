// The tower panels: upgrade by replacement and its price, the sale refund, the specialisation choice, and
// how the panel shares touches with the tower under it.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/SceneDump.h"
#include "frame/GameManager.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/Circle.h"
#include "towers/EarthquakeTower.h"
#include "towers/SellIcon.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/SimpleArrowTowerlvl2.h"
#include "towers/SimpleArrowTowerlvl3.h"
#include "towers/SimpleArtilleryTowerlvl3.h"
#include "towers/SimpleMageTowerlvl2.h"
#include "towers/Terrain.h"
#include "towers/TowerCatalogue.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

// Checks tower panels by placing a ready tower on one spot, opening its panel and tapping icons at
// map points worked out from this position. openPanel taps the tower and waits for the icons,
// tapNode selects an icon on the first tap and confirms it on the second, and the tests then look
// at the tower on the spot, its panel and the gold. Towers are placed without being paid for, so
// changes in gold come from upgrades, sales and explicit calls to setFunds.
const Vec2 kSpotAt(400, 300);

class TowerPanelTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        spot = addSpot(6, kSpotAt);
        GameManager::getInstance()->currentLevel = 4; // every step unlocked
    }
    // Returns the tower with its own type, so a test can go on to call methods of that level.
    template <typename T> T* place(T* tower) { return placeOn(spot, tower); }
    // Taps the tower's ground picture and waits for the panel's icons.
    template <typename P> P* openPanel() {
        tapAt(kSpotAt + Vec2(0, 5));
        stepSeconds(0.2f);
        // Null means either that no panel opened or that it is of another class, so one assertion
        // in the caller covers both.
        return dynamic_cast<P*>(panelOf(spot));
    }
    // Icon positions are relative to the panel, which is centred on the spot, so adding the spot's
    // position gives the map point.
    void tapNode(engine::Node* icon) { tapAt(kSpotAt + icon->getPosition()); }
    int gold() const { return GameManager::getInstance()->getGold(); }
    // Counts the spot's smoke sprites by the start of their frame name, so any frame of the
    // animation counts.
    int smokes() const {
        int n = 0;
        for (engine::Sprite* s : childrenOf<engine::Sprite>(spot))
            if (s->getFrameName().rfind("effect_sellSmoke", 0) == 0) ++n;
        return n;
    }

    murn::Terrain* spot = nullptr;
};

TEST_F(TowerPanelTest, EveryKindOpensThePanelItsCatalogueRowNames) {
    struct Case {
        TowerType type;
        // The class name as SceneDump reports it, which lets panels without a common type share
        // one table.
        const char* panel;
    };
    const Case cases[] = {
        {kArcherLvl1, "UpdatePanleLayer"},
        {kArcherLvl3, "UpdatePanleLayer2"},
        {kCossbowHunter, "SimplePanleLayer"},
        {kTotem, "SimplePanleLayer"},
        {kArtilleryLvl2, "UpdatePanleLayer"},
        {kArtilleryLvl3, "UpdatePanleLayer2"},
        {kEarthquake, "SimplePanleLayer"},
        {kMechs, "SimplePanleLayerWithFlag"},
        {kBarracksLvl1, "UpdatePanleLayerWithFlag"},
        {kMageLvl1, "UpdatePanleLayer"},
        {kMageLvl3, "UpdatePanleLayer2"},
        {kArchMage, "SimplePanleLayer"},
        {kNecromancer, "SimplePanleLayerWithFlag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BaseTower* tower = place(tower_catalogue::create(c.type));
        ASSERT_NE(tower, nullptr);
        // Opens the panel by a direct call, so neither the tap point nor the growth of the ring
        // plays a part.
        tower->showUpdateMenu();
        engine::Node* panel = panelOf(spot);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(engine::SceneDump::className(*panel), c.panel);
        EXPECT_TRUE(tower->isMenuShown());
        tower->hideUpdateMenu();
        EXPECT_EQ(panelOf(spot), nullptr);
        // Clears the spot for the next kind; the panel has been closed before its tower goes.
        tower->removeTower();
        step();
    }
}

TEST_F(TowerPanelTest, UpgradeReplacesTheTowerForItsUpgradePrice) {
    auto* old = place(SimpleArrowTowerlvl2::create());
    auto* panel = openPanel<UpdatePanleLayer>();
    ASSERT_NE(panel, nullptr);
    // The tower carries the spot's own tag, so the offset of 100 keeps the panel's tag apart from
    // it.
    EXPECT_EQ(panel->getTag(), spot->getTag() + 100);
    BaseBuildIcon* up = panel->getUpdateIcon();
    EXPECT_TRUE(up->isVisible());
    EXPECT_EQ(up->getPriceLabel()->getString(), "150");
    // A circle's scale is the tower's range over 160: 180 / 160 = 1.125 for this level and 200 /
    // 160 = 1.25 for the next.
    EXPECT_FLOAT_EQ(panel->getRangeCircle()->getScale(), 180.0f / 160.0f);
    EXPECT_FLOAT_EQ(panel->getNextRangeCircle()->getScale(), 200.0f / 160.0f);

    tapNode(up);
    EXPECT_TRUE(panel->getNextRangeCircle()->isVisible());
    EXPECT_EQ(towerOn(spot), old) << "one tap only selects";

    // Saved before the press because the release at the same point removes the panel together with
    // its icon.
    const Vec2 at = kSpotAt + up->getPosition();
    // The press alone buys the upgrade, so the new tower is examined while the finger is still
    // down.
    touchDown(0, at.x, at.y);
    BaseTower* next = towerOn(spot);
    ASSERT_NE(dynamic_cast<SimpleArrowTowerlvl3*>(next), nullptr);
    EXPECT_EQ(next->getPosition(), Vec2(0, 20));
    EXPECT_EQ(next->getTag(), spot->getTag());
    EXPECT_EQ(next->getMyTerrain(), spot);
    // A tap on a tower toggles its panel. If the new tower believed its menu was open, the next
    // tap would close instead of open.
    EXPECT_FALSE(next->isMenuShown());
    EXPECT_EQ(gold(), 1000 - 150);
    EXPECT_EQ(playCount("sound/Sound_TowerUpgrade.wav"), 1);
    EXPECT_EQ(smokes(), 1);
    EXPECT_FALSE(spot->getTerrainImage()->isVisible()) << "an upgrade keeps the spot's picture hidden";
    touchUp(0, at.x, at.y);
    EXPECT_EQ(panelOf(spot), nullptr);

    // The next tap opens the new level's panel.
    EXPECT_NE(openPanel<UpdatePanleLayer2>(), nullptr);
}

TEST_F(TowerPanelTest, AnUpgradeNeedsTheGoldAtTheMomentOfConfirming) {
    place(SimpleArrowTowerlvl1::create());
    stepSeconds(0.6f); // built
    // One short of the upgrade price of 100.
    GameManager::getInstance()->setFunds(99, GameManager::getInstance()->getLife());
    auto* panel = openPanel<UpdatePanleLayer>();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getUpdateIcon());
    tapNode(panel->getUpdateIcon());
    EXPECT_NE(dynamic_cast<SimpleArrowTowerlvl1*>(towerOn(spot)), nullptr);
    EXPECT_EQ(gold(), 99);
    EXPECT_TRUE(panel->getUpdateIcon()->getIsSelected()) << "selection and panel stay";

    GameManager::getInstance()->setFunds(100, GameManager::getInstance()->getLife());
    // Gives the icon a frame in which it sees enough gold and turns able. Without it the last tap
    // would only repeat the refusal tested above.
    step();
    GameManager::getInstance()->setFunds(
        40, GameManager::getInstance()->getLife()); // spent after the icon's last look at the gold
    // The icon is still selected from before, so this single tap is a confirmation, and it has to
    // compare the price with the 40 that are left.
    tapNode(panel->getUpdateIcon());
    EXPECT_NE(dynamic_cast<SimpleArrowTowerlvl1*>(towerOn(spot)), nullptr);
    EXPECT_EQ(gold(), 40);
}

TEST_F(TowerPanelTest, SaleRefundsHalfTheInvestmentRoundedDown) {
    struct Case {
        int buildMoney;
        int refund;
    };
    // Odd sums lose the half: 75 / 2 = 37.5 refunds 37 and 85 / 2 = 42.5 refunds 42.
    for (const Case c : {Case{70, 35}, Case{75, 37}, Case{85, 42}}) {
        // Starting from nothing makes the gold after the sale equal to the refund.
        GameManager::getInstance()->setFunds(0, GameManager::getInstance()->getLife());
        auto* tower = place(SimpleArrowTowerlvl2::create());
        // Replaces the money the tower counts as invested, so the rounding can be tried with sums
        // of the test's choosing.
        tower->setBuildMoney(c.buildMoney);
        auto* panel = openPanel<UpdatePanleLayer>();
        ASSERT_NE(panel, nullptr);
        tapNode(panel->getSellIcon());
        // The next level's range belongs to the upgrade icon; selecting the sale must not show it.
        EXPECT_FALSE(panel->getNextRangeCircle()->isVisible());
        tapNode(panel->getSellIcon());
        EXPECT_EQ(gold(), c.refund) << c.buildMoney;
        EXPECT_EQ(towerOn(spot), nullptr);
        // Unlike an upgrade, a sale brings the spot's own picture back, since nothing stands on it
        // any more.
        EXPECT_TRUE(spot->getTerrainImage()->isVisible());
        EXPECT_EQ(panelOf(spot), nullptr);
        stepSeconds(1.0f);
    }
    EXPECT_EQ(playCount("sound/Sound_TowerSell.wav"), 3);

    // The spot builds anew.
    openRing(spot);
    EXPECT_NE(ringOf(spot), nullptr);
}

TEST_F(TowerPanelTest, ALevelOneSaleRefundsHalfOfWhatItCost) {
    // The full price has to come first, because nothing in the loop takes the star upgrade back.
    // The costs are 70 and then 50, the refunds 35 and 25.
    for (bool discounted : {false, true}) {
        if (discounted) buyUpgrade(1, 0);
        GameManager::getInstance()->setFunds(0, GameManager::getInstance()->getLife());
        place(SimpleArrowTowerlvl1::create());
        stepSeconds(0.6f);
        auto* panel = openPanel<UpdatePanleLayer>();
        ASSERT_NE(panel, nullptr);
        tapNode(panel->getSellIcon());
        tapNode(panel->getSellIcon());
        EXPECT_EQ(gold(), discounted ? 25 : 35);
        stepSeconds(1.0f);
    }
}

TEST_F(TowerPanelTest, SpecialisationsShowTheTowersPriceAndBuildTheChosenKind) {
    place(SimpleArtilleryTowerlvl3::create());
    auto* panel = openPanel<UpdatePanleLayer2>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getUpdateIcon1()->getPriceLabel()->getString(), "230");
    EXPECT_EQ(panel->getUpdateIcon2()->getPriceLabel()->getString(), "230");
    // Both specialisations share one preview circle, here for a range of 240: 240 / 160 = 1.5.
    EXPECT_FLOAT_EQ(panel->getNextRangeCircle()->getScale(), 240.0f / 160.0f);
    tapNode(panel->getUpdateIcon1());
    tapNode(panel->getUpdateIcon1());
    EXPECT_NE(dynamic_cast<EarthquakeTower*>(towerOn(spot)), nullptr);
    EXPECT_EQ(gold(), 1000 - 230);
    // The right tower and price are not enough: the log must also be free of the message for a
    // kind that can't be built.
    EXPECT_FALSE(logContains("tower cannot be built yet"));
}

TEST_F(TowerPanelTest, ALockedSpecialisationShowsItsLockAndTakesNoTouch) {
    // Undoes the fixture's level 4 before the tower is placed. At level 3 the first specialisation
    // is open and the second still locked.
    GameManager::getInstance()->currentLevel = 3;
    place(SimpleArrowTowerlvl3::create());
    auto* panel = openPanel<UpdatePanleLayer2>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getUpdateIcon1()->isVisible());
    EXPECT_FALSE(panel->getUpdateIcon2()->isVisible());
    EXPECT_TRUE(panel->getLockSprite2()->isVisible());
    // A tap on the lock reaches the tower, whose release outside its ground closes the panel.
    tapNode(panel->getLockSprite2());
    EXPECT_EQ(panelOf(spot), nullptr);
}

// An icon keeps its tap from the tower below. If the tower saw it too, it would close the panel on
// the first tap and nothing could ever be confirmed.
TEST_F(TowerPanelTest, TapsOnIconsAreSwallowedAndTapsElsewhereClose) {
    place(SimpleArrowTowerlvl2::create());
    auto* panel = openPanel<UpdatePanleLayer>();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getSellIcon());
    EXPECT_EQ(panelOf(spot), panel) << "the tower under the panel did not see the tap";
    tapNode(panel->getUpdateIcon()); // the selection moves
    EXPECT_FALSE(panel->getSellIcon()->getIsSelected());
    EXPECT_TRUE(panel->getUpdateIcon()->getIsSelected());

    tapAt(Vec2(50, 600));
    EXPECT_EQ(panelOf(spot), nullptr);
    // The tower's flag must be cleared with the panel, or the next tap would be taken as a request
    // to close.
    EXPECT_FALSE(towerOn(spot)->isMenuShown());
    tapAt(kSpotAt + Vec2(0, 5));
    EXPECT_NE(panelOf(spot), nullptr);
    tapAt(kSpotAt + Vec2(0, 5)); // a second tap on the tower closes it
    EXPECT_EQ(panelOf(spot), nullptr);
}

TEST_F(TowerPanelTest, IconsListenOnlyOnceTheRingHasGrown) {
    place(SimpleArrowTowerlvl2::create());
    // Taps directly instead of using openPanel, whose wait of 0.2 s would let the icons appear.
    tapAt(kSpotAt + Vec2(0, 5));
    auto* panel = dynamic_cast<UpdatePanleLayer*>(panelOf(spot));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getSellIcon()->isVisible());
    tapNode(panel->getSellIcon()); // not claimed: the tower closes its panel
    EXPECT_EQ(panelOf(spot), nullptr);
}

TEST_F(TowerPanelTest, AMageTowerCountsInTheBattleWhileItStandsAndLeavesWhenReplacedOrSold) {
    SimpleMageTowerlvl2* first = place(SimpleMageTowerlvl2::create());
    EXPECT_EQ(map->mageTowerCount(), 1);
    // The upgrade is called directly, without a panel or a tap. The old tower is replaced, so its
    // pointer isn't used after this line.
    ASSERT_TRUE(first->updateTower()); // the level-3 tower takes its place in the count
    ASSERT_NE(towerOn(spot), nullptr);
    EXPECT_EQ(map->mageTowerCount(), 1);
    // The count is 1 before and after the upgrade, so only the entry itself shows that the new
    // tower took the old one's place.
    EXPECT_EQ(map->mageTowers.at(0), towerOn(spot));
    towerOn(spot)->sellTower();
    EXPECT_EQ(map->mageTowerCount(), 0);
    // An arrow tower is no mage tower.
    place(SimpleArrowTowerlvl2::create());
    EXPECT_EQ(map->mageTowerCount(), 0);
}

} // namespace
