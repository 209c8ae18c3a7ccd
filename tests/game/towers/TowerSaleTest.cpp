// Selling every kind of the mage and artillery lines and the archers' specialisations through the panel it opens
// refunds half of what the kind counts as invested; the artillery line's upgrade chain charges its prices.
#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "tests/game/towers/LineFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/SellIcon.h"
#include "towers/SimpleArtilleryTowerlvl2.h"
#include "towers/SimpleArtilleryTowerlvl3.h"
#include "towers/SimplePanleLayer.h"
#include "towers/SimplePanleLayerWithFlag.h"
#include "towers/TowerCatalogue.h"
#include "towers/UpdatePanleLayer.h"
#include "towers/UpdatePanleLayer2.h"

namespace {

using engine::Vec2;
using tower_testing::LineTest;

// Places towers straight from the catalogue, opens their panel, confirms an icon and judges the
// deal by the gold, the tower left on the spot and the battle's count of mage towers. The panel's
// class depends on the tower's kind, so sellIconOf finds the sell icon for whichever class opened
// and lets one table cover them all. The loops set the gold back to 1000 for each row and clear
// the spot before the next tower is placed, so no row depends on the one before.
class TowerSaleTest : public LineTest {
protected:
    // The sell icon of whichever panel the tower opened.
    engine::Node* sellIconOf(engine::Node* panel) const {
        // The casts are tried in turn. A null panel fails all four, as does a panel of any other
        // class, and the caller then gets null.
        if (auto* up = dynamic_cast<UpdatePanleLayer*>(panel)) return up->getSellIcon();
        if (auto* up2 = dynamic_cast<UpdatePanleLayer2*>(panel)) return up2->getSellIcon();
        if (auto* simple = dynamic_cast<SimplePanleLayer*>(panel)) return simple->getSellIcon();
        if (auto* flag = dynamic_cast<SimplePanleLayerWithFlag*>(panel)) return flag->getSellIcon();
        return nullptr;
    }
};

TEST_F(TowerSaleTest, EachKindRefundsHalfItsInvestment) {
    struct Case {
        TowerType type;
        int refund;
    };
    // The refund is half of the money counted for the kind, not half of its last price. The second
    // artillery level counts 120 to build and 150 to upgrade, so 270 gives back 135.
    const Case cases[] = {{kMageLvl1, 50},       {kMageLvl2, 130},      {kMageLvl3, 250},      {kArtilleryLvl1, 60},
                          {kArtilleryLvl2, 135}, {kArtilleryLvl3, 160}, {kCossbowHunter, 275}, {kTotem, 275},
                          {kEarthquake, 275},    {kMechs, 275},         {kArchMage, 365},      {kNecromancer, 365}};
    GameManager* game = GameManager::getInstance();
    game->currentLevel = 4;
    for (const Case& c : cases) {
        // Placing a tower this way takes no gold, so the sum after the sale is exactly 1000 plus
        // the refund, such as 1050 for the first mage level.
        game->setFunds(1000, 20);
        place(tower_catalogue::create(c.type));
        stepSeconds(0.6f); // past a first level's construction
        engine::Node* icon = sellIconOf(openPanel());
        ASSERT_NE(icon, nullptr) << c.type;
        confirm(icon);
        EXPECT_EQ(towerOn(spot), nullptr) << c.type;
        EXPECT_EQ(game->getGold(), 1000 + c.refund) << c.type;
        EXPECT_TRUE(spot->getTerrainImage()->isVisible());
        stepSeconds(0.5f);
    }
    // Five of the kinds sold are mage towers. Each must have left the battle's count, or it would
    // still list a tower that is gone.
    EXPECT_EQ(map->mageTowerCount(), 0);
}

// Climbs two levels at 150 each, from 1000 to 850 to 700, then tries the same step with too little
// gold.
TEST_F(TowerSaleTest, TheArtilleryChainChargesItsPrices) {
    GameManager* game = GameManager::getInstance();
    game->currentLevel = 4;
    game->setFunds(1000, 20);
    place(tower_catalogue::create(kArtilleryLvl1));
    stepSeconds(0.6f);
    auto* panel = dynamic_cast<UpdatePanleLayer*>(openPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getUpdateIcon()->getMoney(), 150);
    confirm(panel->getUpdateIcon());
    EXPECT_NE(dynamic_cast<SimpleArtilleryTowerlvl2*>(towerOn(spot)), nullptr);
    EXPECT_EQ(game->getGold(), 850);
    // The earlier panel belonged to the tower that was just replaced, so the pointer is fetched
    // again from the new tower.
    panel = dynamic_cast<UpdatePanleLayer*>(openPanel());
    ASSERT_NE(panel, nullptr);
    confirm(panel->getUpdateIcon());
    EXPECT_NE(dynamic_cast<SimpleArtilleryTowerlvl3*>(towerOn(spot)), nullptr);
    EXPECT_EQ(game->getGold(), 700);

    // Short of the price the upgrade is not bought.
    towerOn(spot)->removeTower();
    step();
    // One less than the price of 150, the largest sum that must still be refused.
    game->setFunds(149, 20);
    place(tower_catalogue::create(kArtilleryLvl2));
    auto* second = dynamic_cast<UpdatePanleLayer*>(openPanel());
    ASSERT_NE(second, nullptr);
    confirm(second->getUpdateIcon());
    // A refused upgrade changes nothing: the gold stays whole and the second level keeps its
    // place.
    EXPECT_EQ(game->getGold(), 149);
    EXPECT_NE(dynamic_cast<SimpleArtilleryTowerlvl2*>(towerOn(spot)), nullptr);
}

TEST_F(TowerSaleTest, TheSpecialisationPanelsBuildEachOfTheFourKinds) {
    struct Case {
        TowerType from;
        // True takes the panel's first icon, false its second.
        bool first;
        TowerType built;
        int price;
    };
    // The mage line's price carries its discount row, bought by nobody here: 230 both.
    const Case cases[] = {{kMageLvl3, true, kNecromancer, 230},
                          {kMageLvl3, false, kArchMage, 230},
                          {kArtilleryLvl3, true, kEarthquake, 230},
                          {kArtilleryLvl3, false, kMechs, 230}};
    GameManager* game = GameManager::getInstance();
    game->currentLevel = 4;
    for (const Case& c : cases) {
        game->setFunds(1000, 20);
        place(tower_catalogue::create(c.from));
        auto* panel = dynamic_cast<UpdatePanleLayer2*>(openPanel());
        ASSERT_NE(panel, nullptr) << c.built;
        // Both icons cost the same, so only the kind of tower built shows whether the right one
        // was confirmed.
        confirm(c.first ? panel->getUpdateIcon1() : panel->getUpdateIcon2());
        ASSERT_NE(towerOn(spot), nullptr) << c.built;
        EXPECT_EQ(towerOn(spot)->getTowerType(), c.built);
        EXPECT_EQ(game->getGold(), 1000 - c.price) << c.built;
        // Sells directly, without the panel, to free the spot for the next row. The gold has
        // already been checked, so the refund doesn't matter.
        towerOn(spot)->sellTower();
        stepSeconds(0.5f);
    }
    // Covers both ways out of the count: the third-level mage towers left by being replaced, their
    // specialisations by being sold.
    EXPECT_EQ(map->mageTowerCount(), 0);
}

} // namespace
