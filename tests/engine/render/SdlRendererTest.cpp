#include "engine/render/SdlRenderer.h"

#include <iterator>
#include <vector>

#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/OffscreenFixture.h"

using namespace engine;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::makeTexture;

namespace {

class SdlRendererTest : public testing_support::OffscreenTest {
protected:
    Sprite* square(Color4B color, float size, Vec2 at, Vec2 anchor = Vec2(0, 0)) {
        Sprite* s = Sprite::createWithTexture(makeTexture(int(size), int(size), color));
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        return s;
    }
    // Runs the scene for a frame and gives the bytes of the frame drawn.
    std::vector<uint8_t> frameOf(Scene* scene) {
        runScene(scene);
        step();
        SDL_Surface* frame = renderer_->readPixels();
        std::vector<uint8_t> bytes(static_cast<uint8_t*>(frame->pixels),
                                   static_cast<uint8_t*>(frame->pixels) + frame->pitch * frame->h);
        SDL_FreeSurface(frame);
        return bytes;
    }
};

TEST_F(SdlRendererTest, ChildrenDrawByZThenInsertionAndNegativeZGoesBehindTheParent) {
    Scene* scene = Scene::create();
    Sprite* parent = square(kWhite, 40, Vec2(100, 100));
    scene->addChild(parent);
    // Two equal-z siblings overlapping at (30..40): the later one is on top.
    parent->addChild(square(kRed, 20, Vec2(10, 10)));
    parent->addChild(square(kGreen, 20, Vec2(20, 10)));
    // Added last with a lower z: drawn under both.
    parent->addChild(square(kBlue, 10, Vec2(25, 12)), -1);
    // Negative z child overlapping the parent's own picture and sticking out of it.
    parent->addChild(square(kBlue, 20, Vec2(-10, 30)), -1);
    runScene(scene);
    step();

    EXPECT_EQ(pixel(115, 115), kRed);
    EXPECT_EQ(pixel(135, 115), kGreen); // overlap of red and green
    EXPECT_EQ(pixel(128, 115), kGreen); // blue (z -1) hidden under the parent and green
    EXPECT_EQ(pixel(95, 135), kBlue);   // outside the parent: the z -1 child shows
    EXPECT_EQ(pixel(105, 135), kWhite); // inside the parent: its picture covers the z -1 child
}

TEST_F(SdlRendererTest, AnchorPlacesThePicture) {
    struct Case {
        Vec2 anchor;
        int insideX, insideY, outsideX, outsideY;
    };
    constexpr Case cases[] = {
        {{0, 0}, 105, 105, 95, 95},
        {{0.5f, 0.5f}, 95, 95, 115, 115},
        {{1, 1}, 85, 85, 105, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        Scene* scene = Scene::create();
        scene->addChild(square(kRed, 20, Vec2(100, 100), c.anchor));
        runScene(scene);
        step();
        EXPECT_EQ(pixel(c.insideX, c.insideY), kRed);
        EXPECT_EQ(pixel(c.outsideX, c.outsideY), kBlack);
    }
}

TEST_F(SdlRendererTest, FlipMirrorsOnlyThePictureNotTheChildren) {
    Scene* scene = Scene::create();
    Sprite* parent = Sprite::createWithTexture(makeTexture(40, 20, kRed, kGreen));
    parent->setAnchorPoint(Vec2(0, 0));
    parent->setPosition(100, 100);
    parent->addChild(square(kBlue, 6, Vec2(2, 2)));
    scene->addChild(parent);
    runScene(scene);
    step();
    EXPECT_EQ(pixel(110, 115), kRed);
    EXPECT_EQ(pixel(130, 115), kGreen);
    EXPECT_EQ(pixel(104, 104), kBlue);

    parent->setFlippedX(true);
    step();
    EXPECT_EQ(pixel(110, 115), kGreen);
    EXPECT_EQ(pixel(130, 115), kRed);
    EXPECT_EQ(pixel(104, 104), kBlue) << "the child stays at its place";
    EXPECT_EQ(pixel(134, 104), kRed) << "and is not mirrored to the other side";

    parent->setFlippedX(false);
    parent->setFlippedY(true);
    Sprite* tall = Sprite::createWithTexture(makeTexture(20, 40, kRed, kGreen, true)); // red on top
    tall->setAnchorPoint(Vec2(0, 0));
    tall->setPosition(20, 20);
    tall->setFlippedY(true);
    scene->addChild(tall);
    step();
    EXPECT_EQ(pixel(30, 30), kRed);
    EXPECT_EQ(pixel(30, 50), kGreen);
}

// A picture of every colour and opacity (a hash of the position), and the same picture mirrored by hand.
SDL_Surface* noisySurface(int w, int h, bool mirrorX, bool mirrorY) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = mirrorX ? w - 1 - x : x, sy = mirrorY ? h - 1 - y : y;
            const uint32_t v = static_cast<uint32_t>(sx * 7919 + sy * 104729) * 2654435761u;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8);
            p[3] = (sx + sy) % 3 == 0 ? 255 : uint8_t(v);
        }
    return s;
}

