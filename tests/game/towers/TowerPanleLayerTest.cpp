// The build ring: where its icons sit, what they cost, and the two taps that select and then build.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Label.h"
#include "frame/GameManager.h"
#include "tests/game/towers/TowerFixture.h"
#include "towers/BaseBuildIcon.h"
#include "towers/Circle.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/Terrain.h"
#include "towers/TowerPanleLayer.h"

namespace {

using engine::Vec2;
using tower_testing::TowerTest;

// Drives the ring with simulated taps at map points and reads the outcome from the ring, the spot
// and the gold. Each ring test starts with one free spot; openRing or a tap puts a ring on it,
// tapIcon selects and then confirms an icon, and towerOn and gold show whether a tower was bought.
// The ring is looked up anew on each call, so a closed ring shows up as null. The last test needs
// no spot and measures the range ellipse on its own.
class BuildRingTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        spot = addSpot(3, Vec2(400, 300));
    }
    // The cast is unchecked and passes null through, so null means that no ring is open on the
    // spot.
    TowerPanleLayer* ring() const { return static_cast<TowerPanleLayer*>(ringOf(spot)); }
    // The map point of a ring icon.
    Vec2 iconAt(int type) const { return spot->getPosition() + ring()->getIcon(type)->getPosition(); }
    // The point is worked out from the open ring at each tap, so the ring and this icon must
    // exist; neither is checked here.
    void tapIcon(int type) { tapAt(iconAt(type)); }
    int gold() const { return GameManager::getInstance()->getGold(); }

    murn::Terrain* spot = nullptr;
};

// The ring is examined twice: right after the tap, when it has no icons yet, and again once it has
// grown.
TEST_F(BuildRingTest, OpensOnTheSpotWithFourPricedIconsAtTheRingsCorners) {
    tapAt(spot->getPosition());
    ASSERT_NE(ring(), nullptr);
    EXPECT_EQ(ring()->getPosition(), spot->getPosition());
    EXPECT_EQ(playCount("sound/Sound_GUIOpenTowerMenu.wav"), 1);
    EXPECT_EQ(ring()->getIcon(TowerPanleLayer::kArcherIcon), nullptr) << "icons come after the ring has grown";

    stepSeconds(0.2f);
    const engine::Size size = ring()->getRingSprite()->getContentSize();
    // With a width of 0 the expected offsets would shrink to the constants alone and the layout
    // check would prove little.
    ASSERT_GT(size.width, 0);
    // Offsets are measured from the ring's centre and follow its picture: one of 200 by 200 gives
    // 200 / 4 + 20 = 70 across and 200 / 4 + 30 = 80 up or down.
    const float dx = size.width / 4 + 20, dy = size.height / 4 + 30;
    struct Case {
        int type;
        Vec2 at;
        int price;
    };
    const Case cases[] = {
        {TowerPanleLayer::kArcherIcon, Vec2(-dx, dy), 70},
        {TowerPanleLayer::kBarracksIcon, Vec2(dx, dy), 100},
        {TowerPanleLayer::kMageIcon, Vec2(-dx, -dy), 100},
        {TowerPanleLayer::kArtilleryIcon, Vec2(dx, -dy), 120},
    };
    for (const Case& c : cases) {
        BaseBuildIcon* icon = ring()->getIcon(c.type);
        ASSERT_NE(icon, nullptr) << c.type;
        EXPECT_EQ(icon->getPosition(), c.at) << c.type;
        EXPECT_EQ(icon->getMoney(), c.price) << c.type;
        // The amount charged and the text shown are separate values, so both are compared with the
        // same price.
        EXPECT_EQ(icon->getPriceLabel()->getString(), std::to_string(c.price)) << c.type;
    }
}

// Both upgrades are bought before the ring opens. The archer then costs 50 instead of 70 and the
// mage 85 instead of 100.
TEST_F(BuildRingTest, StarUpgradesLowerTheArcherAndMagePrices) {
    buyUpgrade(1, 0);
    buyUpgrade(3, 2);
    openRing(spot);
    EXPECT_EQ(ring()->getIcon(TowerPanleLayer::kArcherIcon)->getPriceLabel()->getString(), "50");
    EXPECT_EQ(ring()->getIcon(TowerPanleLayer::kMageIcon)->getPriceLabel()->getString(), "85");
    tapIcon(TowerPanleLayer::kArcherIcon);
    tapIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_EQ(gold(), 1000 - 50);
    // The tower records the discounted price that was paid, not the list price of 70, and a later
    // sale refunds half of this amount.
    EXPECT_EQ(towerOn(spot)->getBuildMoney(), 50);
}

