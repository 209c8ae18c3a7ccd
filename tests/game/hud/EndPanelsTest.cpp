// The placeholder end panels: the defeat panel pauses the battle once it has arrived and leaves by retry
// or back; the victory panel leaves the battle running and leaves by continue or restart. Every way out
// resumes the engine and goes through the door transition.
#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/SceneDump.h"
#include "frame/GameManager.h"
#include "hud/GameOption.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

class EndPanelsTest : public BattleTest {
protected:
    void loseTheBattle(int difficulty) {
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}}), difficulty));
        tapFlag(0);
        tapFlag(0);
        stepUntil([&] { return liveMonsters() == 1; }, 5);
        GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 0);
        step();
        ASSERT_NE(findFailure(), nullptr);
    }
    void winTheBattle() {
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        tapFlag(0);
        tapFlag(0);
        stepUntil([&] { return liveMonsters() == 1; }, 5);
        killAll();
        stepUntil([&] { return findVictory() != nullptr; }, 3);
        ASSERT_NE(findVictory(), nullptr);
    }
    // Presses and releases a panel's button by its tag.
    void press(engine::Node* panelRoot, int tag) {
        engine::Node* button = findByTagUnder(panelRoot, tag);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
    static engine::Node* findByTagUnder(engine::Node* root, int tag) {
        for (engine::Node* child : root->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = findByTagUnder(child, tag)) return found;
        }
        return nullptr;
    }
    // Taps the map under the panel where something hears every touch, as build spots and towers do.
    int touchesHeardBehindThePanel() {
        auto* behind = engine::Node::create();
        behind->setContentSize(engine::Size(2000, 2000));
        map->addChild(behind, 50);
        int heard = 0;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
            ++heard;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
        tap(300, 300);
        return heard;
    }
    engine::Scene* runningAfterDoors() {
        stepSeconds(2.5f);
        return engine::Director::getInstance()->getRunningScene();
    }
};

TEST_F(EndPanelsTest, DefeatPausesOnceTheBoardHasArrivedAndRetryRestartsTheSameBattle) {
    loseTheBattle(1);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    stepSeconds(0.25f);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(bridge->interstitials, 1);

    press(findFailure(), Failure::kRetryTag);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    auto* next = dynamic_cast<GameScene*>(runningAfterDoors());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMap()->getLevel(), kLevel);
    EXPECT_EQ(next->getMap()->getBattleDifficulty(), 1);
}

TEST_F(EndPanelsTest, DefeatBackLeavesTheBattle) {
    loseTheBattle(0);
    stepSeconds(0.25f);
    press(findFailure(), Failure::kBackTag);
    engine::Scene* next = runningAfterDoors();
    EXPECT_EQ(dynamic_cast<GameScene*>(next), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(EndPanelsTest, EveryWayOutOfTheBattleReachesTheCampaignMap) {
    enum Exit { kDefeatBack, kVictoryContinue, kOptionsQuit };
    for (Exit exit : {kDefeatBack, kVictoryContinue, kOptionsQuit}) {
        if (exit == kDefeatBack) {
            loseTheBattle(0);
            stepSeconds(0.25f);
            press(findFailure(), Failure::kBackTag);
        } else if (exit == kVictoryContinue) {
            winTheBattle();
            press(findVictory(), Victory::kContinueTag);
        } else {
            ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
            auto options = engine::SceneDump::findByClass(scene, "GameOption");
            ASSERT_EQ(options.size(), 1u);
            press(options[0], GameOption::kQuitTag);
        }
        engine::Scene* next = runningAfterDoors();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(engine::SceneDump::findByClass(next, "GameView").size(), 1u) << exit;
        EXPECT_EQ(engine::SceneDump::findByClass(next, "GameViewMenu").size(), 1u) << exit;
        EXPECT_FALSE(engine::Director::getInstance()->isPaused()) << exit;
    }
}

TEST_F(EndPanelsTest, VictoryKeepsTheBattleRunningAndRestartBuildsItAgain) {
    winTheBattle();
    stepSeconds(1);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    press(findVictory(), Victory::kRestartTag);
    auto* next = dynamic_cast<GameScene*>(runningAfterDoors());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMap()->getLevel(), kLevel);
}

TEST_F(EndPanelsTest, VictoryKeepsTouchesFromTheBattleBehindIt) {
    winTheBattle();
    EXPECT_EQ(touchesHeardBehindThePanel(), 0);
}

TEST_F(EndPanelsTest, DefeatKeepsTouchesFromTheBattleBehindIt) {
    loseTheBattle(0);
    EXPECT_EQ(touchesHeardBehindThePanel(), 0);
}

} // namespace
} // namespace battle_test