// Flipped sprites drawn 1:1 go through mirrored copies of their pictures: the frame must be pixel for pixel
// the frame of the same pictures mirrored beforehand and drawn unflipped, at fractional places, tinted and
// faded, and inside a clip, which must still hold after a copy is made.
TEST_F(SdlRendererTest, FlippedSpritesLookLikeMirroredPictures) {
    // The copies SDL draws from; the engine's own copies need none (see DirectCopiesDrawWhatSdlDraws).
    renderer_->setDirectCopies(false);
    struct Look {
        bool flipX, flipY;
        Vec2 at;
        Color3B tint;
        uint8_t opacity;
    };
    const Look looks[] = {
        {true, false, {10.3f, 12.7f}, {255, 255, 255}, 255},
        {false, true, {60.5f, 10.5f}, {255, 128, 40}, 255},
        {true, true, {110.8f, 14.2f}, {255, 255, 255}, 100},
        {true, false, {5.f, 80.f}, {90, 200, 255}, 180},
    };
    // Frames cut from the middle of a bigger picture, as sheets hold them.
    const Rect region(7, 5, 37, 23);
    auto drawAll = [&](bool mirroredBeforehand) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255), 200, 200));
        ClippingRectNode* clip = ClippingRectNode::create(Size(150, 120));
        clip->setPosition(20, 40);
        scene->addChild(clip);
        for (const Look& look : looks) {
            const bool mx = mirroredBeforehand && look.flipX, my = mirroredBeforehand && look.flipY;
            SDL_Surface* picture = noisySurface(60, 40, mx, my);
            // The region of the mirrored picture that shows the original region mirrored.
            const Rect cut(mx ? 60 - region.getMaxX() : region.origin.x, my ? 40 - region.getMaxY() : region.origin.y,
                           region.size.width, region.size.height);
            Sprite* s = Sprite::createWithSpriteFrame(
                SpriteFrame::createWithTexture(Texture2D::createWithSurface(picture), cut));
            s->setAnchorPoint(Vec2(0, 0));
            s->setPosition(look.at);
            s->setColor(look.tint);
            s->setOpacity(look.opacity);
            s->setFlippedX(look.flipX && !mirroredBeforehand);
            s->setFlippedY(look.flipY && !mirroredBeforehand);
            clip->addChild(s);
        }
        // Drawn after the copies are made: the clip must still cut it.
        clip->addChild(square(kWhite, 60, Vec2(130, 100)));
        return frameOf(scene);
    };
    const size_t mirroredBefore = Texture2D::getMirroredBytes();
    const std::vector<uint8_t> expected = drawAll(true);
    EXPECT_EQ(Texture2D::getMirroredBytes(), mirroredBefore) << "nothing flipped, nothing mirrored";
    const std::vector<uint8_t> flipped = drawAll(false);
    EXPECT_EQ(Texture2D::getMirroredBytes() - mirroredBefore, std::size(looks) * 37 * 23 * 4u);
    EXPECT_TRUE(flipped == expected);
    EXPECT_EQ(pixel(160, 150), kWhite) << "inside the clip";
    EXPECT_EQ(pixel(160, 165), Color4B(30, 60, 90, 255)) << "above the clip";
    EXPECT_EQ(pixel(175, 150), Color4B(30, 60, 90, 255)) << "right of the clip";
    step();
    EXPECT_EQ(Texture2D::getMirroredBytes() - mirroredBefore, std::size(looks) * 37 * 23 * 4u)
        << "each copy is made once";
}

