// The end panels: the defeat panel pauses the battle once its board has arrived, ignores its buttons until
// then and leaves by retry or back; the victory panel leaves the battle running, reveals its badge,
// buttons, stars and gems on their timings and leaves by continue or restart. Every way out resumes the
// engine and goes through the door transition.
#include <gtest/gtest.h>

#include "battle/BaseMap.h"
#include "battle/GameScene.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "hud/BattleExits.h"
#include "hud/GameOption.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Checks the end panels with real screen touches on a running battle, so that gating, swallowing
// and scene changes are tested together. A battle is either played to its end by the win and lose
// helpers, or a victory panel with chosen arguments is put straight on the HUD, which needs a
// started battle. The tests then step time to just before or after a reveal, tap a button at its
// current place and step past the door transition to see which scene runs. Timing is the shared
// thread: a tap or check placed too early meets a panel that is still arriving.
class EndPanelsTest : public BattleTest {
protected:
    // Loses by emptying the lives instead of letting a monster through, so the panel comes at a
    // known frame. On return the board has only begun its slide, and the tests step on from there.
    // A failed ASSERT leaves this helper, not the calling test.
    void loseTheBattle(int difficulty) {
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}}), difficulty));
        tapFlag(0);
        tapFlag(0);
        stepUntil([&] { return liveMonsters() == 1; }, 5);
        // The arguments are gold and lives. Gold is handed back unchanged and lives become 0,
        // which the game notices in the single frame stepped next.
        GameManager::getInstance()->setFunds(GameManager::getInstance()->getGold(), 0);
        step();
        ASSERT_NE(findFailure(), nullptr);
    }
    // The level has one wave with one monster, so killing it once it is live finishes the battle.
    // The victory panel does not follow in the next frame as the defeat panel does, hence the wait
    // with a limit.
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
        // Half the content size is the centre in the button's own coordinates: a 100 by 60 button
        // gives (50, 30). Converting at the moment of the tap keeps the aim right while the board
        // is still sliding.
        const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
    // Searches depth first: a child is tested before its own descendants, and those before the
    // next sibling. The root itself is not tested and must not be null; null comes back when no
    // descendant has the tag.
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
        // The callback makes no bounds test and claims the touch, so whatever gets past the panel
        // is counted. A result of 0 therefore means that the panel swallowed the tap.
        listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
            ++heard;
            return true;
        };
        // Scene graph priority ranks the listener by where its node is drawn, so the panel in
        // front is asked first although this listener is added later.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
        tap(300, 300);
        return heard;
    }
    // Same aim as press, for the victory panel's items, which are reached by getters instead of
    // tags. The item must not be null.
    void pressItem(engine::Node* item) {
        const engine::Size size = item->getContentSize();
        const engine::Vec2 p = item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
    // A victory panel of its own on the running battle's HUD.
    Victory* showVictory(int stars, int gems, bool award, int difficulty) {
        // Needs a started battle, because the panel becomes a child of its HUD. No monster has to
        // die, so star, gem and award values can be tried that the short test battle would not
        // give.
        Victory* panel = Victory::createVictory(stars, gems, 0, award, difficulty, kLevel);
        if (!panel) return nullptr;
        hud->addChild(panel, PlayerStateMenu::kVictoryZ);
        return panel;
    }
    std::vector<engine::Sprite*> starsOf(Victory* panel) {
        std::vector<engine::Sprite*> stars;
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Stars are recognised by their frame, since they join the panel only when their turn
            // comes. The result keeps child order, so the last entry is the star revealed last.
            if (sprite && sprite->getFrameName() == "victoryStars_star_0001.png") stars.push_back(sprite);
        }
        return stars;
    }
    engine::Scene* runningAfterDoors() {
        // Long enough for the doors to close and open. If no exit was taken, the scene returned is
        // still the old one, which is how tests prove that a tap did nothing.
        stepSeconds(2.5f);
        return engine::Director::getInstance()->getRunningScene();
    }
};

