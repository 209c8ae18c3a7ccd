// The level briefing: its texts from the description file (every element checked before it is read), the
// mode buttons and badges by the level's stored result, switching modes, starting the battle in the chosen
// mode with the map scene gone from the stack, and back.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "battle/GameScene.h"
#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "frame/GameManager.h"
#include "frontend/AuthoredText.h"
#include "frontend/ChooseDifficulty.h"
#include "hud/PlayerStateMenu.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

// Opens briefings for given levels and writes small description files, so that both the parser and
// the screen built from it can be tested.
class ChooseDifficultyTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    // The briefing pushed over a plain root scene, as a flag does.
    ChooseDifficulty* openBriefing(int level) {
        // The plain root leaves the stack two deep once the briefing is pushed. The tests rely on
        // this: a depth of one later means that the briefing has gone.
        runEmptyScene();
        engine::Director::getInstance()->pushScene(ChooseDifficulty::createSceneWithLevel(level));
        step();
        briefing = static_cast<ChooseDifficulty*>(findUnder(running(), "ChooseDifficulty"));
        return briefing;
    }
    static std::string writeFile(const std::string& name, const std::string& body) {
        const std::string path = std::string(OSTRAKAL_BINARY_DIR) + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before the path is returned.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" << body
                            << "</plist>\n";
        return path;
    }
    static std::string entry(const std::string& id, const std::string& top) {
        // The id comes in as a complete element, so a case can pass one of the wrong type. Each
        // text is built from the title, "B blue 2" for example, which lets a test tell which entry
        // a text came from.
        std::string body = "<dict><key>id</key>" + id + "<key>blueStrTop</key><string>" + top + "</string>";
        for (int m = 1; m <= 3; ++m)
            body += "<key>blueStr" + std::to_string(m) + "</key><string>" + top + " blue " + std::to_string(m) +
                    "</string><key>blackStr" + std::to_string(m) + "</key><string>" + top + " black " +
                    std::to_string(m) + "</string>";
        return body + "</dict>";
    }
    ChooseDifficulty* briefing = nullptr;
};

TEST_F(ChooseDifficultyTest, DescriptionEntriesAreTakenOnlyWhenWellFormedAndAtTheirOwnPlace) {
    struct Case {
        const char* what;
        std::string body;
        bool found;
        std::string title;
    };
    // An entry's place is its index in the array, and its id must be an integer equal to that
    // index. In the non-dictionary case the string takes index 0, so the entry with id 1 at index
    // 1 still fits. When several entries fit, the last one is taken.
    const Case cases[] = {
        {"two entries: the second wins",
         "<array>" + entry("<integer>0</integer>", "A") + entry("<integer>1</integer>", "B") + "</array>", true, "B"},
        {"an id off its place is skipped",
         "<array>" + entry("<integer>0</integer>", "A") + entry("<integer>5</integer>", "B") + "</array>", true, "A"},
        {"a text id is not an id", "<array>" + entry("<string>0</string>", "A") + "</array>", false, ""},
        {"non-dictionaries are skipped", "<array><string>x</string>" + entry("<integer>1</integer>", "B") + "</array>",
         true, "B"},
        {"a dictionary root is no briefing", entry("<integer>0</integer>", "A"), false, ""},
        {"an empty array", "<array/>", false, ""},
        {"a missing text is empty",
         "<array><dict><key>id</key><integer>0</integer><key>blueStrTop</key><integer>3</integer></dict></array>", true,
         ""},
    };
    for (const Case& c : cases) {
        const std::string path = writeFile("briefing_case.xml", c.body);
        const ChooseDifficulty::Description d = ChooseDifficulty::readDescription(path);
        EXPECT_EQ(d.found, c.found) << c.what;
        EXPECT_EQ(d.title, c.title) << c.what;
        // The arrays count from 0 and the keys from 1, so blue[1] holds "blueStr2" and black[2]
        // holds "blackStr3". The case with an empty title has no such texts to compare.
        if (c.found && !c.title.empty()) {
            EXPECT_EQ(d.blue[1], c.title + " blue 2") << c.what;
            EXPECT_EQ(d.black[2], c.title + " black 3") << c.what;
        }
        // The reward texts do not come from the file, yet they stay empty unless an entry was
        // accepted.
        EXPECT_EQ(d.gemRewards[1], c.found ? "  : 5" : "") << c.what;
        std::remove(path.c_str());
    }
    EXPECT_FALSE(ChooseDifficulty::readDescription("no_such_level_description.xml").found);
}