// A picture with a clear left part, an opaque block, a half-transparent band and a noisy corner.
SDL_Surface* patchySurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            const uint32_t v = static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u;
            uint8_t a = 0;
            if (x >= w / 3 && y < h / 2)
                a = 255;
            else if (x >= w / 3 && y < h * 3 / 4)
                a = 128;
            else if (x >= w / 3)
                a = uint8_t(v);
            else if (x == w / 6 && y == h / 2)
                a = 255; // one lone pixel in the clear part
            p[0] = a ? uint8_t(v >> 24) : 0, p[1] = a ? uint8_t(v >> 16) : 0, p[2] = a ? uint8_t(v >> 8) : 0;
            p[3] = a;
        }
    return s;
}

// Big pictures drawn 1:1 go in the pieces of a plan made from their masks (nothing drawn where nothing shows,
// opaque parts copied without blending). The frame must be pixel for pixel the frame of one copy: here the
// same picture in tiles too small for a plan, at whole pixels where the software renderer puts a copy at a
// fractional place (cut towards zero), faded, tinted and flipped.
TEST_F(SdlRendererTest, BigPicturesDrawnInPiecesLookLikeOneCopy) {
    // The plans SDL draws by; the engine's own copies need none.
    renderer_->setDirectCopies(false);
    constexpr int kW = 150, kH = 120, kTile = 50;
    Texture2D* picture = Texture2D::createWithSurface(patchySurface(kW, kH));
    const std::vector<DrawPiece>* plan = picture->getDrawPlan(0, 0, kW, kH);
    ASSERT_NE(plan, nullptr);
    // The pieces do not overlap, cover every pixel that shows (and may take in a few that do not), and opaque
    // pieces hold only opaque pixels.
    std::vector<int> covered(kW * kH, 0);
    for (const DrawPiece& piece : *plan)
        for (int y = piece.y; y < piece.y + piece.h; ++y)
            for (int x = piece.x; x < piece.x + piece.w; ++x) {
                ++covered[y * kW + x];
                if (piece.opaque) {
                    ASSERT_EQ(picture->getPixel(x, y).a, 255) << x << "," << y;
                }
            }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(covered[y * kW + x], picture->isPixelShown(x, y) ? 1 : covered[y * kW + x] & 1) << x << "," << y;
    EXPECT_LT(plan->size(), 12u);

    struct Look {
        Vec2 at;
        bool flipX;
        uint8_t opacity;
        Color3B tint;
    };
    const Look looks[] = {{{10.7f, 20.3f}, false, 255, {255, 255, 255}},
                          {{-30.5f, 60.75f}, false, 150, {200, 255, 90}},
                          {{70.25f, -15.5f}, true, 255, {255, 255, 255}}};
    for (const Look& look : looks) {
        auto drawn = [&](bool tiled) {
            Scene* scene = Scene::create();
            scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255), 200, 200));
            // The one copy's whole pixels (y down from the top of the frame).
            const int left = int(look.at.x), top = int(float(kSize) - look.at.y - float(kH));
            for (int ty = 0; ty < (tiled ? kH : 1); ty += kTile)
                for (int tx = 0; tx < (tiled ? kW : 1); tx += kTile) {
                    const Rect cut = tiled ? Rect(float(tx), float(ty), float(std::min(kTile, kW - tx)),
                                                  float(std::min(kTile, kH - ty)))
                                           : Rect(0, 0, kW, kH);
                    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture, cut));
                    s->setAnchorPoint(Vec2(0, 0));
                    // Tiles at the whole pixels of the one copy.
                    const float x = look.flipX ? float(kW) - cut.getMaxX() : cut.origin.x;
                    s->setPosition(tiled ? Vec2(float(left) + x, float(kSize - top) - cut.getMaxY()) : look.at);
                    s->setFlippedX(look.flipX);
                    s->setOpacity(look.opacity);
                    s->setColor(look.tint);
                    scene->addChild(s);
                }
            return frameOf(scene);
        };
        EXPECT_TRUE(drawn(false) == drawn(true)) << "at " << look.at.x << "," << look.at.y;
    }
}