TEST_F(EndPanelsTest, DefeatPausesOnceTheBoardHasArrivedAndRetryRestartsTheSameBattle) {
    // Difficulty 1 differs from the 0 used elsewhere, so the check on the new battle shows that
    // the value was carried over and is not a default.
    loseTheBattle(1);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    stepSeconds(0.25f);
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(bridge->interstitials, 1);

    press(findFailure(), Failure::kRetryTag);
    // The engine resumes with the press itself, before any frame of the transition has been
    // stepped.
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
    // Each round starts a new battle on top of the campaign map reached by the round before. The
    // exit's number is printed on failure: 0 defeat, 1 victory, 2 options.
    for (Exit exit : {kDefeatBack, kVictoryContinue, kOptionsQuit}) {
        if (exit == kDefeatBack) {
            loseTheBattle(0);
            stepSeconds(0.25f);
            press(findFailure(), Failure::kBackTag);
        } else if (exit == kVictoryContinue) {
            winTheBattle();
            stepSeconds(1.6f); // the continue button has come out
            pressItem(findVictory()->getContinueItem());
        } else {
            ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
            GameOption* options = hud->getGameOption();
            ASSERT_NE(options, nullptr);
            engine::Node* quit = options->getPanel()->getChildByTag(GameOption::kQuitTag);
            ASSERT_NE(quit, nullptr);
            // The options panel is not opened first: the item is tapped where the closed panel
            // keeps it, so this way out is tried without the panel's pause.
            pressItem(quit);
        }
        engine::Scene* next = runningAfterDoors();
        ASSERT_NE(next, nullptr);
        // Exactly one of each class is expected, which catches a missing map as well as one built
        // twice.
        EXPECT_EQ(engine::SceneDump::findByClass(next, "GameView").size(), 1u) << exit;
        EXPECT_EQ(engine::SceneDump::findByClass(next, "GameViewMenu").size(), 1u) << exit;
        EXPECT_FALSE(engine::Director::getInstance()->isPaused()) << exit;
    }
}

TEST_F(EndPanelsTest, WithoutTheApplicationsMakersTheWaysOutStayInTheBattle) {
    // The makers are set through static functions, so both stay null for the two buttons tried
    // below.
    BattleExits::setBattleMaker(nullptr);
    BattleExits::setCampaignMapMaker(nullptr);
    loseTheBattle(0);
    stepSeconds(0.25f);
    engine::Scene* battle = engine::Director::getInstance()->getRunningScene();
    // Both buttons are pressed on the same panel, so the second round also shows that a failed
    // exit leaves the panel usable.
    for (int button : {Failure::kRetryTag, Failure::kBackTag}) {
        press(findFailure(), button);
        EXPECT_EQ(runningAfterDoors(), battle) << button;
        EXPECT_TRUE(engine::Director::getInstance()->isPaused()) << "the panel keeps its pause";
    }
    EXPECT_TRUE(logContains("could not be built; staying here"));
    EXPECT_TRUE(logContains("the campaign map could not be built"));
}

TEST_F(EndPanelsTest, DefeatButtonsWaitForTheBoard) {
    loseTheBattle(0);
    Failure* panel = findFailure();
    // During the slide the retry button is not there yet for the player: the tap is swallowed.
    press(panel, Failure::kRetryTag);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    stepSeconds(0.25f);
    EXPECT_TRUE(panel->hasBoardArrived());
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    // As long as the door transition takes, so an exit merely delayed by the early tap would show
    // here.
    stepSeconds(2.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the early tap did nothing";
    press(panel, Failure::kRetryTag);
    EXPECT_NE(dynamic_cast<GameScene*>(runningAfterDoors()), nullptr);
}

TEST_F(EndPanelsTest, VictoryRevealsStarsOnTheirTimings) {
    // The stars start growing at 1.5 s, each half a second after the one before, and take 0.5 s.
    for (int stars = 1; stars <= 3; ++stars) {
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        Victory* panel = showVictory(stars, 0, false, 0);
        ASSERT_NE(panel, nullptr);
        const engine::Vec2 c = panel->getPanelCenter();
        step(); // the panel enters; its sequence runs from the next frame
        // Stops 0.05 s short of the first star, when the badge and the continue button must
        // already be in place.
        stepSeconds(1.45f);
        EXPECT_TRUE(starsOf(panel).empty()) << stars;
        EXPECT_FLOAT_EQ(panel->getResultBadge()->getScale(), 1.0f);
        EXPECT_TRUE(panel->getContinueItem()->isVisible());
        EXPECT_EQ(panel->getContinueItem()->getPosition(), c - engine::Vec2(0, 240));
        // One star ends at 2.0 s, two at 2.5 s, three at 3.0 s. The next step stops 0.1 s before
        // that: with three stars at 2.9 s, when the last one, begun at 2.5 s, is present but not
        // full size.
        const float revealEnd = 1.5f + 0.5f * static_cast<float>(stars);
        stepSeconds(revealEnd - 1.45f - 0.1f);
        std::vector<engine::Sprite*> shown = starsOf(panel);
        ASSERT_EQ(shown.size(), static_cast<size_t>(stars));
        EXPECT_LT(shown.back()->getScale(), 1.0f) << stars << ": the last star is still growing";
        // Passes the end of the reveal by 0.05 s, so every star must have reached full size.
        stepSeconds(0.15f);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_FLOAT_EQ(shown[i]->getScale(), 1.0f);
            // The row is centred on the panel with 50 between stars: one star has offset 0, two
            // have -25 and 25, three have -50, 0 and 50.
            const float x = c.x + 50.0f * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2);
            EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(x, c.y - 100));
        }
        EXPECT_EQ(panel->getRestartItem()->getPosition(), c - engine::Vec2(0, 335));
        EXPECT_FALSE(panel->getGnome()->isVisible());
        EXPECT_EQ(std::string(Victory::badgeFrame(stars)), "victoryBadges_0002.png");
        engine::Director::getInstance()->reset();
    }
}