TEST_F(BuildRingTest, FirstTapPreviewsSecondTapBuilds) {
    openRing(spot);
    tapIcon(TowerPanleLayer::kBarracksIcon);
    ASSERT_NE(ring()->getTempTowerSprite(), nullptr);
    EXPECT_EQ(ring()->getTempTowerSprite()->getFrameName(), "tower_preview_barrack.png");
    // The preview's position is relative to the ring, which itself sits on the spot.
    EXPECT_EQ(ring()->getTempTowerSprite()->getPosition(), Vec2(0, 25));
    EXPECT_TRUE(ring()->getRangeCircle()->isVisible());

    // The selection moves; the preview follows.
    tapIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_FALSE(ring()->getIcon(TowerPanleLayer::kBarracksIcon)->getIsSelected());
    EXPECT_TRUE(ring()->getIcon(TowerPanleLayer::kArcherIcon)->getIsSelected());
    EXPECT_EQ(ring()->getTempTowerSprite()->getFrameName(), "tower_preview_archer.png");
    // Selecting is free: after two previews the gold is untouched and the spot still empty.
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(towerOn(spot), nullptr);
    // Each preview asks the battle for the line's information bar.
    EXPECT_EQ(map->shownInfo, (std::vector<int>{kBarracksLvl1, kArcherLvl1}));

    // The confirming tap is split into press and release because each has its own effect: the
    // press builds, charges and hides the ring, the release removes it. The point is saved first,
    // since iconAt needs a ring.
    const Vec2 archer = iconAt(TowerPanleLayer::kArcherIcon);
    touchDown(0, archer.x, archer.y);
    BaseTower* tower = towerOn(spot);
    // The cast yields null both for a missing tower and for one of another kind, so one check
    // covers both.
    ASSERT_NE(dynamic_cast<SimpleArrowTowerlvl1*>(tower), nullptr);
    EXPECT_EQ(tower->getPosition(), Vec2(0, 20));
    EXPECT_EQ(tower->getTag(), spot->getTag());
    EXPECT_EQ(tower->getMyTerrain(), spot);
    EXPECT_EQ(gold(), 1000 - 70);
    EXPECT_EQ(playCount("sound/Sound_TowerBuilding.wav"), 1);
    EXPECT_FALSE(spot->getTerrainImage()->isVisible());
    ASSERT_NE(ring(), nullptr) << "the ring goes when the finger lifts";
    EXPECT_FALSE(ring()->isVisible());
    touchUp(0, archer.x, archer.y);
    EXPECT_EQ(ring(), nullptr);
}

// The mage preview stands at height 10, where the barracks preview stands at 25.
TEST_F(BuildRingTest, MagePreviewSitsLower) {
    openRing(spot);
    tapIcon(TowerPanleLayer::kMageIcon);
    EXPECT_EQ(ring()->getTempTowerSprite()->getFrameName(), "tower_preview_mage.png");
    EXPECT_EQ(ring()->getTempTowerSprite()->getPosition(), Vec2(0, 10));
}

TEST_F(BuildRingTest, IconsAreGreyWhileTheGoldIsShortAndTurnAbleWhenItSuffices) {
    // One short of the archer's price of 70. setFunds sets gold and life together, so the current
    // life is passed back unchanged.
    GameManager::getInstance()->setFunds(69, GameManager::getInstance()->getLife());
    openRing(spot);
    // The pointer is kept while the gold changes, so the later checks look at the same icon in
    // both of its looks.
    BaseBuildIcon* archer = ring()->getIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_FALSE(archer->getIsAble());
    EXPECT_EQ(archer->getIcon()->getFrameName(), "main_icons_disabled_0001.png");
    EXPECT_EQ(archer->getPriceTag()->getFrameName(), "price_tag_disabled.png");
    EXPECT_EQ(archer->getPriceLabel()->getColor(), engine::Color3B(102, 102, 102));

    // A first tap still selects and previews; the second does nothing while the gold is short.
    tapIcon(TowerPanleLayer::kArcherIcon);
    tapIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_TRUE(archer->getIsSelected());
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGold(), 69);

    GameManager::getInstance()->setFunds(70, GameManager::getInstance()->getLife()); // exactly the price
    // The icon compares the gold with its price as frames pass, so it needs one before it can turn
    // able.
    step();
    EXPECT_TRUE(archer->getIsAble());
    EXPECT_TRUE(archer->getIsSelected()) << "the selection survives the change of look";
    EXPECT_EQ(archer->getSelectedMark()->getFrameName(), "main_icons_0019.png");
    // One tap is enough here because the icon is still selected. It costs 70 of 70, which leaves
    // 0.
    tapIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_NE(towerOn(spot), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGold(), 0);
}