// Sprites drawn 1:1 with neither tint nor fade are copied by the engine itself; the frame must be byte for byte
// the frame SDL draws: at fractional and negative places, across the frame's edges, flipped either way,
// opaque or not, inside and across a clip, over what was drawn before, beside tinted, faded and scaled
// sprites that SDL still draws. Flipped ones need no mirrored copy.
TEST_F(SdlRendererTest, DirectCopiesDrawWhatSdlDraws) {
    ASSERT_TRUE(renderer_->getDirectCopies()) << "the engine's blender draws what SDL's does on this machine";
    struct Look {
        Vec2 at;
        bool flipX, flipY, clipped;
        Color3B tint = {255, 255, 255};
        uint8_t opacity = 255;
        float scale = 1;
    };
    const Look looks[] = {
        {{10.3f, 12.7f}, false, false, false},
        {{-20.5f, 150.2f}, true, false, false},
        {{180.8f, -9.6f}, false, true, false},
        {{60.5f, 60.5f}, true, true, false},
        {{25.25f, 45.75f}, false, false, true},
        {{130.9f, 100.1f}, true, false, true},
        {{70.f, 20.f}, false, false, false, {255, 128, 40}},
        {{90.f, 150.f}, true, false, false, {255, 255, 255}, 120},
        {{5.f, 100.f}, false, false, false, {255, 255, 255}, 255, 1.5f},
    };
    const Rect region(7, 5, 37, 23);
    Texture2D* noisy = Texture2D::createWithSurface(noisySurface(60, 40, false, false));
    Texture2D* solid = makeTexture(30, 18, Color4B(200, 100, 50, 255), Color4B(20, 180, 240, 255));
    auto drawAll = [&](bool direct) {
        renderer_->setDirectCopies(direct);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255), 200, 200));
        ClippingRectNode* clip = ClippingRectNode::create(Size(110, 90));
        clip->setPosition(30, 50);
        scene->addChild(clip);
        for (const Look& look : looks)
            for (Texture2D* picture : {noisy, solid}) {
                const Rect cut = picture == noisy ? region : Rect(0, 0, 30, 18);
                Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture, cut));
                s->setAnchorPoint(Vec2(0, 0));
                s->setPosition(look.at + (picture == solid ? Vec2(12, 9) : Vec2(0, 0)) -
                               (look.clipped ? clip->getPosition() : Vec2(0, 0)));
                s->setFlippedX(look.flipX);
                s->setFlippedY(look.flipY);
                s->setColor(look.tint);
                s->setOpacity(look.opacity);
                s->setScale(look.scale);
                if (look.clipped)
                    clip->addChild(s);
                else
                    scene->addChild(s);
            }
        return frameOf(scene);
    };
    const size_t mirroredBefore = Texture2D::getMirroredBytes();
    const std::vector<uint8_t> byEngine = drawAll(true);
    EXPECT_EQ(Texture2D::getMirroredBytes() - mirroredBefore, (37 * 23 + 30 * 18) * 4u) << "only the faded flip";
    const std::vector<uint8_t> bySdl = drawAll(false);
    EXPECT_TRUE(byEngine == bySdl);
}

// Scaled or turned, a flipped sprite is drawn from its picture as before: no copy is made for it.
TEST_F(SdlRendererTest, ScaledFlippedSpritesMakeNoMirroredCopy) {
    Scene* scene = Scene::create();
    Sprite* scaled = Sprite::createWithTexture(makeTexture(40, 20, kRed, kGreen));
    scaled->setAnchorPoint(Vec2(0, 0));
    scaled->setPosition(20, 20);
    scaled->setScale(1.5f);
    scaled->setFlippedX(true);
    scene->addChild(scaled);
    runScene(scene);
    const size_t before = Texture2D::getMirroredBytes();
    step();
    EXPECT_EQ(Texture2D::getMirroredBytes(), before);
    EXPECT_EQ(pixel(25, 30), kGreen);
    EXPECT_EQ(pixel(75, 30), kRed);
}

