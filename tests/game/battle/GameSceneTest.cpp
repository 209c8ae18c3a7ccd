// The battle scene as the game builds it from the level files: which map a level number builds, what
// fails cleanly, and what the battle leaves behind in the game state when it is left.
#include <filesystem>

#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "battle/Level16.h"
#include "battle/LevelData.h"
#include "battle/WaveFlag.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "frame/GameManager.h"
#include "frame/TransitionGame.h"
#include "hud/HudHost.h"
#include "hud/PlayerStateMenu.h"
#include "monsters/MonsterList.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/monsters/StandingMonster.h"
#include "towers/BaseTower.h"

namespace {

// The battle fixture's assets and save slot 1; these tests build their battles through GameScene.
class GameSceneTest : public battle_test::BattleTest {
protected:
    // A monster at the origin with 35 hit points and no armour, enough to fill a place in a live
    // list.
    static BaseMonster* standingMonster() { return monster_testing::StandingMonster::make(engine::Vec2(), 35, 0); }
};

// A mage tower as the battle lists it, off any spot.
class ListedMageTower : public BaseTower {
public:
    // The tower goes to the autorelease pool, so it lives on just as long as something else, such
    // as a list, holds it.
    static ListedMageTower* create() {
        auto* tower = new ListedMageTower();
        tower->init();
        tower->setTowerType(kMageLvl1);
        tower->autorelease();
        return tower;
    }
};

// The table runs from 0 to 16, so -1 and 17 test the numbers just outside each end. The log line
// is checked as well, so a null that comes from some other failure does not pass.
TEST_F(GameSceneTest, LevelsOutsideTheTableBuildNothing) {
    for (int level : {-1, 17, 99}) {
        EXPECT_EQ(GameScene::playGame(level, 0), nullptr) << level;
        EXPECT_TRUE(logContains(engine::formatString("no battle map for level %d", level)));
    }
}

// Seventeen levels in three modes make 51 battles. The child count is asserted first, since the
// next lines index children 0 and 1 directly. Both have z order 0, so their place in the child
// list is what sets the map below the HUD.
TEST_F(GameSceneTest, EveryLevelAndModeBuildsAMapUnderItsHud) {
    for (int level = 0; level <= 16; ++level) {
        for (int mode = 0; mode <= 2; ++mode) {
            SCOPED_TRACE(testing::Message() << "level " << level << " mode " << mode);
            GameScene* scene = GameScene::playGame(level, mode);
            ASSERT_NE(scene, nullptr);
            ASSERT_EQ(scene->getChildrenCount(), 2u);
            BaseMap* map = dynamic_cast<BaseMap*>(scene->getChildren()[0]);
            auto* hud = dynamic_cast<PlayerStateMenu*>(scene->getChildren()[1]);
            ASSERT_NE(map, nullptr);
            ASSERT_NE(hud, nullptr);
            EXPECT_EQ(map->getLocalZOrder(), 0);
            EXPECT_EQ(hud->getLocalZOrder(), 0);
            EXPECT_EQ(map->getPlayerStateMenu(), hud);
            EXPECT_EQ(hud->getHost(), static_cast<HudHost*>(map));
            EXPECT_EQ(map->getBattleDifficulty(), mode);
            EXPECT_EQ(hud->getLevel(), level);
            EXPECT_EQ(hud->getDifficult(), mode);
            // Compared with the map's own level and not the loop's, because map 16 reports level
            // 15. The HUD, in contrast, keeps the number that was asked for.
            EXPECT_EQ(GameManager::getInstance()->currentLevel, map->getLevel());
            EXPECT_GT(map->getWaveCount(), 0);
            EXPECT_FALSE(map->getWaveFlags().empty());
            // Lets this battle go before the next is built, so that 51 scenes do not pile up in
            // the pool.
            drainPool();
        }
    }
}

// The map carries two numbers: getLevel gives 15, the level whose files it plays, and getMapNumber
// gives 16. Level 15's files are loaded here in the same mode 1 as the scene, since waves and gold
// are compared with that mode's data.
TEST_F(GameSceneTest, TheLastMapPlaysLevel15sFilesWithItsOwnFlags) {
    GameScene* scene = GameScene::playGame(16, 1);
    ASSERT_NE(scene, nullptr);
    auto* map = dynamic_cast<Level16*>(scene->getMap());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLevel(), 15);
    EXPECT_EQ(map->getMapNumber(), 16);
    LevelData level15;
    ASSERT_TRUE(level15.load(15, 1));
    EXPECT_EQ(map->getWaveCount(), level15.waveCount);
    EXPECT_EQ(map->getStartGold(), level15.startGold);
    EXPECT_EQ(map->getPaths(), level15.paths);
    ASSERT_EQ(map->getWaveFlags().size(), 1u);
    EXPECT_EQ(map->getWaveFlags().at(0)->getPosition(), engine::Vec2(980, 40));
    EXPECT_EQ(map->getDefendFlag()->getPosition(), engine::Vec2(41, 466));
}

