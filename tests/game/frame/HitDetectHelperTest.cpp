#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/HitDetectHelper.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Director;
using engine::Vec2;

// A 20 x 10 picture: only its upper-left quarter is drawn (opaque red), plus one pixel holding alpha alone.
engine::Texture2D* quarterTexture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    SDL_Rect quarter{0, 0, 10, 5};
    SDL_FillRect(surface, &quarter, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_Rect alphaOnly{15, 2, 1, 1};
    SDL_FillRect(surface, &alphaOnly, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    return engine::Texture2D::createWithSurface(surface);
}

enum class Mode { NoRenderer, Offscreen, Window };

// Runs each test without a renderer, with the offscreen one and with a (hidden) window's.
class HitDetectHelperTest : public testing_support::GameTest, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        if (GetParam() == Mode::Offscreen) {
            renderer = engine::SdlRenderer::createOffscreen(1138, 640, &error);
            ASSERT_NE(renderer, nullptr) << error;
        } else if (GetParam() == Mode::Window) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
            window = SDL_CreateWindow("hit test", 0, 0, 1138, 640, SDL_WINDOW_HIDDEN);
            if (window) renderer = engine::SdlRenderer::createForWindow(window, false, &error);
            if (!renderer) GTEST_SKIP() << "no window renderer: " << error << SDL_GetError();
        }
        if (renderer) Director::getInstance()->setRenderer(renderer.get());
        auto* scene = engine::Scene::create();
        auto* layer = engine::Layer::create();
        sprite = engine::Sprite::createWithTexture(quarterTexture());
        sprite->setPosition(300, 200);
        sprite->setRotation(90);
        sprite->setScale(2.0f);
        layer->addChild(sprite);
        scene->addChild(layer);
        runScene(scene);
    }
    void TearDown() override {
        GameTest::TearDown();
        Director::getInstance()->setRenderer(nullptr);
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        if (GetParam() == Mode::Window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A touch on the sprite's own point (x, y), y up from its lower-left corner.
    engine::Touch* touchAt(float x, float y) {
        return engine::Touch::create(0, sprite->convertToWorldSpace(Vec2(x, y)));
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    SDL_Window* window = nullptr;
    engine::Sprite* sprite = nullptr;
};

TEST_P(HitDetectHelperTest, TestsTheNodesOwnPixelWhateverItsTransform) {
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {5.5f, 7.5f, true},   // upper-left quarter: opaque red
        {5.5f, 2.5f, false},  // lower-left: transparent
        {15.5f, 5.5f, false}, // upper-right: transparent
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitDetectHelper::hitTest(sprite, touchAt(c.x, c.y), 0, 0), c.hit) << c.x << "," << c.y;
    // Alpha alone counts as drawn. SDL's software renderer does not blend alpha into a transparent
    // target, so only the picture's own pixels can show it.
    if (GetParam() == Mode::NoRenderer) {
        EXPECT_TRUE(HitDetectHelper::hitTest(sprite, touchAt(15.5f, 7.5f), 0, 0));
    }
    // The node keeps its transform.
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2);
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 200));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_P(HitDetectHelperTest, MarginsWidenTheRectangleAndSkipThePixelTest) {
    engine::Touch* beyondRight = touchAt(25, 2.5f); // 5 points right of the right edge
    EXPECT_TRUE(HitDetectHelper::hitTest(sprite, beyondRight, 10, 0));
    EXPECT_FALSE(HitDetectHelper::hitTest(sprite, beyondRight, 0, 0));
    EXPECT_TRUE(HitDetectHelper::hitTest(sprite, touchAt(15.5f, 2.5f), 0, 1));        // transparent but widened
    EXPECT_FALSE(HitDetectHelper::hitTestJustBounds(sprite, touchAt(-1, 5), 10, 10)); // widens right and up only
    EXPECT_FALSE(HitDetectHelper::hitTestJustBounds(sprite, touchAt(18, 5), -4, 0));  // a negative margin narrows
    EXPECT_TRUE(HitDetectHelper::hitTestJustBounds(sprite, touchAt(20, 10), 0, 0));   // edges included
}

std::string modeName(const ::testing::TestParamInfo<Mode>& info) {
    switch (info.param) {
    case Mode::Offscreen:
        return "Offscreen";
    case Mode::Window:
        return "Window";
    case Mode::NoRenderer:
        break;
    }
    return "NoRenderer";
}

INSTANTIATE_TEST_SUITE_P(Modes, HitDetectHelperTest, ::testing::Values(Mode::NoRenderer, Mode::Offscreen, Mode::Window),
                         modeName);

TEST(HitDetectHelperNodeTest, ChannelsOutsideThePixelReadZero) {
    auto* node = HitDetectHelper::HitDetectHelperNode::create(Vec2(0, 0));
    node->retain();
    EXPECT_EQ(node->getPixelValue(0), 0);
    EXPECT_EQ(node->getPixelValue(4), 0);
    EXPECT_EQ(node->getPixelValue(-1), 0);
    node->release();
}

} // namespace