// Mirrored copies and plans are kept by a key that holds regions of pictures up to 16384 pixels a side; a
// wider picture (a bad file can be any size) gets neither, so no region is mistaken for another.
TEST_F(SdlRendererTest, PicturesTooWideToKeyAreDrawnWithoutMirrorsOrPlans) {
    SDL_Renderer* sdl = renderer_->getSdlRenderer();
    for (int width : {16384, 16385}) {
        Texture2D* picture = Texture2D::createWithSurface(patchySurface(width, 130));
        ASSERT_NE(picture, nullptr);
        picture->retain();
        // A region in the opaque part, where a plan has pieces to leave out or copy whole.
        const int x = width - 200;
        const bool keyed = width <= 16384;
        EXPECT_EQ(picture->getDrawPlan(x, 0, 150, 130) != nullptr, keyed) << width;
        EXPECT_EQ(picture->getMirroredSdlTexture(sdl, x, 0, 150, 130, true, false) != nullptr, keyed) << width;
        picture->release();
    }
}

TEST_F(SdlRendererTest, RotationIsClockwise) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(makeTexture(40, 40, kRed, kGreen, true)); // red top, green bottom
    s->setPosition(100, 100);
    s->setRotation(90);
    scene->addChild(s);
    runScene(scene);
    step();
    // A quarter turn clockwise brings the top to the right.
    EXPECT_EQ(pixel(110, 100), kRed);
    EXPECT_EQ(pixel(90, 100), kGreen);
}

TEST_F(SdlRendererTest, OpacityCascadesOnlyWhenTheParentAsksForIt) {
    for (bool cascade : {false, true}) {
        SCOPED_TRACE(cascade ? "cascade" : "no cascade");
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setCascadeOpacityEnabled(cascade);
        parent->setOpacity(128);
        parent->addChild(square(kWhite, 20, Vec2(50, 50)));
        scene->addChild(parent);
        runScene(scene);
        step();
        Color4B c = pixel(60, 60);
        if (cascade)
            EXPECT_NEAR(c.r, 128, 2);
        else
            EXPECT_EQ(c.r, 255);
    }
}

TEST_F(SdlRendererTest, TintMultipliesThePicture) {
    Scene* scene = Scene::create();
    Sprite* s = square(kWhite, 20, Vec2(50, 50));
    s->setColor(Color3B(255, 0, 0));
    scene->addChild(s);
    runScene(scene);
    step();
    EXPECT_EQ(pixel(60, 60), kRed);
}

TEST_F(SdlRendererTest, ClippingRectShowsOnlyTheOverlapOfNestedClips) {
    Scene* scene = Scene::create();
    ClippingRectNode* outer = ClippingRectNode::create(Size(100, 100));
    outer->setPosition(50, 50);
    ClippingRectNode* inner = ClippingRectNode::create(Size(100, 100));
    inner->setPosition(50, 50); // world 100..200, overlap with outer 100..150
    inner->addChild(LayerColor::create(kRed, 200, 200));
    outer->addChild(inner);
    outer->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 40, 40));
    scene->addChild(outer);
    runScene(scene);
    step();
    EXPECT_EQ(pixel(120, 120), kRed);
    EXPECT_EQ(pixel(160, 120), kBlack) << "outside the outer clip";
    EXPECT_EQ(pixel(60, 60), kBlue) << "the outer clip's own child";
    EXPECT_EQ(pixel(20, 20), kBlack);

    // A clip that does not overlap hides everything inside it.
    inner->setPosition(150, 150);
    step();
    EXPECT_EQ(pixel(199, 199), kBlack);
    EXPECT_EQ(pixel(120, 120), kBlack);
}