// Each list holds one entry per flag in the map's order, so level 15 has six flags of which the
// first two fill. The sizes are asserted before the loop so that the index stays inside both
// lists.
TEST_F(GameSceneTest, OnlyTheLevelsRunningFlagsFillForTheFirstWave) {
    struct Case {
        int level;
        std::vector<bool> filling;
    };
    const Case cases[] = {{1, {true, false}},
                          {3, {false, true}},
                          {13, {false, true, false}},
                          {15, {true, true, false, false, false, false}},
                          {6, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameScene* scene = GameScene::playGame(c.level, 0);
        ASSERT_NE(scene, nullptr);
        const auto& flags = scene->getMap()->getWaveFlags();
        ASSERT_EQ(flags.size(), c.filling.size());
        for (size_t i = 0; i < flags.size(); ++i)
            EXPECT_EQ(flags.at(i)->getIsFilling(), c.filling[i]) << i;
        drainPool();
    }
}

// An existing but empty folder as asset root makes each level file missing. The log must name the
// file for level 2, mode 0, which shows that reading the level is what failed. The fixture's
// TearDown puts the old root back.
TEST_F(GameSceneTest, ALevelWhoseFilesCannotBeReadBuildsNoScene) {
    const std::filesystem::path empty = std::filesystem::path(OSTRAKAL_BINARY_DIR) / "test-tmp" / "no-level-files";
    std::filesystem::create_directories(empty);
    engine::FileUtils::getInstance()->setAssetRoot(empty.string());
    EXPECT_EQ(GameScene::playGame(2, 0), nullptr);
    EXPECT_TRUE(logContains("level2_0_monsters.plist"));
}

// The second battle is built without draining the pool, so the first can still be around. A HUD
// that took its hero from shared state could then show the first battle's Valdrin on level 13.
TEST_F(GameSceneTest, EachBattlesHudActsOnThatBattlesOwnHero) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(GameManager::getInstance()->keys().heroUsed(), "VALDRIN");
    // Level 0 places its own Valdrin; level 13, built after it, has no hero at all.
    GameScene* withHero = GameScene::playGame(0, 0);
    ASSERT_NE(withHero, nullptr);
    ASSERT_NE(withHero->getMap()->getBattleHero(), nullptr);
    EXPECT_EQ(withHero->getMenu()->battleHero(), withHero->getMap()->getBattleHero());
    GameScene* without = GameScene::playGame(13, 0);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->getMap()->getHero(), nullptr);
    EXPECT_EQ(without->getMenu()->battleHero(), nullptr);
}

// The order matters: the old battle must be running with filled lists before the next one is
// built, and the next is built before the old one leaves. That is how a real change of battle
// goes, and it is where shared lists would mix.
TEST_F(GameSceneTest, LeavingTheBattleEmptiesItsLiveListsAndLateArrivalsDoNotReachTheNextBattle) {
    GameManager* gm = GameManager::getInstance();
    GameScene* first = dynamic_cast<GameScene*>(runScene(GameScene::playGame(0, 0)));
    ASSERT_NE(first, nullptr);
    BaseMap* old = first->getMap();
    old->liveMonsters()->add(standingMonster());
    old->addMageTower(ListedMageTower::create());

    GameScene* next = GameScene::playGame(0, 1);
    ASSERT_NE(next, nullptr);
    engine::Director::getInstance()->replaceScene(TransitionGame::create(1.0f, next));
    // One step is enough for the change to begin and the old map's lists to be emptied, though the
    // doors have not finished moving.
    step();
    EXPECT_TRUE(old->liveMonsters()->empty());
    EXPECT_EQ(old->mageTowerCount(), 0);
    // Something of the old battle appends a monster while the doors are moving.
    old->liveMonsters()->add(standingMonster());
    // The 2.5 s outlast the one-second transition. From here on the test uses next alone, since
    // nothing shown keeps the old map alive once the doors are done.
    stepSeconds(2.5f);
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(next->getMap()->liveMonsters()->empty());
    EXPECT_EQ(next->getMap()->mageTowerCount(), 0);
    // The life total is held by GameManager, not by the map, so it must be the new battle's
    // starting value after the change.
    EXPECT_EQ(gm->getLife(), next->getMap()->getStartLife());
}

} // namespace
