// The campaign map: flags and road segments for the levels won (never more than exist), the start-here
// balloon, the initial scroll and the drag limits, the reveal of a newly won level exactly once, the flag
// looks and taps, and the back key to the title.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/Animation.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "frame/GameManager.h"
#include "frontend/ChooseDifficulty.h"
#include "frontend/GameView.h"
#include "frontend/MapFlag.h"
#include "frontend/Road.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace frontend_test {
namespace {

using engine::Vec2;

// Builds the map from counts written straight into the slot in play, then reads back its flags,
// road segments and position.
class GameViewTest : public FrontEndTest {
protected:
    const SlotKeys& keys() const { return GameManager::getInstance()->keys(); }
    // The slot after its first `won` levels were each won once in the campaign with `stars`, the map
    // having shown all but the last of them (as after the battle, before the map's next visit).
    void winLevels(int won, int stars, bool revealed) {
        // Levels from `won` upwards keep whatever was stored before, so the test that calls this
        // repeatedly goes from few wins to many.
        for (int level = 0; level < won; ++level)
            setInt(keys().levelStar(level), stars);
        setInt(keys().newDown(), won);
        // The map reveals a level when this count is behind the number won: 15 wins not yet
        // revealed store 15 and 14, while 12 revealed ones store 12 and 12. The lower bound keeps
        // a slot without wins at 0 instead of -1.
        setInt(keys().downCount(), revealed ? won : std::max(won - 1, 0));
    }
    GameView* openMap() {
        engine::Scene* scene = runScene(GameView::createScene());
        map = static_cast<GameView*>(findUnder(scene, "GameView"));
        return map;
    }
    // The road holds its segments from the start and shows or hides them, so the size of the list
    // says nothing about how much is drawn. Each visible one adds 1.
    int visibleSegments() const {
        int shown = 0;
        for (size_t i = 0; i < map->getRoad()->getSegments().size(); ++i)
            shown += map->getRoad()->getSegments().at(i)->isVisible();
        return shown;
    }
    // A star counts when it is attached to a parent and shows the lit picture, so stars that were
    // created but not yet added are left out.
    static int litStars(const MapFlag* flag) {
        int lit = 0;
        for (size_t i = 0; i < flag->getStars().size(); ++i)
            lit += flag->getStars().at(i)->getParent() && flag->getStars().at(i)->getFrameName() == MapFlag::kStarLit;
        return lit;
    }
    GameView* map = nullptr;
};

TEST_F(GameViewTest, FlagsAndRoadsFollowTheLevelsWonClampedToThoseThatExist) {
    struct Case {
        int won;
        size_t flags;
        int segments;
    };
    // Sixteen wins (levels 0 to 15) open flag 16, which the map does not have: fifteen flags, fifteen roads.
    const Case cases[] = {{0, 1, 0}, {1, 2, 1}, {7, 8, 7}, {16, 15, 15}};
    for (const Case& c : cases) {
        GameManager::getInstance()->setInstance(1);
        winLevels(c.won, 3, true);
        openMap();
        ASSERT_NE(map, nullptr);
        // Each win opens the next flag and draws one segment, so 7 wins give 8 flags and 7
        // segments, until both stop at 15.
        EXPECT_EQ(map->getFlags().size(), c.flags) << c.won;
        EXPECT_EQ(visibleSegments(), c.segments) << c.won;
        for (size_t i = 0; i < map->getFlags().size(); ++i) {
            EXPECT_EQ(map->getFlags().at(i)->getLevel(), static_cast<int>(i));
            EXPECT_EQ(map->getFlags().at(i)->getPosition(), GameView::kFlagPositions[i]);
        }
        EXPECT_EQ(findByName("balloon") != nullptr, c.won == 0) << c.won;
        EXPECT_EQ(getInt(keys().downCount()), c.won) << "nothing to reveal";
    }
}

TEST_F(GameViewTest, CountsNoWinCanLeaveBuildWhatExistsAndRevealNothing) {
    // The pairs are levels won and levels already shown: both too high, both negative, and two
    // where more were shown than won.
    const int cases[][2] = {{40, 99}, {-3, -7}, {3, 9}, {15, 99}};
    for (const auto& c : cases) {
        setInt(keys().newDown(), c[0]);
        setInt(keys().downCount(), c[1]);
        openMap();
        // Two seconds are longer than the 1.5 s after which a reveal drops its flag, so one
        // started by mistake would have changed the stored count by now.
        stepSeconds(2);
        EXPECT_GE(map->getFlags().size(), 1u);
        EXPECT_LE(map->getFlags().size(), 15u);
        EXPECT_LE(visibleSegments(), 15);
        EXPECT_EQ(getInt(keys().downCount()), c[1]) << c[0];
    }
}

TEST_F(GameViewTest, AFreshSlotShowsFlagZeroAndABreathingBalloonCentredAsFarAsTheEdgesAllow) {
    openMap();
    ASSERT_EQ(map->getFlags().size(), 1u);
    EXPECT_EQ(map->getFlags().at(0)->getType(), MapFlag::kNotWon);
    engine::Node* balloon = findByName("balloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getPosition(), Vec2(270, 970));
    // 960 x 640 on a 1600 x 1200 picture: flag 0 (280, 920) would need x 200 and y -600.
    EXPECT_EQ(map->getPosition(), Vec2(0, -560));
    // The balloon rests for 0.5 s, then swells to 1.2 and shrinks back in a quarter second each.
    // The tolerance allows for frames that do not fall exactly on those moments.
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(balloon->getScale(), 1.0f);
    stepSeconds(0.25f);
    EXPECT_NEAR(balloon->getScale(), 1.2f, 0.03f) << "swollen a quarter second after the first 0.5 s";
    stepSeconds(0.25f);
    EXPECT_NEAR(balloon->getScale(), 1.0f, 0.03f);
}

TEST_F(GameViewTest, OneFingerDragsTheMapWithinThePictureTwoFingersDoNot) {
    winLevels(12, 2, true); // centred on flag 12 (1020, 340)
    openMap();
    const Vec2 start = map->getPosition();
    // The centred position is (-540, -20). It lies within the limits of -640 to 0 across and -560
    // to 0 up, so it is used as it is.
    EXPECT_EQ(start, Vec2(480 - 1020, 320 - 340));
    // The map follows the finger one to one and reaches (-640, -70), exactly on the limit across,
    // so this drag is not cut short.
    drag(Vec2(500, 300), Vec2(400, 250));
    EXPECT_EQ(map->getPosition(), start + Vec2(-100, -50));
    drag(Vec2(500, 300), Vec2(1400, 1500), 3);
    EXPECT_EQ(map->getPosition(), Vec2(0, 0));
    drag(Vec2(900, 600), Vec2(-2000, -2000), 3);
    EXPECT_EQ(map->getPosition(), Vec2(960 - 1600, 640 - 1200));

    const Vec2 before = map->getPosition();
    touchDown(0, 300, 300);
    touchDown(1, 500, 300);
    // Both moves are queued before a single step, so they arrive in the same frame. Moving the
    // fingers in separate frames would test something else.
    engine::Director::getInstance()->queueTouchMoved(0, Vec2(350, 350));
    engine::Director::getInstance()->queueTouchMoved(1, Vec2(550, 350));
    step();
    touchUp(0, 350, 350);
    touchUp(1, 550, 350);
    EXPECT_EQ(map->getPosition(), before) << "two fingers moving in one frame";
}

// One win with none shown starts the reveal on opening. The road appears first, the next flag
// drops in after 1.5 s, and the won flag's stars light up after that.
TEST_F(GameViewTest, ANewlyWonLevelIsRevealedExactlyOnce) {
    winLevels(1, 2, false);
    openMap();
    MapFlag* won = map->getFlags().at(0);
    // Until its reveal the won flag shows its look with closed stars.
    EXPECT_EQ(getInt(keys().downCount()), 1) << "written as the reveal starts";
    EXPECT_EQ(findByName("balloon"), nullptr);
    step();
    EXPECT_EQ(won->getType(), MapFlag::kWon);
    EXPECT_TRUE(map->getRoad()->getSegments().at(0)->isVisible());
    // The new flag is not there yet, although its road segment is already visible.
    EXPECT_EQ(map->getFlags().size(), 1u);
    stepSeconds(1.5f);
    step(2);
    ASSERT_EQ(map->getFlags().size(), 2u) << "flag 1 drops in after 1.5 s";
    EXPECT_EQ(map->getFlags().at(1)->getPosition(), Vec2(80, 850));
    EXPECT_EQ(litStars(won), 0) << "the stars shine after the success animation";
    stepSeconds(1.5f);
    EXPECT_EQ(audio->playCount("sound/Sound_WinStars.wav"), 1);
    stepSeconds(1.2f);
    EXPECT_EQ(litStars(won), 2);
    EXPECT_EQ(won->getFlagSprite()->getFrameName(), "mapFlag_0095.png");

    // The next visit builds the same map at once and plays nothing.
    openMap();
    EXPECT_EQ(map->getFlags().size(), 2u);
    EXPECT_EQ(visibleSegments(), 1);
    EXPECT_EQ(litStars(map->getFlags().at(0)), 2);
    stepSeconds(3);
    EXPECT_EQ(map->getFlags().size(), 2u);
    EXPECT_EQ(audio->playCount("sound/Sound_WinStars.wav"), 1);
}

// Fifteen wins would open flag 15, which does not exist, so all fifteen flags stand from the start
// and the reveal has only segment 14 to draw.
TEST_F(GameViewTest, TheLastFlagsRevealDrawsItsRoadButAddsNoFlag) {
    winLevels(15, 1, false);
    openMap();
    EXPECT_EQ(map->getFlags().size(), 15u);
    step(2);
    EXPECT_EQ(visibleSegments(), 15) << "segment 14 drawn by the reveal";
    stepSeconds(2);
    EXPECT_EQ(map->getFlags().size(), 15u);
    EXPECT_EQ(getInt(keys().downCount()), 15);
}

TEST_F(GameViewTest, RoadSegmentsDrawForTheirOwnTime) {
    struct Case {
        int segment;
        float seconds;
        const char* last;
    };
    const Case cases[] = {
        {8, 1.41f, "mapRoad_4to5_0141.png"}, {4, 0.7f, "mapRoad_1to1_5_0007.png"}, {0, 0.7f, "1.png"}};
    openMap();
    for (const Case& c : cases) {
        Road* road = map->getRoad();
        EXPECT_NEAR(road->getSegmentAnimations().at(static_cast<size_t>(c.segment))->getDuration(), c.seconds, 1e-4);
        // The segment's animation is started by hand, and the extra 0.1 s lets it end so that its
        // last picture is the one showing.
        road->buildRoadAnimation(c.segment);
        stepSeconds(c.seconds + 0.1f);
        EXPECT_EQ(road->getSegments().at(static_cast<size_t>(c.segment))->getFrameName(), c.last);
    }
    // Segments run from 0 to 14, so these are the numbers just outside either end. The calls have
    // no result to compare; they must simply return without touching a segment.
    map->getRoad()->buildRoadAnimation(15);
    map->getRoad()->buildRoadAnimation(-1);
}

TEST_F(GameViewTest, FlagLooksFollowTheStoredResult) {
    struct Case {
        int value;
        int look;
        const char* picture;
        int stars;
        bool wings;
    };
    // Values 1 to 3 are the number of stars under one look. 4 and 5 have looks of their own with
    // all three stars, and 5 adds wings. Values outside 0 to 5 take the look of a won level, with
    // the stars held to 0 to 3: 9 gives three and -2 gives none.
    const Case cases[] = {{0, 0, "mapFlag_0022.png", 0, false}, {1, 1, "mapFlag_0094.png", 1, false},
                          {2, 1, "mapFlag_0094.png", 2, false}, {3, 1, "mapFlag_0094.png", 3, false},
                          {4, 2, "mapFlag_0112.png", 3, false}, {5, 3, "mapFlag_0112.png", 3, true},
                          {9, 1, "mapFlag_0094.png", 3, false}, {-2, 1, "mapFlag_0094.png", 0, false}};
    for (const Case& c : cases) {
        // The result is stored before the flag is made, because the flag takes its look from it on
        // creation.
        setInt(keys().levelStar(3), c.value);
        MapFlag* flag = MapFlag::createWithLevel(3);
        EXPECT_EQ(flag->getType(), c.look) << c.value;
        EXPECT_EQ(flag->getFlagSprite()->getFrameName(), c.picture) << c.value;
        EXPECT_EQ(litStars(flag), c.stars) << c.value;
        EXPECT_EQ(flag->getWings() != nullptr, c.wings) << c.value;
    }
}

TEST_F(GameViewTest, AFlagTapInItsBandOpensTheBriefingAndCountsAVisit) {
    winLevels(1, 2, true);
    openMap();
    MapFlag* flag = map->getFlags().at(1);
    engine::Sprite* picture = flag->getFlagSprite();
    const engine::Size size = picture->getContentSize();
    const int before = getInt("winCounter");

    // Below the band: not claimed, no sound, nothing opens.
    const Vec2 low = picture->convertToWorldSpace(Vec2(size.width / 2, size.height / 6));
    tap(low.x, low.y);
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 0);
    // Begun in the band, ended outside it: the picture is restored and nothing opens.
    const Vec2 mid = picture->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    // The press changes the picture at once. The release lies a full picture height higher,
    // outside the band, so the touch is given up and the depth stays at 1.
    touchDown(0, mid.x, mid.y);
    EXPECT_EQ(picture->getFrameName(), "mapFlag_0023.png");
    touchUp(0, mid.x, mid.y + size.height);
    EXPECT_EQ(picture->getFrameName(), "mapFlag_0022.png");
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 1u);

