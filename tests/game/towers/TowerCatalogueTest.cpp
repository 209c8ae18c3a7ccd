// The tower catalogue: its rows chain into lines that hold together, and its numbers follow the star upgrades.
#include <gtest/gtest.h>

#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/StarUpgrades.h"
#include "tests/game/support/GameTest.h"
#include "towers/BaseTower.h"
#include "towers/TowerCatalogue.h"

namespace {

// Tests the table directly, with no scene or battle; the purchases in the store are the only thing
// a test changes.
class TowerCatalogueTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The slot is chosen before a purchase because buy takes its key from the same manager.
        GameManager::getInstance()->setInstance(1);
    }
    // Purchases add up within a test: nothing here takes one back, so the order of the calls
    // matters to the checks after them.
    void buy(int row, int column) {
        engine::UserDefault::getInstance()->setIntegerForKey(GameManager::getInstance()->keys().upgraded(row, column),
                                                             1);
    }
};

// Every next level and specialisation stays in its line, one step up, on a later or the same map; the first
// levels are what the ring previews, and only they.
TEST_F(TowerCatalogueTest, EveryStepStaysInItsLineAndUnlocksNoEarlierThanItsSource) {
    for (int type = 0; type < kTowerTypeCount; ++type) {
        // The result of find is dereferenced unchecked, so every kind from 0 to kTowerTypeCount -
        // 1 needs a row; a gap would crash the test instead of failing it.
        const TowerRow& row = *tower_catalogue::find(type);
        EXPECT_STRNE(row.infoName, "") << type;
        const bool first = tower_catalogue::lineOf(row.line).firstKind == type;
        // Holds in both directions: a first level without a preview frame fails, and so does any
        // other kind that has one.
        EXPECT_EQ(row.previewFrame != nullptr, first) << type;
        // A negative next means that the row has no further level.
        if (row.next >= 0) {
            const TowerRow& next = *tower_catalogue::find(row.next);
            EXPECT_EQ(next.line, row.line) << type;
            EXPECT_EQ(next.level, row.level + 1) << type;
            // The map has to be strictly later; an equal one fails.
            EXPECT_GT(next.firstMap, row.firstMap) << type;
            EXPECT_GT(row.upgradePrice, 0) << type;
        }
        // Each choice is optional by itself, and a negative one is skipped. For mage level 3, open
        // from map 2, the necromancer at map 3 and the arch mage at map 4 both pass.
        for (int choice : {row.firstChoice, row.secondChoice}) {
            if (choice < 0) continue;
            const TowerRow& special = *tower_catalogue::find(choice);
            EXPECT_EQ(special.line, row.line) << type;
            EXPECT_GT(special.icon, 0) << type;
            EXPECT_GT(special.firstMap, row.firstMap) << type;
        }
        // A row may have neither, as the end of a line does, but not both.
        EXPECT_FALSE(row.next >= 0 && row.firstChoice >= 0) << type << ": a level either upgrades or specialises";
    }
    // The two values just outside the valid range, one on each side.
    EXPECT_EQ(tower_catalogue::find(-1), nullptr);
    EXPECT_EQ(tower_catalogue::find(kTowerTypeCount), nullptr);
    EXPECT_STREQ(tower_catalogue::infoName(kTowerTypeCount), "");
    EXPECT_STREQ(tower_catalogue::infoName(kCossbowHunter), "CROSSBOW");
}

TEST_F(TowerCatalogueTest, RangesAndPricesFollowTheirLinesStarUpgrades) {
    const TowerRow& archer = *tower_catalogue::find(kArcherLvl1);
    const TowerRow& totem = *tower_catalogue::find(kTotem);
    const TowerRow& mage = *tower_catalogue::find(kMageLvl2);
    EXPECT_EQ(tower_catalogue::rangeOf(archer), 160);
    EXPECT_EQ(tower_catalogue::buildPriceOf(archer), 70);
    // Row 3 is bought before row 0 so that the totem can be seen still at 200 while the archer
    // already has 220. In the other order the totem would be at 250 by then.
    buy(3, star_upgrades::kArchers);
    EXPECT_EQ(tower_catalogue::rangeOf(archer), 220);
    EXPECT_EQ(tower_catalogue::rangeOf(totem), 200) << "the totem ignores the second range upgrade";
    buy(0, star_upgrades::kArchers);
    EXPECT_EQ(tower_catalogue::rangeOf(archer), 220) << "the second range upgrade wins";
    EXPECT_EQ(tower_catalogue::rangeOf(totem), 250);
    buy(1, star_upgrades::kArchers);
    EXPECT_EQ(tower_catalogue::buildPriceOf(archer), 50);
    EXPECT_EQ(tower_catalogue::buildPriceOf(*tower_catalogue::find(kArcherLvl2)), 170) << "only level 1 is cheaper";

    // Read after all three archer purchases, so an upgrade leaking into another line would show
    // here.
    EXPECT_EQ(tower_catalogue::upgradePriceOf(mage), 240);
    EXPECT_EQ(tower_catalogue::rangeOf(mage), 180) << "the archers' upgrades are not the mages'";
    // One purchase lowers both prices: upgrading from 240 to 205, building from 260 to 245.
    buy(3, star_upgrades::kMages);
    EXPECT_EQ(tower_catalogue::upgradePriceOf(mage), 205);
    EXPECT_EQ(tower_catalogue::buildPriceOf(mage), 245);
}

TEST_F(TowerCatalogueTest, KindsOutsideTheCatalogueBuildNothingAndTheMapGatesTheSteps) {
    EXPECT_EQ(tower_catalogue::create(kTowerTypeCount), nullptr);
    EXPECT_EQ(tower_catalogue::create(-1), nullptr);
    BaseTower* archer = tower_catalogue::create(kArcherLvl2);
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->getTowerType(), kArcherLvl2);
    EXPECT_EQ(archer->getBuildMoney(), 170);
    EXPECT_EQ(archer->getUpdateMoney(), 150);

    struct Case {
        int type;
        int firstMap;
    };
    // Each kind is tried on the map just before its first and on the first itself, which pins the
    // limit exactly. For archer level 1 the earlier map is -1, and that has to count as locked.
    for (const Case& c : {Case{kArcherLvl1, 0}, Case{kArcherLvl2, 1}, Case{kMageLvl3, 2}, Case{kNecromancer, 3},
                          Case{kArchMage, 4}, Case{kTemplar, 4}}) {
        EXPECT_FALSE(tower_catalogue::isUnlocked(c.type, c.firstMap - 1)) << c.type;
        EXPECT_TRUE(tower_catalogue::isUnlocked(c.type, c.firstMap)) << c.type;
    }
}

} // namespace
