/*
 * Checks how RenderView fits a design resolution into a window and maps window pixels back to
 * design coordinates. A table covers the visible size under two policies, and a separate test
 * works through the bars that ShowAll leaves. Each test retains its view while using it, then
 * releases it and drains the pool itself, since there is no engine fixture here to do so.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/RenderView.h"

namespace {

using engine::RenderView;
using engine::ResolutionPolicy;

// A window size, the design width asked for and the visible width expected. The design height is
// 640 in each case.
struct FitCase {
    float frameW, frameH, designW;
    ResolutionPolicy policy;
    float expectedW;
};

class RenderViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(RenderViewFit, DesignWidthFollowsThePolicy) {
    const FitCase& c = GetParam();
    RenderView* view = RenderView::createWithRect("t", engine::Rect(0, 0, 960, 640));
    view->retain();
    view->setFrameSize(c.frameW, c.frameH);
    view->setDesignResolutionSize(c.designW, 640, c.policy);
    // FixedHeight takes the width from the window's shape: 1920 / 1080 * 640 = 1137.78, whatever
    // design width was asked for. ShowAll keeps the design width of 1200.
    EXPECT_NEAR(view->getVisibleSize().width, c.expectedW, 0.01f);
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, 640);
    view->release();
    engine::AutoreleasePool::getInstance().drain();
}

INSTANTIATE_TEST_SUITE_P(Table, RenderViewFit,
                         ::testing::Values(FitCase{1920, 1080, 960, ResolutionPolicy::FixedHeight, 1137.78f},
                                           FitCase{1280, 800, 960, ResolutionPolicy::FixedHeight, 1024},
                                           FitCase{1138, 640, 1200, ResolutionPolicy::ShowAll, 1200},
                                           FitCase{2400, 1080, 1200, ResolutionPolicy::ShowAll, 1200}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             // The test name is built from the window size alone, so two rows with
                             // the same size would clash.
                             return std::to_string(int(info.param.frameW)) + "x" +
                                    std::to_string(int(info.param.frameH));
                         });

TEST(RenderViewTest, ShowAllMapsWindowPixelsThroughTheLetterbox) {
    RenderView* view = RenderView::createWithRect("t", engine::Rect(0, 0, 960, 640));
    view->retain();
    view->setFrameSize(1138, 640);
    view->setDesignResolutionSize(1200, 640, ResolutionPolicy::ShowAll);
    // The width is the tighter fit: the scale is 0.948, the picture is 606.9 pixels high, and each
    // bar takes 16.5 of the 640.
    float scale = 1138.0f / 1200.0f;
    float bar = (640 - 640 * scale) / 2;
    EXPECT_FLOAT_EQ(view->getScale(), scale);
    // Window y grows downwards and design y upwards, so the lower left corner of the picture, just
    // above the bottom bar, maps to the origin.
    engine::Vec2 p = view->windowToDesign(0, 640 - bar);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    // One pixel from the top is inside the 16.5 pixel bar. It maps to a y of about 656, and is not
    // clamped to 640.
    engine::Vec2 inBar = view->windowToDesign(10, 1);
    EXPECT_GT(inBar.y, 640) << "a touch in the top bar lands outside the design rectangle";
    view->release();
    engine::AutoreleasePool::getInstance().drain();
}

} // namespace
