/*
 * Draws into render textures of a few pixels and reads the colours back, first on their own and
 * then from inside a node's draw() during a stage frame. A picture is built between begin() and
 * end(), and readPixel() on the texture follows end(). Rows are read from the top, while nodes are
 * placed from the bottom. The last test takes the renderer away and expects the same calls to
 * report or ignore its absence.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/OffscreenFixture.h"

using namespace engine;
using testing_support::kRed;
using testing_support::makeTexture;

namespace {

using RenderTextureTest = testing_support::OffscreenTest;

TEST_F(RenderTextureTest, ReadsBackOpaqueAndTransparentPixels) {
    RenderTexture* rt = RenderTexture::create(32, 16);
    Sprite* s = Sprite::createWithTexture(makeTexture(8, 8, kRed));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(4, 0); // lower-left of the picture: columns 4..11, bottom rows 8..15 from the top
    ASSERT_TRUE(rt->begin());
    rt->clear(0, 0, 0, 0);
    rt->drawNode(s);
    rt->end();
    EXPECT_EQ(rt->readPixel(5, 15), kRed);
    EXPECT_EQ(rt->readPixel(5, 2).a, 0) << "cleared transparent";
    EXPECT_EQ(rt->readPixel(20, 15).a, 0);
    EXPECT_EQ(rt->readPixel(99, 99).a, 0) << "outside the picture";

    // Drawing again starts from what was cleared, not from the last picture.
    s->setPosition(20, 0);
    rt->begin();
    rt->clear(0, 0, 0, 0);
    rt->drawNode(s);
    rt->end();
    EXPECT_EQ(rt->readPixel(5, 15).a, 0);
    EXPECT_EQ(rt->readPixel(21, 15), kRed);
}

TEST_F(RenderTextureTest, CustomCommandsRunWhileTheTargetIsBound) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Color4B seen;
    rt->begin();
    rt->clear(0, 0, 1, 1);
    // The lambda fills seen by reference and has run by the time end() returns; reading blue shows
    // that the clear before it was already carried out.
    rt->addCustomCommand([&] { seen = renderer_->readPixel(1, 1); });
    rt->end();
    EXPECT_EQ(seen, testing_support::kBlue);
}

TEST_F(RenderTextureTest, WorksInsideAFrameWithoutDisturbingIt) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kRed, 50, 50));
    runScene(scene);
    // Held here because the probe keeps only a raw pointer and uses it during step().
    RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
    struct Probe : Node {
        RenderTexture* rt = nullptr;
        void draw(Renderer&, const AffineTransform&) override {
            rt->begin();
            rt->clear(0, 1, 0, 1);
            rt->end();
        }
    };
    auto* probe = new Probe();
    probe->rt = rt.get();
    probe->autorelease();
    scene->addChild(probe);
    step();
    EXPECT_EQ(rt->readPixel(0, 0), testing_support::kGreen);
    // The red layer covers 50 by 50 from the corner; green at either point would mean the probe's
    // clear had reached the stage.
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(100, 100), testing_support::kBlack);
}

TEST(RenderTextureNoRenderer, ReportsItCannotDraw) {
    Director::getInstance()->setRenderer(nullptr);
    RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
    EXPECT_FALSE(RenderTexture::canDraw());
    EXPECT_FALSE(rt->begin());
    rt->clear(1, 1, 1, 1);
    rt->end();
    EXPECT_EQ(rt->readPixel(0, 0).a, 0);
}

} // namespace
