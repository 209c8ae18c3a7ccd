// The upgrade tree: upgrades bought in column order within the stars left, each stored at once and read by
// the battle; locked and bought upgrades refused, also when a second finger changes the selection; stars
// never below 0; the reset only when released on its button, restoring every star and clearing all thirty.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/StarUpgrades.h"
#include "frontend/Icons.h"
#include "frontend/Upgrades.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

// The tree is opened over an empty scene with star counts set by the test. Keys come from the
// currently selected slot, the same ones the tree reads and writes.
class UpgradesTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    // Both counts have to be stored before the scene is created, because the tree takes them from
    // there. Opening again replaces the tree pointer.
    Upgrades* open(int stars, int starsLeft) {
        setInt(keys().star(), stars);
        setInt(keys().starLeft(), starsLeft);
        runEmptyScene();
        engine::Director::getInstance()->pushScene(Upgrades::createScene());
        step();
        tree = static_cast<Upgrades*>(findUnder(running(), "Upgrades"));
        return tree;
    }
    void selectIcon(int row, int column) { tapNode(tree->getIcon(row, column)); }
    void buy() { tapNode(tree->getBuyButton()); }
    // A key never written gives -1, so a 0 here means that a zero was really stored.
    int stored(int row, int column) { return getInt(keys().upgraded(row, column), -1); }
    Upgrades* tree = nullptr;
};

TEST_F(UpgradesTest, ColumnsAreBoughtBottomUpWithinTheStarsLeftAndTheBattleReadsThem) {
    open(3, 3);
    ASSERT_NE(tree, nullptr);
    // This pins the upgrade at row 0, column 0, which the rest of the test buys first without
    // selecting it.
    EXPECT_EQ(Upgrades::kUpgrades[0][0].name, std::string("IMPROVED AIM"));
    EXPECT_EQ(tree->getNameLabel()->getString(), "IMPROVED AIM");
    EXPECT_EQ(tree->getTextLabel()->getString(), "INCREASES MARKSMEN ATTACK RANGE.");
    EXPECT_EQ(tree->getIcon(0, 0)->getIconState(), ICON_AVAILABLE);
    EXPECT_EQ(tree->getIcon(1, 0)->getIconState(), ICON_LOCKED) << "the row below is not bought";
    EXPECT_EQ(tree->getIcon(0, 5)->getIconState(), ICON_AVAILABLE) << "2 stars, 3 left";
    EXPECT_TRUE(tree->getBuyButton()->isVisible());

    // IMPROVED AIM is selected from the start and costs 1 star, so 3 becomes 2 both in the tree
    // and in the stored count.
    buy();
    EXPECT_EQ(stored(0, 0), 1);
    EXPECT_TRUE(star_upgrades::bought(0, star_upgrades::kArchers));
    EXPECT_EQ(tree->getStarsLeft(), 2);
    EXPECT_EQ(getInt(keys().starLeft()), 2);
    EXPECT_EQ(tree->getStarsLeftLabel()->getString(), "2");
    EXPECT_EQ(tree->getIcon(0, 0)->getIconState(), ICON_BOUGHT);
    EXPECT_TRUE(tree->getIcon(0, 0)->getBoughtMark()->isVisible());
    EXPECT_EQ(tree->getIcon(1, 0)->getIconState(), ICON_AVAILABLE);
    EXPECT_FALSE(tree->getBuyButton()->isVisible()) << "the selected upgrade is bought";

    selectIcon(1, 0);
    EXPECT_EQ(tree->getNameLabel()->getString(), "LUMBERMILL");
    buy();
    // Both rows below are bought by now, so only the price can lock this one: 3 - 1 - 1 leaves 1
    // star, and it costs 2.
    selectIcon(2, 0);
    EXPECT_EQ(tree->getIcon(2, 0)->getIconState(), ICON_LOCKED) << "FOCUSED AIM costs 2, 1 is left";
    EXPECT_FALSE(tree->getBuyButton()->isVisible());
}