// A runaway text (a megabyte word, twenty thousand lines) is cut to what a briefing label is made for, and
// the cut is logged with the file and key; the other texts are read whole.
TEST_F(ChooseDifficultyTest, RunawayTextsAreCutToTheirBoundsAndLogged) {
    std::string lines;
    for (int i = 0; i < 20000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    // The first text is 1,048,576 bytes without a single line break, the second is many short
    // lines, so the byte bound and the line bound are both put to the test.
    for (const std::string& runaway : {std::string(1 << 20, 'W'), lines}) {
        std::string body = entry("<integer>0</integer>", "Top");
        // The 11 is the length of "Top black 1", so exactly the text of "blackStr1" is swapped for
        // the runaway one.
        body.replace(body.find("Top black 1"), 11, runaway);
        const std::string path = writeFile("briefing_runaway.xml", "<array>" + body + "</array>");
        const ChooseDifficulty::Description d = ChooseDifficulty::readDescription(path);
        ASSERT_TRUE(d.found);
        EXPECT_LE(d.black[0].size(), AuthoredText::kMaxBytes);
        // A text with n line breaks has n + 1 lines, hence the added one.
        EXPECT_LE(static_cast<size_t>(std::count(d.black[0].begin(), d.black[0].end(), '\n')) + 1,
                  AuthoredText::kMaxLines);
        // What is kept must be an unchanged beginning of the original, with no marker added and
        // nothing left out in between.
        EXPECT_EQ(runaway.compare(0, d.black[0].size(), d.black[0]), 0);
        EXPECT_EQ(d.black[1], "Top black 2");
        EXPECT_TRUE(logContains("briefing_runaway.xml: element 0: the text \"blackStr1\""));
        std::remove(path.c_str());
    }
}

TEST_F(ChooseDifficultyTest, ModesAndBadgesFollowTheLevelsResult) {
    struct Case {
        int value;
        unsigned heroicLook;
        bool open;
        int lit;
        float campaignY;
    };
    // The columns are the stored result, the look of the two harder modes, whether these can be
    // tapped, the number of lit badges and the height of the campaign button. A result of 3 is the
    // first to open the harder modes, and only a level with no result has its campaign button at
    // 60.
    const Case cases[] = {{0, 2, false, 0, 60}, {1, 2, false, 1, 40}, {2, 2, false, 2, 40},
                          {3, 1, true, 3, 40},  {4, 1, true, 4, 40},  {5, 1, true, 5, 40}};
    for (const Case& c : cases) {
        setInt(keys().levelStar(2), c.value);
        openBriefing(2);
        ASSERT_NE(briefing, nullptr);
        EXPECT_EQ(briefing->getMode(), 0);
        EXPECT_EQ(briefing->getToggle(0)->getSelectedIndex(), 0u) << c.value;
        // The campaign is the mode in force when the briefing opens, so its button is disabled
        // whatever the result.
        EXPECT_FALSE(briefing->getToggle(0)->isEnabled()) << c.value;
        EXPECT_FLOAT_EQ(briefing->getToggle(0)->getPositionY(), c.campaignY) << c.value;
        for (int m : {1, 2}) {
            EXPECT_EQ(briefing->getToggle(m)->getSelectedIndex(), c.heroicLook) << c.value;
            EXPECT_EQ(briefing->getToggle(m)->isEnabled(), c.open) << c.value;
        }
        for (int b = 0; b < 5; ++b) {
            const std::string frame = briefing->getBadge(b)->getFrameName();
            // These three frames are the lit looks of the badges. They light from the left: a
            // result of 2 lights badges 1 and 2 and leaves the other three dark.
            const bool lit = frame == "levelSelect_badges_0001.png" || frame == "levelSelect_badges_0003.png" ||
                             frame == "levelSelect_badges_0005.png";
            EXPECT_EQ(lit, b < c.lit) << "value " << c.value << " badge " << b + 1;
        }
        EXPECT_EQ(briefing->getGemRewardLabel()->getString(), "  : 0");
        EXPECT_EQ(briefing->getStarRewardLabel()->getString(), "  : Up to 3");
    }
}

TEST_F(ChooseDifficultyTest, TappingAnOpenModeRaisesItLowersTheLastAndShowsItsTexts) {
    // The lowest result that opens the harder modes.
    setInt(keys().levelStar(0), 3);
    openBriefing(0);
    // The expected texts are read from the level's own description file, so a change of wording
    // there doesn't break the test.
    const ChooseDifficulty::Description texts = ChooseDifficulty::readDescription(ChooseDifficulty::descriptionFile(0));
    ASSERT_TRUE(texts.found);
    EXPECT_EQ(briefing->getTitleText(), texts.title);
    EXPECT_EQ(briefing->getModeTitleLabel()->getString(), texts.blue[0]);

    tapNode(briefing->getToggle(1));
    stepSeconds(0.2f);
    EXPECT_EQ(briefing->getMode(), 1);
    // The chosen button rises to 40 and the one before it drops to 20. The 0.2 seconds above give
    // both time to arrive.
    EXPECT_FLOAT_EQ(briefing->getToggle(1)->getPositionY(), 40);
    EXPECT_FLOAT_EQ(briefing->getToggle(0)->getPositionY(), 20);
    // Look 0 marks the chosen mode and look 1 an open one that is not chosen. The chosen button is
    // disabled so that it cannot be picked twice, and the one left behind must become tappable
    // again.
    EXPECT_EQ(briefing->getToggle(1)->getSelectedIndex(), 0u);
    EXPECT_FALSE(briefing->getToggle(1)->isEnabled());
    EXPECT_EQ(briefing->getToggle(0)->getSelectedIndex(), 1u);
    EXPECT_TRUE(briefing->getToggle(0)->isEnabled());
    EXPECT_EQ(briefing->getModeTitleLabel()->getString(), texts.blue[1]);
    EXPECT_EQ(briefing->getModeTextLabel()->getString(), texts.black[1]);
    EXPECT_EQ(briefing->getGemRewardLabel()->getString(), "  : 5");
    EXPECT_EQ(briefing->getStarRewardLabel()->getString(), "  : 4");

    // Going from mode 1 to mode 2 lowers button 1 only; button 0 is already down and must stay at
    // 20.
    tapNode(briefing->getToggle(2));
    stepSeconds(0.2f);
    EXPECT_EQ(briefing->getMode(), 2);
    EXPECT_FLOAT_EQ(briefing->getToggle(2)->getPositionY(), 40);
    EXPECT_FLOAT_EQ(briefing->getToggle(1)->getPositionY(), 20);
    EXPECT_FLOAT_EQ(briefing->getToggle(0)->getPositionY(), 20);
    EXPECT_EQ(briefing->getGemRewardLabel()->getString(), "  : 10");
    // One sound for each of the two mode changes.
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 2);
}

