// The consumables shop: purchases within the gems, counts without a limit, the balance stored at the done
// button as the stored balance less what was spent (a reward credited while the shop is open is kept), the
// back key storing nothing, and the items' touch areas.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "frontend/ShopIcon.h"
#include "frontend/ShopScene.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

constexpr int kSphere = 2;
constexpr int kNuclear = 0;

class ShopSceneTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    ShopScene* open(int gems) {
        setInt(keys().gem(), gems);
        runEmptyScene();
        engine::Director::getInstance()->pushScene(ShopScene::createScene());
        step();
        shop = static_cast<ShopScene*>(findUnder(running(), "ShopScene"));
        stepSeconds(1.1f); // the board and the panel arrive
        return shop;
    }
    void pressDone() { tapNode(findByName("doneItem")); }
    void pressBuy() { tapNode(findByName("buyItem")); }
    // A point of an item in its own space, (0, 0) at its centre.
    void tapItem(int index, engine::Vec2 offset) {
        const engine::Vec2 p = shop->getShopIcon(index)->convertToWorldSpace(offset);
        tap(p.x, p.y);
    }
    ShopScene* shop = nullptr;
};

TEST_F(ShopSceneTest, ExactGemsBuyTheItemAndOneLessShowsTheNeedMoreBubble) {
    open(9);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getNameLabel()->getString(), "SPHERE BOMB") << "selected at the start";
    EXPECT_FALSE(shop->getBackpackIconAt(kSphere)->isVisible());
    EXPECT_EQ(shop->getStockLabel(kSphere)->getString(), "0");
    pressBuy();
    EXPECT_EQ(shop->getGems(), 4);
    EXPECT_EQ(shop->getStock(kSphere), 1);
    EXPECT_EQ(shop->getStockLabel(kSphere)->getString(), "1");
    EXPECT_TRUE(shop->getBackpackIconAt(kSphere)->isVisible());
    EXPECT_EQ(shop->getGemLabel()->getString(), "4");
    pressBuy();
    EXPECT_EQ(shop->getGems(), 4);
    EXPECT_EQ(shop->getStock(kSphere), 1);
    auto* bubble = static_cast<engine::Sprite*>(findByName("bubble"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(getInt(keys().gem()), 9) << "nothing stored before done";
}

TEST_F(ShopSceneTest, DoneStoresTheStoredBalanceLessWhatWasSpentKeepingARewardCreditedMeanwhile) {
    setInt(keys().shop(kNuclear), 3);
    open(60);
    pressBuy();
    pressBuy();
    EXPECT_EQ(shop->getGems(), 50);
    setInt(keys().gem(), 70); // a video reward of 10 arrives while the shop is open
    pressDone();
    step();
    EXPECT_EQ(getInt(keys().gem()), 60) << "70 stored - 10 spent";
    const int expected[ShopScene::kItems] = {3, 0, 2, 0, 0, 0};
    for (int i = 0; i < ShopScene::kItems; ++i)
        EXPECT_EQ(getInt(keys().shop(i), -1), expected[i]) << i;
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
}

TEST_F(ShopSceneTest, TheBackKeyLeavesWithoutStoring) {
    open(30);
    pressBuy();
    pressBack();
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    EXPECT_EQ(getInt(keys().gem()), 30);
    EXPECT_EQ(getInt(keys().shop(kSphere), -1), -1);
}

TEST_F(ShopSceneTest, ItemsAreChosenOnTheirLowerHalfExceptTheNuclearBombWhichTakesItsWholeHeight) {
    open(100);
    const engine::Size size = shop->getShopIcon(1)->getPicture()->getContentSize();
    tapItem(1, engine::Vec2(0, size.height / 4)); // upper half of the ice rod
    EXPECT_EQ(shop->getNameLabel()->getString(), "SPHERE BOMB");
    tapItem(1, engine::Vec2(0, -size.height / 4));
    EXPECT_EQ(shop->getNameLabel()->getString(), "ICE ROD");
    EXPECT_TRUE(shop->getShopIcon(1)->isGlowing());
    EXPECT_FALSE(shop->getShopIcon(kSphere)->isGlowing());
    tapItem(kNuclear, engine::Vec2(0, size.height / 4));
    EXPECT_EQ(shop->getNameLabel()->getString(), "NUCLEAR BOMB");
    pressBuy();
    EXPECT_EQ(shop->getStock(kNuclear), 1);
    EXPECT_EQ(shop->getGems(), 50);
}

} // namespace
} // namespace frontend_test