TEST_F(UpgradesTest, APriceEqualToTheStarsLeftIsBoughtAndLocksEveryOtherAvailableUpgrade) {
    open(2, 2);
    selectIcon(0, 4); // BURNING SKIES, 2 stars
    ASSERT_TRUE(tree->getBuyButton()->isVisible());
    // 2 stars pay a price of 2, so the check has to accept equality and leave exactly 0.
    buy();
    EXPECT_EQ(tree->getStarsLeft(), 0);
    for (int column = 0; column < Upgrades::kColumns; ++column) {
        // Column 4 is left out because its icon is now bought, not locked.
        if (column != 4) {
            EXPECT_EQ(tree->getIcon(0, column)->getIconState(), ICON_LOCKED) << column;
        }
    }
    // The row below this one has just been bought, so it is the empty star count that keeps it
    // locked.
    EXPECT_EQ(tree->getIcon(1, 4)->getIconState(), ICON_LOCKED);
}

TEST_F(UpgradesTest, LockedAndBoughtUpgradesAreRefusedAndASecondFingerChangesNothing) {
    open(1, 1);
    selectIcon(1, 0);
    EXPECT_FALSE(tree->getBuyButton()->isVisible()) << "locked: no buy button";
    // The tap goes to the place of the hidden button, which must not answer.
    buy();
    // The 0 was written when the tree first opened, which sets all thirty keys; the refused
    // purchase left it alone.
    EXPECT_EQ(stored(1, 0), 0);

    // The press on the buy button keeps IMPROVED AIM; another finger selects LUMBERMILL meanwhile.
    selectIcon(0, 0);
    const engine::Vec2 button = worldCentre(tree->getBuyButton());
    // Finger 0 stays down from here to its release further down. What it buys is settled by this
    // press, not by the selection at the time of the release.
    touchDown(0, button.x, button.y);
    step();
    const engine::Vec2 other = worldCentre(tree->getIcon(1, 0));
    touchDown(1, other.x, other.y);
    step();
    touchUp(1, other.x, other.y);
    touchDown(2, button.x, button.y); // a second finger on the same button is not taken
    step();
    touchUp(2, button.x, button.y);
    step();
    // Only this release completes a purchase: 1 star less 1 leaves 0, and finger 2 has paid
    // nothing.
    touchUp(0, button.x, button.y);
    step();
    EXPECT_EQ(stored(0, 0), 1);
    EXPECT_EQ(stored(1, 0), 0) << "the locked upgrade under the second finger is not bought";
    EXPECT_EQ(tree->getStarsLeft(), 0) << "paid once";
    EXPECT_EQ(getInt(keys().starLeft()), 0);
    buy();
    EXPECT_EQ(tree->getStarsLeft(), 0) << "never below 0";
}

TEST_F(UpgradesTest, APressTheEngineTookBackBuysNothingAndFreesTheButton) {
    open(1, 1);
    const engine::Vec2 button = worldCentre(tree->getBuyButton());
    touchDown(0, button.x, button.y);
    step();
    // The cancel is only queued here; the next step delivers it.
    engine::Director::getInstance()->queueTouchCancelled(0, button);
    step();
    EXPECT_EQ(stored(0, 0), 0);
    // A cancelled press has to put the picture back as well, since no release will follow to do
    // it.
    EXPECT_EQ(tree->getBuyButton()->getFrameName(), "upgrades_buyBut_0001.png");
    buy();
    EXPECT_EQ(stored(0, 0), 1) << "the next press is taken";
}

TEST_F(UpgradesTest, StoredValuesAndStarsAreReadSafely) {
    // Only a stored 1 counts as bought. As this 2 does not, the row above in the same column is
    // shown locked although its key holds 1.
    setInt(keys().upgraded(0, 1), 2); // not bought
    setInt(keys().upgraded(1, 1), 1);
    setInt(keys().upgraded(0, 2), 1);
    setInt(keys().upgraded(2, 2), 1); // above an unbought row
    // The flag says that the first opening is over. Without it, opening the tree would overwrite
    // the values stored above with zeros.
    engine::UserDefault::getInstance()->setBoolForKey("upgrades_icon_sta_isExit", true);
    open(10, -5);
    EXPECT_EQ(tree->getStarsLeft(), 0) << "a negative count reads as 0";
    EXPECT_EQ(tree->getStarsLeftLabel()->getString(), "0");
    EXPECT_EQ(tree->getIcon(0, 1)->getIconState(), ICON_LOCKED);
    EXPECT_EQ(tree->getIcon(1, 1)->getIconState(), ICON_LOCKED);
    // A bought upgrade with nothing required below it stays bought even with no stars left.
    EXPECT_EQ(tree->getIcon(0, 2)->getIconState(), ICON_BOUGHT);
    EXPECT_EQ(tree->getIcon(2, 2)->getIconState(), ICON_LOCKED);
    EXPECT_EQ(stored(2, 2), 1) << "shown locked, kept as stored";
}