TEST_F(ChooseDifficultyTest, StartBuildsTheBattleInTheChosenModeAndDropsTheMapScene) {
    setInt(keys().levelStar(0), 4);
    openBriefing(0);
    tapNode(briefing->getToggle(1));
    tapNode(findByName("startItem"));
    // The stack was two deep, so a depth of one right after the tap means the root scene is gone
    // and the battle's transition stands alone.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    auto* transition = dynamic_cast<engine::TransitionScene*>(running());
    ASSERT_NE(transition, nullptr);
    // The battle exists as soon as the transition does. Its pointer is kept to show that the same
    // scene is the one running once the transition has passed.
    auto* battle = dynamic_cast<GameScene*>(transition->getInScene());
    ASSERT_NE(battle, nullptr);
    passTransition(2.0f);
    EXPECT_EQ(running(), battle);
    EXPECT_EQ(GameManager::getInstance()->currentLevel, 0);
    ASSERT_NE(battle->getMenu(), nullptr);
    EXPECT_EQ(battle->getMenu()->getDifficult(), 1) << "heroic";
}

TEST_F(ChooseDifficultyTest, BackButtonAndBackKeyPopTheBriefing) {
    openBriefing(3);
    tapNode(findByName("backItem"));
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    // The records are not cleared before the second briefing, so the count must still be 1 after
    // the key has closed it.
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 1);
    openBriefing(3);
    pressBack();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 1) << "the key makes no sound";
    // Alone on the stack, the key leaves the game running.
    runScene(ChooseDifficulty::createSceneWithLevel(3));
    pressBack();
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