TEST_F(EndPanelsTest, VictoryGemDisplayShowsTheDigitsAndRecordsTheTakenReward) {
    struct Case {
        int stars, gems, difficulty;
        bool award;
        const char* badge;
        const char* ones;
        const char* tens;
        // The value expected in the store: difficulty plus one when the reward is given, so 1
        // gives 2 and 2 gives 3. Without an award it stays 0.
        int taken;
    };
    const Case cases[] = {
        {4, 5, 1, true, "victoryBadges_0003.png", "win_Gnome_Numbers_0005.png", "win_Gnome_Numbers_0000.png", 2},
        {5, 10, 2, true, "victoryBadges_0001.png", "win_Gnome_Numbers_0000.png", "win_Gnome_Numbers_0001.png", 3},
        {4, 5, 1, false, "victoryBadges_0003.png", "win_Gnome_Numbers_0005.png", "win_Gnome_Numbers_0000.png", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
        const std::string takenKey = GameManager::getInstance()->keys().gemTaken(kLevel);
        // The store outlives the director's reset, so the 3 written by the second case would
        // otherwise still be there when the third expects 0.
        engine::UserDefault::getInstance()->setIntegerForKey(takenKey, 0);
        Victory* panel = showVictory(c.stars, c.gems, c.award, c.difficulty);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getResultBadge()->getFrameName(), c.badge);
        engine::Sprite* gnome = panel->getGnome();
        ASSERT_EQ(gnome->getChildren().size(), 2u);
        // The ones digit is the first child and the tens digit the second: 5 gems give 5 and 0, 10
        // gems give 0 and 1.
        EXPECT_EQ(static_cast<engine::Sprite*>(gnome->getChildren()[0])->getFrameName(), c.ones);
        EXPECT_EQ(static_cast<engine::Sprite*>(gnome->getChildren()[1])->getFrameName(), c.tens);
        // Read before any frame is stepped, so the reward must be recorded when the panel is set
        // up and not when the gems appear.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(takenKey, 0), c.taken);
        // Taken before the sequence runs, because the gem display later slides 300 to the right of
        // this place.
        const engine::Vec2 start = gnome->getPosition();
        step();
        stepSeconds(1.55f);
        EXPECT_EQ(gnome->isVisible(), c.award);
        stepSeconds(1.0f);
        EXPECT_TRUE(starsOf(panel).empty());
        if (c.award) {
            EXPECT_EQ(gnome->getPosition(), start + engine::Vec2(300, 0));
        }
        engine::Director::getInstance()->reset();
    }
}

TEST_F(EndPanelsTest, VictoryButtonsDoNothingBeforeTheyAreShown) {
    ASSERT_TRUE(startBattle(makeLevelData(1, {{1}})));
    Victory* panel = showVictory(3, 0, false, 0);
    step();
    // The item already exists after one frame, but its reveal time has not come. The wait that
    // follows would expose a transition started by this tap.
    pressItem(panel->getContinueItem());
    stepSeconds(2.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(EndPanelsTest, VictoryKeepsTheBattleRunningAndRestartBuildsItAgain) {
    winTheBattle();
    stepSeconds(1.6f);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    pressItem(findVictory()->getRestartItem());
    auto* next = dynamic_cast<GameScene*>(runningAfterDoors());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMap()->getLevel(), kLevel);
}

TEST_F(EndPanelsTest, VictoryKeepsTouchesFromTheBattleBehindIt) {
    winTheBattle();
    // Tried as soon as the panel is found, before its buttons are out: the touches must be held
    // back from the start.
    EXPECT_EQ(touchesHeardBehindThePanel(), 0);
}

TEST_F(EndPanelsTest, DefeatKeepsTouchesFromTheBattleBehindIt) {
    loseTheBattle(0);
    // The board is still sliding here and the engine is not paused yet, so only the panel itself
    // can keep the touch from the map.
    EXPECT_EQ(touchesHeardBehindThePanel(), 0);
}

} // namespace
} // namespace battle_test