// The first opening clears the slot's upgrades and gives back the stars they cost: no star is lost.
TEST_F(UpgradesTest, TheFirstOpeningOnAnInstallationWritesThirtyZerosAndReturnsTheStars) {
    // The last pair, row 3 of column 3, has no bought row beneath it; it must be cleared like the
    // others.
    const int bought[][2] = {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {3, 3}};
    for (const auto& [row, column] : bought)
        setInt(keys().upgraded(row, column), 1);
    open(9, 2);
    for (int row = 0; row < Upgrades::kRows; ++row)
        for (int column = 0; column < Upgrades::kColumns; ++column)
            EXPECT_EQ(stored(row, column), 0);
    // This key is a plain name and not one of the slot's keys, so the flag is shared by all slots.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("upgrades_icon_sta_isExit", false));
    // The count left rises from the stored 2 to 9, the slot's whole star total.
    EXPECT_EQ(getInt(keys().starLeft()), 9);
    EXPECT_EQ(tree->getStarsLeft(), 9);
    EXPECT_EQ(tree->getStarsLeftLabel()->getString(), "9");
    EXPECT_EQ(tree->getIcon(0, 0)->getIconState(), ICON_AVAILABLE);
    // Written after the first opening, so the next one finds the flag set and has to leave this 1
    // in place.
    setInt(keys().upgraded(0, 0), 1);
    open(0, 0);
    EXPECT_EQ(stored(0, 0), 1) << "only once";
}

TEST_F(UpgradesTest, ResetReleasedOnItsButtonRestoresEveryStarAndClearsAllThirty) {
    open(9, 9);
    buy();
    selectIcon(1, 0);
    buy();
    selectIcon(0, 3);
    buy();
    // Three upgrades at 1 star each: 9 - 3 = 6.
    ASSERT_EQ(tree->getStarsLeft(), 6);

    // Lifted off the button: nothing happens.
    const engine::Vec2 reset = worldCentre(tree->getResetButton());
    touchDown(0, reset.x, reset.y);
    step();
    EXPECT_EQ(tree->getResetButton()->getFrameName(), "upgrades_buttons_0002.png");
    // The release is 200 above the button's centre, so the press shows on the button but resets
    // nothing.
    touchUp(0, reset.x, reset.y + 200);
    step();
    EXPECT_EQ(tree->getStarsLeft(), 6);
    EXPECT_EQ(stored(0, 0), 1);
    EXPECT_EQ(tree->getResetButton()->getFrameName(), "upgrades_buttons_0001.png");

    tapNode(tree->getResetButton());
    EXPECT_EQ(tree->getStarsLeft(), 9);
    EXPECT_EQ(getInt(keys().starLeft()), 9);
    for (int row = 0; row < Upgrades::kRows; ++row)
        for (int column = 0; column < Upgrades::kColumns; ++column)
            EXPECT_EQ(stored(row, column), 0);
    EXPECT_EQ(tree->getIcon(0, 0)->getIconState(), ICON_AVAILABLE);
    EXPECT_EQ(tree->getSelectedIcon(), tree->getIcon(0, 3)) << "the selection stays";
    // The selected upgrade went from bought to available, so the buy button hidden by its purchase
    // has to come back.
    EXPECT_TRUE(tree->getBuyButton()->isVisible());
}

TEST_F(UpgradesTest, DoneAndTheBackKeyPopTheTree) {
    open(0, 0);
    // The empty scene lies under the tree, so the depth is 2, and leaving the tree brings it back
    // to 1.
    ASSERT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 2u);
    tapNode(tree->getDoneButton());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    open(0, 0);
    pressBack();
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
}

} // namespace
} // namespace frontend_test
