/*
 * Runs the application's launch, foreground and background steps by hand and checks what they
 * leave in the director, the render view and the user defaults. Launching uses the render view the
 * host has set or makes one, fits the design size to its frame and starts the loading scene, which
 * is running after one step. Application, director and defaults are singletons, so a test holds
 * its application in a local and the fixture clears the render view at the end.
 */
#include <climits>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/LoadingScene.h"
#include "engine/director/Director.h"
#include "engine/director/RenderView.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Director;
using engine::ResolutionPolicy;

class GameApplicationTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        // Cleared after the base class has finished, so a view made here does not reach the next
        // test's launch.
        Director::getInstance()->setRenderView(nullptr);
    }
};

TEST_F(GameApplicationTest, DesignResolutionFollowsTheFramesAspect) {
    struct Case {
        float frameWidth, frameHeight;
        float designWidth, designHeight; // effective, after fitting
        ResolutionPolicy policy;
    };
    // Frames wider than 16:9 get 1200x640 with ShowAll. The others keep the height 640 and take
    // the width from the aspect: 1920 / 1080 * 640 = 1137.78 and 1280 / 800 * 640 = 1024.
    const Case cases[] = {
        {2400, 1080, 1200, 640, ResolutionPolicy::ShowAll},
        {1138, 640, 1200, 640, ResolutionPolicy::ShowAll}, // 1.778125: just wider than 16:9
        {1920, 1080, 1137.7778f, 640, ResolutionPolicy::FixedHeight},
        {1280, 800, 1024, 640, ResolutionPolicy::FixedHeight},
    };
    for (const Case& c : cases) {
        auto* view = engine::RenderView::createWithRect("test", engine::Rect(0, 0, c.frameWidth, c.frameHeight));
        view->setFrameSize(c.frameWidth, c.frameHeight);
        GameApplication::applyDesignResolution(view);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy) << c.frameWidth;
        EXPECT_NEAR(view->getDesignResolutionSize().width, c.designWidth, 0.01f) << c.frameWidth;
        EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designHeight) << c.frameWidth;
    }
}

TEST_F(GameApplicationTest, LaunchMakesAViewOnlyWhenTheHostHasNone) {
    auto app = GameApplication::nativeEntry();
    ASSERT_NE(app, nullptr);
    Director* director = Director::getInstance();

    director->setRenderView(nullptr);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine::RenderView* made = director->getRenderView();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "Ostrakal");
    EXPECT_FLOAT_EQ(made->getFrameSize().width, 1138);
    EXPECT_FLOAT_EQ(made->getFrameSize().height, 640);
    EXPECT_EQ(made->getResolutionPolicy(), ResolutionPolicy::ShowAll);
    step();
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director->getRunningScene()->getChildren().at(0)), nullptr);

    // The second launch finds a view of the host. Its name and frame stay as they were and the
    // design policy is applied to it: 1280 / 800 = 1.6 is narrower than 16:9, hence FixedHeight.
    director->reset();
    auto* own = engine::RenderView::createWithRect("host", engine::Rect(0, 0, 1280, 800));
    own->setFrameSize(1280, 800);
    director->setRenderView(own);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(director->getRenderView(), own);
    EXPECT_EQ(own->getName(), "host");
    EXPECT_FLOAT_EQ(own->getFrameSize().width, 1280);
    EXPECT_EQ(own->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
}

TEST_F(GameApplicationTest, ForegroundCountsModuloThreeAndBackgroundOnlyStopsTheLoop) {
    auto app = GameApplication::nativeEntry();
    ASSERT_NE(app, nullptr);
    auto* store = engine::UserDefault::getInstance();
    // Counting starts from 0, so the first return gives 1, and after 2 it wraps to 0. The default
    // of -1 tells an unwritten key from a stored 0.
    for (int expected : {1, 2, 0, 1}) {
        app->applicationDidEnterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        app->applicationWillEnterForeground();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_EQ(store->getIntegerForKey("enterForeground", -1), expected);
        EXPECT_TRUE(logContains("hackyhack: enter foreground count -> " + std::to_string(expected)));
    }
}

// Any stored value, even one at the integer limits, steps into the cycle of three without overflow.
TEST_F(GameApplicationTest, ForegroundCounterOutOfRangeIsReadWithinItsCycle) {
    auto app = GameApplication::nativeEntry();
    ASSERT_NE(app, nullptr);
    auto* store = engine::UserDefault::getInstance();
    // The expected values are those of a counter held to 0..2 before it steps, not of a remainder:
    // INT_MAX reads as 2 and wraps to 0, INT_MIN and -7 read as 0 and step to 1. By remainder -7
    // would read as 2 and give 0.
    for (auto [stored, expected] : {std::pair{INT_MAX, 0}, {INT_MIN, 1}, {-7, 1}}) {
        store->setIntegerForKey("enterForeground", stored);
        app->applicationWillEnterForeground();
        EXPECT_EQ(store->getIntegerForKey("enterForeground", -1), expected) << stored;
    }
}

TEST_F(GameApplicationTest, ASecondNativeEntryKeepsTheFirstApplication) {
    auto first = GameApplication::nativeEntry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    // Made while first is still in scope: the call returns null instead of replacing the instance.
    auto second = GameApplication::nativeEntry();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    EXPECT_TRUE(logContains("keeping the running application"));
}

TEST_F(GameApplicationTest, SurfaceFormatIsRgba8Depth24Stencil8) {
    auto app = GameApplication::nativeEntry();
    // Values of 1 go in first, so the numbers read back come from initGLContextAttrs and not from
    // an earlier setting.
    engine::RenderView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1});
    app->initGLContextAttrs();
    const auto& attrs = engine::RenderView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

} // namespace
