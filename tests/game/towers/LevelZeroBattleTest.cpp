// A whole battle of the first map in campaign mode, played by taps on build spots and ring icons: archer
// towers kill the monsters, their rewards pay for more towers, and the battle is won and recorded.
#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/GameScene.h"
#include "hud/Failure.h"
#include "hud/PlayerStateMenu.h"
#include "hud/Victory.h"
#include "tests/support/EngineFixture.h"
#include "towers/SimpleArrowTowerlvl1.h"
#include "towers/Terrain.h"
#include "towers/TowerCatalogue.h"
#include "towers/TowerPanleLayer.h"

namespace {

using engine::Vec2;

class LevelZeroBattleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(std::string(OSTRAKAL_BINARY_DIR) + "/assets");
        for (const char* sheet :
             {"towers-hd.plist", "ingame_gui-hd.plist", "road.plist", "common_spritesheet_16_na-hd.plist",
              "common_spritesheet_16_a_2-hd.plist", "common_spritesheet_32-hd.plist", "enemies_desert-hd.plist",
              "enemies_desert_3-hd.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        GameManager::getInstance()->reset();
        GameManager::getInstance()->setInstance(1);
    }
    void TearDown() override {
        GameManager::getInstance()->clearBattleState();
        GameManager::getInstance()->reset();
        EngineTest::TearDown();
    }
    BaseMap* map() const { return findMapIn(engine::Director::getInstance()->getRunningScene()); }
    static BaseMap* findMapIn(engine::Node* node) {
        if (!node) return nullptr;
        if (auto* m = dynamic_cast<BaseMap*>(node)) return m;
        for (engine::Node* child : node->getChildren())
            if (BaseMap* m = findMapIn(child)) return m;
        return nullptr;
    }
    murn::Terrain* spot(int tag) const { return dynamic_cast<murn::Terrain*>(map()->getChildByTag(tag)); }
    // A tap on a map point, wherever the map has been placed on the screen.
    void tapMap(Vec2 at) {
        const Vec2 screen = map()->convertToWorldSpace(at);
        tap(screen.x, screen.y);
    }
    // Opens the ring of spot `tag` and builds an archer tower on it.
    void buildArcher(int tag) {
        murn::Terrain* s = spot(tag);
        ASSERT_NE(s, nullptr) << tag;
        tapMap(s->getPosition());
        stepSeconds(0.2f);
        const float dx = -(190.0f / 4 + 20), dy = 190.0f / 4 + 30; // the ring picture is 190 x 190
        tapMap(s->getPosition() + Vec2(dx, dy));
        tapMap(s->getPosition() + Vec2(dx, dy));
    }
    // The victory or defeat panel is up.
    template <typename Panel> bool shows() const {
        PlayerStateMenu* hud = map()->getPlayerStateMenu();
        if (!hud) return false;
        for (engine::Node* child : hud->getChildren())
            if (dynamic_cast<Panel*>(child)) return true;
        return false;
    }
    bool decided() const { return shows<Victory>() || shows<Failure>(); }
    int archers() const {
        int n = 0;
        for (engine::Node* child : map()->getChildren())
            if (auto* s = dynamic_cast<murn::Terrain*>(child))
                for (engine::Node* c : s->getChildren())
                    n += dynamic_cast<BaseTower*>(c) ? 1 : 0;
        return n;
    }
};

TEST_F(LevelZeroBattleTest, ArcherTowersWinTheFirstMap) {
    // A fresh slot: no star upgrades, and the first map allows no tower upgrades.
    runScene(GameScene::playGame(0, 0));
    ASSERT_NE(map(), nullptr);
    stepSeconds(1.0f);
    const int startGold = GameManager::getInstance()->getGold();
    const int price = tower_catalogue::find(kArcherLvl1)->buildPrice;
    ASSERT_GE(startGold, 4 * price) << "the first map's gold pays for four archer towers";

    // The spots that cover both roads first, then those along one road, then the far ones (the top spot's
    // ring would open off the screen). A tower goes up whenever the gold allows the next one.
    const std::vector<int> order = {6, 7, 5, 3, 4, 2, 9, 10, 8};
    size_t next = 0;
    while (next < order.size() && GameManager::getInstance()->getGold() >= price)
        buildArcher(order[next++]);
    EXPECT_EQ(archers(), static_cast<int>(next));
    EXPECT_EQ(GameManager::getInstance()->getGold(), startGold - static_cast<int>(next) * price);
    const int goldAfterBuilding = GameManager::getInstance()->getGold();

    int maxGold = 0;
    for (int second = 0; second < 600 && !decided(); ++second) {
        stepSeconds(1.0f);
        maxGold = std::max(maxGold, GameManager::getInstance()->getGold());
        if (next < order.size() && GameManager::getInstance()->getGold() >= price) buildArcher(order[next++]);
    }
    EXPECT_EQ(archers(), static_cast<int>(order.size()));
    EXPECT_GT(maxGold, goldAfterBuilding) << "rewards raised the gold";
    ASSERT_TRUE(shows<Victory>()) << "lives left: " << GameManager::getInstance()->getLife();
    // A gentle first map: won with most of the lives left.
    EXPECT_GT(GameManager::getInstance()->getLife(), map()->getStartLife() / 2);
    const SlotKeys& keys = GameManager::getInstance()->keys();
    EXPECT_GE(engine::UserDefault::getInstance()->getIntegerForKey(keys.levelStar(0), 0), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(keys.newDown(), 0), 1);
}

} // namespace
