/*
 * Draws a progress timer offscreen and probes single pixels to see which part of its picture shows
 * at a given percentage. One red square on black serves all the tests, so a probe answers either
 * drawn or not drawn. Radial sweeps are read as four quadrants and bars as one point inside and
 * one outside the filled part. The last test leaves the pixels aside and follows the percentage
 * while actions change it over time.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/actions/ProgressTo.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/OffscreenFixture.h"

using namespace engine;
using testing_support::kBlack;
using testing_support::kRed;
using testing_support::makeTexture;

namespace {

class ProgressTimerTest : public testing_support::OffscreenTest {
protected:
    // A 100x100 red timer centred at (100, 100).
    ProgressTimer* showTimer() {
        // Centred at (100, 100), the square covers 50 to 150 on both axes, and the probe points in
        // the tests rely on that.
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(makeTexture(100, 100, kRed)));
        timer->setPosition(100, 100);
        Scene* scene = Scene::create();
        scene->addChild(timer);
        runScene(scene);
        return timer;
    }
    // Which quadrants around the centre are drawn: top-right, bottom-right, bottom-left, top-left.
    std::string quadrants() {
        std::string out;
        // Each probe is 30 away from the centre on both axes, with y up. They go clockwise from
        // twelve, so a 50 percent sweep reads "##..".
        const int probes[4][2] = {{130, 130}, {130, 70}, {70, 70}, {70, 130}};
        for (const auto& p : probes)
            out += pixel(p[0], p[1]) == kRed ? '#' : '.';
        return out;
    }
};

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOrReverse) {
    struct Case {
        float percentage;
        bool reverse;
        const char* shown;
    };
    constexpr Case cases[] = {
        {0, false, "...."}, {25, false, "#..."}, {50, false, "##.."}, {75, false, "###."},  {100, false, "####"},
        {25, true, "...#"}, {50, true, "..##"},  {-5, false, "...."}, {140, false, "####"},
    };
    ProgressTimer* timer = showTimer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << (c.reverse ? " reverse" : ""));
        // One timer serves all the cases and keeps its settings, so both values are set each time.
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        step();
        EXPECT_EQ(quadrants(), c.shown);
    }
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, RadialAtTwelvePercentStaysRightOfTheTwelveOClockLine) {
    ProgressTimer* timer = showTimer();
    // 12.5 percent is 45 degrees. The probe (120, 145) lies about 24 degrees from twelve and is
    // drawn; (145, 120) lies about 66 degrees from it and is not.
    timer->setPercentage(12.5f); // to the top-right corner
    step();
    EXPECT_EQ(pixel(120, 145), kRed);
    EXPECT_EQ(pixel(145, 120), kBlack);
    EXPECT_EQ(pixel(95, 145), kBlack);
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongItsChangeRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        int inX, inY, outX, outY;
    };
    // An axis with rate 0 stays full, and one with rate 1 grows out of the midpoint. Half from the
    // left fills x 50 to 100, a quarter from the right 125 to 150, 30 percent from below y 50 to
    // 80, and half from the centre 75 to 125 both ways.
    constexpr Case cases[] = {
        {{0, 0}, {1, 0}, 50, 60, 140, 110, 100}, // from the left, full height
        {{1, 0}, {1, 0}, 25, 140, 60, 120, 100}, // from the right
        {{0, 0}, {0, 1}, 30, 60, 70, 60, 90},    // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, 110, 110, 140, 140},
    };
    ProgressTimer* timer = showTimer();
    timer->setType(ProgressTimer::Type::Bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " " << c.percentage);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        step();
        EXPECT_EQ(pixel(c.inX, c.inY), kRed);
        EXPECT_EQ(pixel(c.outX, c.outY), kBlack);
    }
}

TEST_F(ProgressTimerTest, TakesItsSpritesSizeAndKeepsChildren) {
    ProgressTimer* timer = showTimer();
    EXPECT_EQ(timer->getContentSize(), Size(100, 100));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Sprite* child = Sprite::createWithTexture(makeTexture(10, 10, testing_support::kGreen));
    // Child positions count from the timer's lower-left corner at (50, 50), so this one is centred
    // on (55, 55). It must show even while the timer draws nothing of itself.
    child->setPosition(5, 5);
    timer->addChild(child);
    timer->setPercentage(0);
    step();
    EXPECT_EQ(pixel(55, 55), testing_support::kGreen);
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentage) {
    ProgressTimer* timer = showTimer();
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(1.0f, 60));
    stepSeconds(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 40, 1);
    // 1.1 seconds in all, past the action's end, so the value has to stop exactly on its target.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 60);

    // Starts from its own 100 whatever the timer holds, here 60, so a quarter of the way to 0 is
    // 75.
    timer->runAction(ProgressFromTo::create(1.0f, 100, 0));
    stepSeconds(0.25f);
    EXPECT_NEAR(timer->getPercentage(), 75, 1);
}

} // namespace
