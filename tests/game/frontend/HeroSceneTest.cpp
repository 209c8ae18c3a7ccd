// The hero room: a hero bought once for 200 gems with the balance read again at the purchase (a refused
// purchase writes nothing), the hero for battle chosen under the key the battle reads, and its sheet
// loaded on entry and dropped on leaving without taking frames that other screens use.
#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frontend/HeroIcons.h"
#include "frontend/HeroScene.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

class HeroSceneTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    HeroScene* open(int gems) {
        setInt(keys().gem(), gems);
        runEmptyScene();
        engine::Director::getInstance()->pushScene(HeroScene::createScene());
        step();
        room = static_cast<HeroScene*>(findUnder(running(), "HeroScene"));
        return room;
    }
    void tapCard(int index) {
        const engine::Vec2 p = room->getHero(index)->convertToWorldSpace(engine::Vec2());
        tap(p.x, p.y);
    }
    std::string heroUsed() { return engine::UserDefault::getInstance()->getStringForKey(keys().heroUsed(), "?"); }
    HeroScene* room = nullptr;
};

TEST_F(HeroSceneTest, TooFewGemsShowTheBubbleAndWriteNothing) {
    open(20);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->getBuyButton()->isVisible()) << "hidden until a card is tapped";
    tapCard(1);
    ASSERT_TRUE(room->getBuyButton()->isVisible());
    EXPECT_EQ(room->getPriceLabel()->getString(), "200");
    setInt(keys().gem(), 25); // a reward arrived while the room is open
    tapNode(room->getBuyButton());
    EXPECT_EQ(getInt(keys().gem()), 25) << "not overwritten by the balance read at set-up";
    EXPECT_EQ(static_cast<engine::Sprite*>(findByName("bubble"))->getFrameName(), "inaps_bubble_needMore.png");
    EXPECT_EQ(getInt(keys().heroUnlocked(1)), 0);
    EXPECT_EQ(room->getHero(1)->getIconState(), HERO_LOCKED);
}

TEST_F(HeroSceneTest, AHeroIsBoughtOnceFromTheBalanceStoredAtThePurchase) {
    open(150);
    tapCard(0);
    setInt(keys().gem(), 230); // a reward arrived while the room is open
    const engine::Vec2 buy = worldCentre(room->getBuyButton());
    touchDown(0, buy.x, buy.y);
    step();
    touchDown(1, buy.x, buy.y); // a second finger on the same button is not taken
    step();
    touchUp(1, buy.x, buy.y);
    step();
    touchUp(0, buy.x, buy.y);
    step();
    EXPECT_EQ(getInt(keys().gem()), 30) << "230 stored - 200";
    EXPECT_EQ(room->getGemsLabel()->getString(), "30");
    EXPECT_EQ(getInt(keys().heroUnlocked(0)), 1);
    EXPECT_EQ(room->getHero(0)->getIconState(), HERO_BOUGHT);
    EXPECT_FALSE(room->getBuyButton()->isVisible());
    EXPECT_TRUE(room->getSelectButton()->isVisible());
    EXPECT_EQ(heroUsed(), "?") << "bought is not chosen";

    setInt(keys().gem(), 400);
    tapNode(room->getBuyButton()); // hidden: refused
    EXPECT_EQ(getInt(keys().gem()), 400);
}

TEST_F(HeroSceneTest, ChoosingASecondHeroMovesTheBadgeAndTheKeyTheBattleReads) {
    setInt(keys().heroUnlocked(0), 1);
    setInt(keys().heroUnlocked(2), 1);
    engine::UserDefault::getInstance()->setStringForKey(keys().heroUsed(), "KESTRUN");
    open(0);
    EXPECT_EQ(room->getSelectedIcon(), room->getHero(0));
    EXPECT_TRUE(room->getHero(0)->getBadge()->isVisible());
    EXPECT_FALSE(room->getSelectButton()->isVisible());
    tapCard(2);
    ASSERT_TRUE(room->getSelectButton()->isVisible());
    tapNode(room->getSelectButton());
    EXPECT_EQ(heroUsed(), "DRAVICK");
    EXPECT_FALSE(room->getHero(0)->getBadge()->isVisible());
    EXPECT_TRUE(room->getHero(2)->getBadge()->isVisible());
    EXPECT_EQ(room->getHero(0)->getIconState(), HERO_BOUGHT);
    tapCard(1);
    EXPECT_FALSE(room->getSelectButton()->isVisible()) << "not bought: nothing to choose";
}

TEST_F(HeroSceneTest, TheSheetComesWithTheRoomAndLeavesWithoutFramesOthersUse) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->removeSpriteFramesFromFile(HeroScene::kSheet);
    // A frame of the same name registered by another screen first stays its own.
    engine::SpriteFrame* own = frames->getSpriteFrameByName("upgrades_icons_0031.png");
    ASSERT_NE(own, nullptr);
    frames->addSpriteFrame(own, "select_button.png");
    open(0);
    EXPECT_TRUE(frames->isSheetLoaded(HeroScene::kSheet));
    ASSERT_NE(frames->getSpriteFrameByName("heroroom_base.png"), nullptr);
    tapNode(room->getBackButton());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    EXPECT_FALSE(frames->isSheetLoaded(HeroScene::kSheet));
    EXPECT_EQ(frames->getSpriteFrameByName("heroroom_base.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("select_button.png"), own);
    EXPECT_NE(frames->getSpriteFrameByName("upgrades_icons_0032.png"), nullptr) << "the badge's sheet stays";
    EXPECT_NE(frames->getSpriteFrameByName("LevelSelect_Back_0001.png"), nullptr);
    frames->removeSpriteFrameByName("select_button.png");
}

} // namespace
} // namespace frontend_test