    tap(mid.x, mid.y);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackDepth(), 2u);
    auto* briefing = static_cast<ChooseDifficulty*>(findUnder(running(), "ChooseDifficulty"));
    ASSERT_NE(briefing, nullptr);
    EXPECT_EQ(briefing->getLevel(), 1);
    // Three touches were made, but only the one that opened the briefing counts as a visit.
    EXPECT_EQ(getInt("winCounter"), before + 1);
}

TEST_F(GameViewTest, TheTenthCountedVisitLeavesTheRatingPromptOnTheMapScene) {
    openMap();
    // The map scene is remembered before the tap, since afterwards the briefing is the running
    // scene and the prompt has to be looked for beneath it.
    engine::Scene* mapScene = engine::Director::getInstance()->getRunningScene();
    // Building the map counts a visit of its own, so the 9 is written after it. The tap on the
    // flag then makes the tenth.
    setInt("winCounter", 9);
    MapFlag* flag = map->getFlags().at(0);
    tapNode(flag->getFlagSprite());
    EXPECT_EQ(getInt("winCounter"), 0);
    EXPECT_NE(findUnder(running(), "ChooseDifficulty"), nullptr);
    auto prompts = engine::SceneDump::findByClass(mapScene, "RatemeAlert");
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0]->getParent(), mapScene);
}

TEST_F(GameViewTest, BackKeyLeavesForTheTitleThroughTheDoors) {
    openMap();
    pressBack();
    // While the doors move, the transition itself is the running scene. The title can be found
    // there only once it has ended.
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(running()), nullptr);
    EXPECT_EQ(audio->playCount("sound/Sound_GUIButtonCommon.wav"), 0);
    passTransition(2.0f);
    EXPECT_NE(findUnder(running(), "WelcomeScene"), nullptr);
}

} // namespace
} // namespace frontend_test