TEST_F(SdlRendererTest, ShowAllKeepsTheLetterboxBarsBlack) {
    useView(200, 100, 100, 100); // scale 1, bars of 50 px left and right
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kRed, 400, 400)); // far larger than the design area
    runScene(scene);
    step();
    EXPECT_EQ(pixel(49, 50), kBlack);
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(pixel(149, 50), kRed);
    EXPECT_EQ(pixel(150, 50), kBlack);
}

TEST_F(SdlRendererTest, DesignPointsAreScaledToPixels) {
    useView(200, 200, 100, 100); // scale 2
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kRed, 10, 10));
    runScene(scene);
    step();
    EXPECT_EQ(pixel(19, 19), kRed);
    EXPECT_EQ(pixel(21, 21), kBlack);
}

TEST_F(SdlRendererTest, CustomCommandsRunInDrawingOrder) {
    std::vector<int> order;
    struct Marker : Node {
        std::vector<int>* order = nullptr;
        int id = 0;
        void draw(Renderer& r, const AffineTransform&) override {
            r.addCustomCommand([this] { order->push_back(id); });
        }
    };
    Scene* scene = Scene::create();
    for (int id : {1, 2, 3}) {
        auto* m = new Marker();
        m->order = &order;
        m->id = id;
        m->autorelease();
        scene->addChild(m, id == 3 ? -1 : 0);
    }
    runScene(scene);
    order.clear();
    step();
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

} // namespace

namespace {

// An opaque picture at full opacity is copied without blending; the pixels are those blending gives.
TEST_F(SdlRendererTest, OpaquePicturesLookTheSameCopiedOrBlended) {
    Scene* scene = Scene::create();
    scene->addChild(square(kWhite, 100, Vec2(0, 0)));
    Sprite* opaque = square(Color4B(200, 100, 50, 255), 40, Vec2(20, 20));
    Sprite* faded = square(Color4B(200, 100, 50, 255), 40, Vec2(120, 20));
    faded->setOpacity(128);
    Sprite* turned = square(Color4B(200, 100, 50, 255), 40, Vec2(60, 150), Vec2(0.5f, 0.5f));
    turned->setRotation(45);
    scene->addChild(opaque);
    scene->addChild(faded);
    scene->addChild(turned);
    ASSERT_TRUE(opaque->getSpriteFrame()->isOpaque());
    runScene(scene);
    step();
    EXPECT_EQ(pixel(30, 30), Color4B(200, 100, 50, 255));
    const Color4B blended = pixel(130, 30);
    EXPECT_NEAR(blended.r, 100, 2) << "half of 200 over black";
    EXPECT_EQ(pixel(60, 150), Color4B(200, 100, 50, 255));
    EXPECT_EQ(pixel(60 + 27, 150 + 27), kBlack) << "the turned square's corners stay clear, not black boxes";
}

// With drawing on demand a frame only notes that it is due; the pending frame is drawn later from the same
// scene, giving the pixels drawing every frame gives.
TEST_F(SdlRendererTest, DrawingOnDemandDrawsThePendingFrameWhenAsked) {
    auto* director = Director::getInstance();
    Scene* scene = Scene::create();
    Sprite* s = square(kRed, 20, Vec2(10, 10));
    scene->addChild(s);
    runScene(scene);
    step();
    ASSERT_EQ(pixel(15, 15), kRed);
    director->setDrawOnDemand(true);
    s->setPosition(Vec2(100, 100));
    step();
    EXPECT_EQ(pixel(15, 15), kRed) << "nothing drawn";
    EXPECT_EQ(pixel(105, 105), kBlack);
    director->drawPendingFrame();
    EXPECT_EQ(pixel(15, 15), kBlack);
    EXPECT_EQ(pixel(105, 105), kRed);
    EXPECT_TRUE(director->isDrawOnDemand());
    // Nothing more is due until the next frame.
    s->setPosition(Vec2(10, 10));
    director->drawPendingFrame();
    EXPECT_EQ(pixel(105, 105), kRed);
    director->setDrawOnDemand(false);
}

} // namespace