TEST_F(ChooseDifficultyTest, AScreen1200WideMovesTheTitleAndModeTextsButNotTheRewards) {
    for (float width : {960.0f, 1200.0f}) {
        engine::RenderView* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, width, 640));
        view->setDesignResolutionSize(width, 640, engine::ResolutionPolicy::ShowAll);
        // The view must be set before the briefing opens, since the positions checked below depend
        // on its width.
        engine::Director::getInstance()->setRenderView(view);
        openBriefing(0);
        // The title stands at 480 on the narrow screen and at 660 on the wide one, which is 600
        // plus the shift of 60. The reward label stays 30 right of the middle on both: 510 and
        // 630.
        const float shift = width >= 1200 ? 60 : 0;
        EXPECT_FLOAT_EQ(findByName("title")->getPositionX(), width / 2 + shift) << width;
        EXPECT_FLOAT_EQ(briefing->getModeTitleLabel()->getPositionX(), width / 2 + shift) << width;
        EXPECT_FLOAT_EQ(briefing->getModeTextLabel()->getPositionX(), width / 2 + shift) << width;
        EXPECT_FLOAT_EQ(briefing->getGemRewardLabel()->getPositionX(), width / 2 + 30) << width;
        // Each round removes its own view, so none is left set for the next test.
        engine::Director::getInstance()->setRenderView(nullptr);
    }
}

TEST_F(ChooseDifficultyTest, ALevelWithoutDescriptionStillOffersItsBattle) {
    // No description is found for this level, so title and reward are empty, yet the start button
    // must still lead to a battle.
    openBriefing(16);
    EXPECT_EQ(briefing->getTitleText(), "");
    EXPECT_EQ(briefing->getGemRewardLabel()->getString(), "");
    tapNode(findByName("startItem"));
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(running()), nullptr);
}

// The box round a node's content on the screen.
engine::Rect screenBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The bounds start far outside any screen and inverted, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // All four corners are converted, because under a rotation the lower left and upper right
    // alone would not bound the node.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 p = node->convertToWorldSpace(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// The layout check visits two briefings; the texts of every level and mode fit, on both design widths: the
// title ends before the back button, and each mode's heading and description stay above the reward and within
// the screen.
TEST_F(ChooseDifficultyTest, EveryLevelsTextsFitTheirPlaces) {
    // Fifteen levels on two widths: rounds 0 to 14 use 1200 and rounds 15 to 29 use 960. Round 17,
    // for instance, shows level 2 on the narrow screen.
    for (int i = 0; i < 30; ++i) {
        const float width = i < 15 ? 1200.0f : 960.0f;
        const int level = i % 15;
        SCOPED_TRACE("level " + std::to_string(level) + " on a screen " + std::to_string(int(width)) + " wide");
        engine::RenderView* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, width, 640));
        view->setDesignResolutionSize(width, 640, engine::ResolutionPolicy::ShowAll);
        engine::Director::getInstance()->setRenderView(view);
        ASSERT_NE(openBriefing(level), nullptr);
        auto* title = dynamic_cast<engine::Label*>(engine::SceneDump::findByName(briefing, "title"));
        engine::Node* back = engine::SceneDump::findByName(briefing, "backItem");
        engine::Label* reward = nullptr;
        // The reward caption is found by its exact text, trailing space included, so changing that
        // caption makes the assertion below fail.
        for (engine::Node* child : briefing->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == "Reward : ") reward = label;
        // All three are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(title && back && reward);
        EXPECT_LT(screenBox(title).getMaxX(), screenBox(back).getMinX());
        for (int m = 0; m < 3; ++m) {
            // The mode callbacks are called directly, because a tap would not reach the buttons of
            // modes that the level's result has not opened.
            m == 0 ? briefing->starMenuCallback1(nullptr)
                   : m == 1 ? briefing->starMenuCallback2(nullptr) : briefing->starMenuCallback3(nullptr);
            // The box is measured again for each mode, since every mode puts a different text into
            // the same label. Y grows upwards, so the text's lower edge must lie above the
            // caption's upper edge.
            const engine::Rect text = screenBox(briefing->getModeTextLabel());
            EXPECT_GT(text.getMinY(), screenBox(reward).getMaxY()) << "mode " << m;
            EXPECT_LT(text.getMaxX(), width) << "mode " << m;
            EXPECT_LT(screenBox(briefing->getModeTitleLabel()).getMaxX(), width) << "mode " << m;
        }
        engine::Director::getInstance()->setRenderView(nullptr);
    }
}

} // namespace
} // namespace frontend_test