TEST_F(BuildRingTest, ConfirmingRechecksTheGoldSpentSinceTheLastFrame) {
    openRing(spot);
    tapIcon(TowerPanleLayer::kArcherIcon);
    ASSERT_TRUE(ring()->getIcon(TowerPanleLayer::kArcherIcon)->getIsAble());
    // Spent between the icon's last test and the confirming touch, which is delivered first in the frame.
    GameManager::getInstance()->setFunds(10, GameManager::getInstance()->getLife());
    // No frame runs between the spending and this tap, so the icon still looks able from its last
    // test. Only a fresh look at the gold can refuse the purchase; without it 10 - 70 would leave
    // the player in debt.
    tapIcon(TowerPanleLayer::kArcherIcon);
    EXPECT_EQ(towerOn(spot), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGold(), 10);
}

TEST_F(BuildRingTest, TapsElsewhereCloseTheRingAndAnotherSpotTakesOver) {
    murn::Terrain* other = addSpot(4, Vec2(700, 300));
    openRing(spot);
    tapAt(spot->getPosition()); // the same picture again closes it
    EXPECT_EQ(ring(), nullptr);

    openRing(spot);
    // A single tap does both jobs: it closes the first ring and opens the one on the tapped spot.
    tapAt(other->getPosition());
    EXPECT_EQ(ring(), nullptr);
    EXPECT_NE(ringOf(other), nullptr);

    tapAt(Vec2(50, 600)); // empty ground
    EXPECT_EQ(ringOf(other), nullptr);
    // The spot keeps its own flag for an open menu, which has to be cleared along with the ring.
    EXPECT_FALSE(other->isMenuShown());
}

TEST_F(BuildRingTest, ASpotWithATowerOpensNoRing) {
    openRing(spot);
    tapIcon(TowerPanleLayer::kArcherIcon);
    tapIcon(TowerPanleLayer::kArcherIcon);
    // Waits until the new tower is past its construction, so that the tap meets a finished tower.
    stepSeconds(1.0f);
    tapAt(spot->getPosition() + Vec2(0, 5));
    EXPECT_EQ(ringOf(spot), nullptr);
}

TEST(CircleTest, FourMirroredQuartersMakeAnEllipseWiderThanHigh) {
    engine::Size quarter(200, 200);
    Circle* circle = Circle::create();
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->getChildrenCount(), 4u);
    engine::Rect whole;
    bool first = true;
    for (engine::Node* child : circle->getChildren()) {
        child->setContentSize(quarter); // the picture's size only scales the result
        EXPECT_FLOAT_EQ(child->getScaleX(), 1.25f);
        EXPECT_FLOAT_EQ(child->getScaleY(), 1.0f);
        // The first box replaces the default rectangle instead of being joined to it, so an empty
        // rectangle at the origin can't affect the result.
        whole = first ? child->getBoundingBox() : whole.unionWithRect(child->getBoundingBox());
        first = false;
    }
    // Two quarters side by side give 2 * 200 * 1.25 = 500 across, and two stacked give 400, so the
    // ellipse is a quarter wider than it is high.
    EXPECT_FLOAT_EQ(whole.size.width, 2 * 200 * 1.25f);
    EXPECT_FLOAT_EQ(whole.size.height, 2 * 200);
    EXPECT_FLOAT_EQ(whole.origin.x + whole.size.width / 2, 0) << "centred on the node";
    EXPECT_FLOAT_EQ(whole.origin.y + whole.size.height / 2, 0);
    // The flip checks depend on the order in which the circle adds its quarters: plain, mirrored
    // across, mirrored both ways, mirrored upside down.
    auto quarterSprite = [&](size_t i) { return static_cast<engine::Sprite*>(circle->getChildren()[i]); };
    EXPECT_FALSE(quarterSprite(0)->isFlippedX());
    EXPECT_TRUE(quarterSprite(1)->isFlippedX());
    EXPECT_TRUE(quarterSprite(2)->isFlippedX() && quarterSprite(2)->isFlippedY());
    EXPECT_TRUE(quarterSprite(3)->isFlippedY() && !quarterSprite(3)->isFlippedX());
    // There is no fixture here to clean up, so the test empties the pool itself. It comes last
    // because the circle must not be used afterwards.
    engine::AutoreleasePool::getInstance().drain();
}

} // namespace
