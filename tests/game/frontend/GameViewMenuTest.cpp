// The campaign-map menu: its labels (stars never above 65), the gem label on "GEMS_CHANGED" for as long as
// the menu is on screen (also after a screen was pushed over it and popped), the slide-in once per build,
// the visit counter with its prompt, and the buttons that push their screens.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/GameManager.h"
#include "frontend/GameView.h"
#include "frontend/GameViewMenu.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

// Opens the whole campaign map and tests the menu found inside it, with counts read and written
// under the keys of the slot in play.
class GameViewMenuTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    // Each call builds a new map and points `menu` at its menu, so nodes taken from the earlier
    // map should be looked up again. The pointer is null if the map has no menu.
    GameViewMenu* openMap() {
        engine::Scene* scene = runScene(GameView::createScene());
        menu = static_cast<GameViewMenu*>(findUnder(scene, "GameViewMenu"));
        return menu;
    }
    void sendGemsChanged() {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GEMS_CHANGED");
    }
    GameViewMenu* menu = nullptr;
};

TEST_F(GameViewMenuTest, LabelsShowTheSlotsStarsAtMostSixtyFiveAndItsGems) {
    setInt(keys().star(), 75);
    setInt(keys().gem(), 31);
    openMap();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getStarsLabel()->getString(), "65/65");
    EXPECT_EQ(menu->getGemsLabel()->getString(), "31");
    EXPECT_EQ(getInt(keys().star()), 75) << "kept as the battle wrote it";
    setInt(keys().star(), 12);
    openMap();
    EXPECT_EQ(menu->getStarsLabel()->getString(), "12/65");
}

TEST_F(GameViewMenuTest, TheGemLabelFollowsGemsChangedAlsoAfterAPushedScreenIsPopped) {
    openMap();
    int otherHeard = 0;
    // A second listener on the same event shows that the menu, when it leaves the screen, does not
    // remove listeners that belong to others. It hears the events for 44 and 45, hence the count
    // of 2 before the third is sent.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "GEMS_CHANGED", [&otherHeard](engine::EventCustom*) { ++otherHeard; });
    setInt(keys().gem(), 44);
    sendGemsChanged();
    EXPECT_EQ(menu->getGemsLabel()->getString(), "44");

    // An empty scene on top takes the menu off the screen without destroying it, so the same menu
    // can be checked again after the pop.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    setInt(keys().gem(), 45);
    sendGemsChanged();
    EXPECT_EQ(menu->getGemsLabel()->getString(), "44") << "not on screen: not listening";
    EXPECT_EQ(otherHeard, 2) << "the menu removed only its own listener";

    engine::Director::getInstance()->popScene();
    step();
    EXPECT_EQ(menu->getGemsLabel()->getString(), "45") << "refreshed on entry";
    setInt(keys().gem(), 50);
    sendGemsChanged();
    EXPECT_EQ(menu->getGemsLabel()->getString(), "50") << "listening again";
}

TEST_F(GameViewMenuTest, ButtonsAndPanelSlideInOncePerBuild) {
    openMap();
    auto* hero = static_cast<engine::Node*>(findByName("heroItem"));
    auto* book = static_cast<engine::Node*>(findByName("encyclopediaItem"));
    ASSERT_NE(hero, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The book button touches the right edge of the window, and the hero button stands three
    // places of 160 to its left.
    EXPECT_FLOAT_EQ(book->getPositionX(), win.width - book->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(hero->getPositionX(), book->getPositionX() - 3 * 160);
    // The slide starts 130 below the resting height. After 0.4 s the hero button's centre is half
    // its own height above the bottom edge, so its lower side rests on that edge.
    const float heroLow = hero->getContentSize().height / 2 - 130;
    const engine::Size panel = menu->getStarsContainer()->getContentSize();
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(hero->getPositionY(), heroLow + 130);
    EXPECT_FLOAT_EQ(menu->getStarsContainer()->getPositionY(), win.height - panel.height / 2 - 10);

    // Pushing and popping a scene makes the same menu enter the screen twice. The height must be
    // unchanged after another 0.4 s, the time a slide takes.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    step();
    engine::Director::getInstance()->popScene();
    step();
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(hero->getPositionY(), heroLow + 130) << "no second slide";
}

TEST_F(GameViewMenuTest, EachBuildCountsAVisitAndTheTenthShowsThePromptOnTheMenu) {
    openMap();
    EXPECT_EQ(getInt("winCounter"), 1);
    EXPECT_TRUE(logContains("test 1"));
    // The count stands at 9, so the next build makes it 10, which shows the prompt and sets the
    // count back to 0.
    setInt("winCounter", 9);
    openMap();
    EXPECT_EQ(getInt("winCounter"), 0);
    auto prompts = engine::SceneDump::findByClass(menu, "RatemeAlert");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->getParent(), menu);
    EXPECT_EQ(prompts[0]->getLocalZOrder(), 100);
    // A count the game never writes (beyond 10, negative) starts again instead of never reaching 10.
    for (int stored : {57, -3, 2147483647}) {
        // Each of these values is treated as 0, so this build counts as visit 1. 2147483647 is the
        // largest 32-bit int, so adding one to it before checking the range would overflow.
        setInt("winCounter", stored);
        openMap();
        EXPECT_EQ(getInt("winCounter"), 1) << stored;
    }
}

TEST_F(GameViewMenuTest, EachScreenButtonPushesItsScreenAndCountsAVisit) {
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"heroItem", "HeroScene"}, Case{"shopItem", "ShopScene"},
                          Case{"upgradesItem", "Upgrades"}, Case{"encyclopediaItem", "EncyclopediaScene"}}) {
        // From 0, opening the map makes the count 1 and the button makes it 2. That stays clear of
        // the tenth visit, where the count would drop to 0 and the comparison with `counted` + 1
        // would fail.
        setInt("winCounter", 0);
        openMap();
        // The buttons are still sliding in until now, and a tap is aimed at the place where the
        // node is at that moment.
        stepSeconds(0.4f);
        const int counted = getInt("winCounter");
        // The play count runs on through all four rows, so the click is measured as a difference.
        const int clicks = audio->playCount("sound/Sound_GUIButtonCommon.wav");
        tapNode(findByName(c.button));
        step();
        EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 2u) << c.button;
        EXPECT_NE(findUnder(running(), c.screen), nullptr) << c.button;
        EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), clicks + 1);
        EXPECT_EQ(getInt("winCounter"), counted + 1) << c.button;
        engine::Director::getInstance()->popScene();
        step();
    }
}

} // namespace
} // namespace frontend_test
